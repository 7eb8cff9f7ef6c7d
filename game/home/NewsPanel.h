#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/framework/ItemType.h"
#include "game/framework/PanelBase.h"

namespace ProtoBuf {
class PaperData;
}

// The week's newspaper, opened by the market yard from day 5 on with the world's paper while the
// yard's lock is held (closing releases it). The news page prints the headline, each printed
// story under its section's label and next week's weather; the stock page draws the week's price
// track of every item of one item type, one coloured line per item, with a legend.
class NewsPanel : public PanelBase {
    ENG_COMPONENT(NewsPanel)
public:
    static constexpr int NewsDialogue = 10005;
    // The stories' sizes of the two section looks.
    static constexpr int LargeStorySize = 40;
    static constexpr int SmallStorySize = 28;
    // The tabs' heights: the chosen type's tab stands lower.
    static constexpr float ChosenTabY = -48;
    static constexpr float OtherTabY = -31;
    static constexpr float TabMoveTime = 0.1f;

    eng::Node* newsContent = nullptr;
    eng::Text* txt_title = nullptr;
    // One section label and one text per story slot, in slot order.
    std::vector<eng::Text*> titleList;
    std::vector<eng::Text*> contentList;
    eng::Text* txt_weather = nullptr;
    eng::Node* stockContent = nullptr;
    eng::Node* lineContent = nullptr;
    eng::Node* colorContent = nullptr;
    eng::Button* btn_toNews = nullptr;
    eng::Button* btn_toStock = nullptr;
    eng::Button* btn_refresh = nullptr;
    eng::Button *btn_foodType = nullptr, *btn_waterType = nullptr, *btn_sanType = nullptr, *btn_pillType = nullptr,
                *btn_rType = nullptr;

    ProtoBuf::PaperData* paper = nullptr;

    // [PaperData*] the world's paper.
    static eng::Args MakeArgs(ProtoBuf::PaperData* paper);
    void DataInit(const eng::Args& args) override;
    void OnOpenIng() override;
    void OnCloseIng() override;

    void OpenNews();
    // The stock page with the lines and legend of the item type's tracks, its tab lowered.
    void OpenStock(ItemType itemType);
    // Developer control: a new paper and a new weather draw, printed again.
    void NewsGMInitial();
    void NewsUIIntial();

protected:
    void BindFields(TemplateBinder& binder) override;

private:
    // The item-type tabs with their types, in tab order.
    std::array<std::pair<eng::Button*, ItemType>, 5> Tabs() const;
    // One page shown, the other hidden, and the button to the other page.
    void ShowNewsPage(bool news);
    void CloseChartViews();
};
