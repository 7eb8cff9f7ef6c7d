#pragma once
#include <cstdint>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/framework/PanelBase.h"

// Another game from the recommended list, opened by the market's link button with [its id]
// (the market has set its sub-screen lock; closing releases it, MarketPanelSelected [false]).
// Following the link counts the achievement 这TM是彩蛋 on every follow and pays 5 fate when its
// counter stood above 1 before; it opens the game's store page and moves the game off the list
// (PlayerProxy::CompleteShareGame), then closes. Closing without following keeps the game listed.
class LinkPanel : public PanelBase {
    ENG_COMPONENT(LinkPanel)
public:
    static constexpr const char* BonusEffect = "getFate:5";
    // The follows a player makes before they start to pay.
    static constexpr int32_t UnpaidFollows = 2;

    eng::Image* img_icon = nullptr;
    eng::Button* btn_link = nullptr;
    int32_t shareGameId = 0;

    // [shareGameId]
    static eng::Args MakeArgs(int32_t shareGameId);
    void DataInit(const eng::Args& args) override;
    void OnOpenIng() override;
    void OnCloseIng() override;

    void Link();

protected:
    void BindFields(TemplateBinder& binder) override;
};
