#pragma once
#include <chrono>
#include <optional>

#include "engine/core/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/data/NetworkDate.h"
#include "game/framework/PanelBase.h"
#include "game/framework/SelfTime.h"

namespace ProtoBuf {
class PlayerModel;
}  // namespace ProtoBuf

// The daily pass. Switched on once and for good by a rewarded video (HappyPlay); from then on
// its claim pays 10 fate once per network day: the claim reads the network date, stamps it as
// the last claim and closes the claim, which the start menu opens again on a later network day.
//
// The page has three states, shown by Intial: the pass off (the video mark, "免费激活"; both
// buttons ask for the video), the claim open ("领 取"; both buttons claim) and the claim taken
// (both buttons disabled, "已领取"). Without network reachability, without a configured or
// answering date page, or with a reply that carries no readable date, the claim stays open
// and a notice says why. A second tap while the date is being fetched does nothing.
//
// Raises EventDef.GetHappyCard when the pass is switched on and EventDef.HappyCardInitial when
// the page closes (the start menu and the market refresh their pass buttons).
class HappyPlayPanel : public PanelBase {
    ENG_COMPONENT(HappyPlayPanel)
public:
    static constexpr const char* ClaimEffect = "getFate:10";
    static constexpr const char* OpenColour = "#702D18";
    static constexpr const char* TakenColour = "#2B2B2B";

    ProtoBuf::PlayerModel* player = nullptr;
    // The network date of the last claim made on this page.
    std::optional<SelfTime::DateTime> currentTime;
    std::chrono::milliseconds onlineTimeTimeout = NetworkDate::DefaultTimeout;

    eng::Text* txt_curFateStatus = nullptr;
    eng::Text* txt_curBtnStatus = nullptr;
    eng::Node* obj_adImage = nullptr;
    eng::Button* btn_getCard = nullptr;
    eng::Button* btn_getFate = nullptr;

    // [PlayerModel]
    static eng::Args MakeArgs(ProtoBuf::PlayerModel* player);
    void DataInit(const eng::Args& args) override;
    void OnOpenIng() override;
    void OnCloseIng() override;

    // Shows the page for the pass's state.
    void Intial();
    // The claim: needs network reachability, then fetches the network date (SaveOnlineTime).
    void GetFate();
    void OnAdReward(const eng::Args& args);

protected:
    void BindFields(TemplateBinder& binder) override;

private:
    enum class State { Off, Open, Taken };
    State CurrentState() const;
    // What both buttons do: the video while the pass is off, else the claim.
    void OnButton();
    void ShowButtons(bool interactable, const char* buttonText, const char* colour, const char* fateText);
    eng::Routine SaveOnlineTime();
    void StopListeningToVideos();

    NetworkDate networkDate;
};
