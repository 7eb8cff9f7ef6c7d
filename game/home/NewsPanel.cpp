/*
 * Prints the weekly paper and draws the price charts from one paper record, which the opener
 * passes in and the panel merely points to. Opening prints the news at once, while the chart is
 * built when the stock button or a type tab asks for it, from scratch on each request. Texts and
 * buttons come from the template, so binding has to run before opening. Closing removes the chart
 * views and turns back to the news page, because opening itself doesn't choose a page.
 */
#include "game/home/NewsPanel.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/data/DataManager.h"
#include "game/data/setting/ItemSetting.h"
#include "game/data/setting/WeatherSetting.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/PanelManager.h"
#include "game/framework/SettingConstant.h"
#include "game/home/LineSingle.h"
#include "game/home/StockColorSingle.h"
#include "game/model/DymanicProxy.h"
#include "game/model/ItemProxy.h"
#include "game/model/NewsPage.h"
#include "game/model/WorldProxy.h"
#include "proto/SaveData.pb.h"

namespace {

constexpr const char* kForecast = "下周天气预告";

PanelManager& Manager() { return PanelManager::Instance(); }

void PlayPaperSound() { AudioManager::Instance().PlayOnshootAudio(AudioClipName::NewsPaper, 1); }

// Any look other than the two named ones gives back the fallback. The caller passes the text's
// current size there, so such a story leaves the size as it is.
int SizeOf(NewsPage::Look look, int fallback) {
    switch (look) {
        case NewsPage::Look::Large: return NewsPanel::LargeStorySize;
        case NewsPage::Look::Small: return NewsPanel::SmallStorySize;
        default: return fallback;
    }
}

}  // namespace

eng::Args NewsPanel::MakeArgs(ProtoBuf::PaperData* paper) { return {paper}; }

void NewsPanel::DataInit(const eng::Args& args) { paper = eng::Arg<ProtoBuf::PaperData*>(args, 0, "NewsPanel"); }

void NewsPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    Manager().OpenDialogPanel(NewsDialogue, {});
    AddGuideListener(GuideId::Guide_NewsPanel_Stock, {btn_toStock->GetNode()}, this);
    NewsUIIntial();
    AddBtnListener(btn_toNews, [this] { OpenNews(); });
    AddBtnListener(btn_toStock, [this] {
        PlayPaperSound();
        OpenStock(ItemType::Food);
    });
    AddBtnListener(btn_refresh, [this] { NewsGMInitial(); });
    // The init capture copies the type into the listener: the array from Tabs() lives only as long
    // as this loop, while the click comes later.
    for (const auto& [tab, type] : Tabs()) AddBtnListener(tab, [this, type = type] { OpenStock(type); });
}

void NewsPanel::OnCloseIng() {
    PanelBase::OnCloseIng();
    CloseChartViews();
    ShowNewsPage(true);
    // Sending false is how closing releases the yard's lock, so this call has to stay on the
    // closing path.
    EventCenter::Call(EventDef::MarketPanelSelected, eng::Args{false});
}

void NewsPanel::OpenNews() {
    PlayPaperSound();
    ShowNewsPage(true);
}

void NewsPanel::ShowNewsPage(bool news) {
    newsContent->SetActive(news);
    stockContent->SetActive(!news);
    btn_toNews->GetNode()->SetActive(!news);
    btn_toStock->GetNode()->SetActive(news);
}

void NewsPanel::NewsGMInitial() {
    DataManager::WorldProxy->NewsInitial();
    NewsUIIntial();
}

// The forecast doesn't depend on the paper and is written first, so it shows even when the paper
// is null. With no predicted weather, the label stands alone.
void NewsPanel::NewsUIIntial() {
    const WeatherSetting* forecast = DataManager::WorldProxy->PredictionWeather();
    txt_weather->SetText(kForecast + (forecast ? forecast->weatherName.value_or("") : std::string()));
    txt_title->SetText("");
    // Every slot is emptied before printing, since a page may fill fewer slots than the one before
    // and old stories would otherwise stay in the rest.
    for (eng::Text* text : titleList) text->SetText("");
    for (eng::Text* text : contentList) text->SetText("");
    if (!paper) return;
    const NewsPage page = NewsPage::Print(*paper);
    txt_title->SetText(page.title);
    for (size_t slot = 0; slot < page.slots.size(); ++slot) {
        if (slot >= titleList.size() || slot >= contentList.size()) {
            // With four slots bound and six stories, the loop stops at slot 4 and logs 4 columns
            // and 6 - 4 = 2 stories left out.
            eng::Log::Error("报纸版面只有{}栏，{}条新闻没有印上", contentList.size(), page.slots.size() - slot);
            break;
        }
        const NewsPage::Slot& story = page.slots[slot];
        titleList[slot]->SetText(story.label);
        contentList[slot]->SetFontSize(SizeOf(story.look, contentList[slot]->FontSize()));
        contentList[slot]->SetText(story.content);
    }
    // The texts have just changed length, so the layout is rebuilt at once instead of being left
    // with the old heights.
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(newsContent);
}

void NewsPanel::OpenStock(ItemType itemType) {
    for (const auto& [tab, type] : Tabs()) {
        eng::Node* node = tab->GetNode();
        // A quick second click can arrive while the tab is still moving; the running tween is
        // stopped so that two don't pull the same node to different heights.
        eng::Tweens::Kill(node);
        eng::Tweens::LocalMoveY(node, type == itemType ? ChosenTabY : OtherTabY, TabMoveTime);
    }
    ShowNewsPage(false);
    // The old lines go before the null check, so without a paper the stock page comes up empty
    // rather than with another type's chart.
    CloseChartViews();
    if (!paper) return;
    const int32_t weekday = DataManager::GetWorldModel()->date();
    // Counts the lines drawn, not the tracks read, and picks both the line's colour and the
    // legend's. For tracks food, water, food with food chosen, the two food lines get 0 and 1.
    int32_t index = 0;
    for (const ProtoBuf::StockData& track : paper->thisweekstocklist()) {
        if (track.itemtype() != static_cast<int32_t>(itemType)) continue;
        if (index >= static_cast<int32_t>(SettingConstant::StockList.size())) {
            eng::Log::Error("股市图最多画{}条线，物品{}没有画", SettingConstant::StockList.size(), track.itemid());
            // Goes on instead of stopping, so each track beyond the colour list is logged with its
            // own item id.
            continue;
        }
        const std::vector<int32_t> values(track.perdayvaluelist().begin(), track.perdayvaluelist().end());
        Manager().OpenSingleView<LineSingle>(
            lineContent, true, LineSingle::MakeArgs(values, weekday, track.itemid(), SettingConstant::StockList[index]));
        const ItemProxy* item = DataManager::DymanicProxy->Item(track.itemid());
        // An unknown item still gets its legend row, with an empty name, which keeps the legend in
        // step with the lines.
        const std::string name = item && item->config ? item->config->itemName.value_or("") : "";
        Manager().OpenSingleView<StockColorSingle>(colorContent, true, StockColorSingle::MakeArgs(index, name));
        ++index;
    }
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(colorContent);
}

void NewsPanel::CloseChartViews() {
    Manager().CloseAllSingleViewFromSelf(lineContent);
    Manager().CloseAllSingleViewFromSelf(colorContent);
}

// Built on each call from the bound button fields, so it must not be used before BindFields has
// set them.
std::array<std::pair<eng::Button*, ItemType>, 5> NewsPanel::Tabs() const {
    return {{{btn_foodType, ItemType::Food},
             {btn_waterType, ItemType::Water},
             {btn_sanType, ItemType::San},
             {btn_pillType, ItemType::Pill},
             {btn_rType, ItemType::Temperature}}};
}

void NewsPanel::BindFields(TemplateBinder& binder) {
    PanelBase::BindFields(binder);
    newsContent = binder.RequiredNode("newsContent");
    stockContent = binder.RequiredNode("stockContent");
    lineContent = binder.RequiredNode("lineContent");
    colorContent = binder.RequiredNode("colorContent");
    txt_title = binder.Required<eng::Text>("txt_title");
    txt_weather = binder.Required<eng::Text>("txt_weather");
    titleList.clear();
    contentList.clear();
    // Slots are numbered from 0 without gaps, and the first number lacking either its title or its
    // content ends the search. Both lists therefore have the same length, and a slot after a gap
    // is not found.
    for (size_t slot = 0;; ++slot) {
        eng::Text* label = binder.Optional<eng::Text>("title" + std::to_string(slot));
        eng::Text* content = binder.Optional<eng::Text>("content" + std::to_string(slot));
        if (!label || !content) break;
        titleList.push_back(label);
        contentList.push_back(content);
    }
    // Each slot is optional by itself, but a template without a single complete pair is reported
    // as missing its first title.
    if (contentList.empty()) binder.Missing("title0");
    const std::pair<eng::Button**, const char*> buttons[] = {
        {&btn_toNews, "btn_toNews"},       {&btn_toStock, "btn_toStock"},     {&btn_refresh, "btn_refresh"},
        {&btn_foodType, "btn_foodType"},   {&btn_waterType, "btn_waterType"}, {&btn_sanType, "btn_sanType"},
        {&btn_pillType, "btn_pillType"},   {&btn_rType, "btn_rType"},
    };
    for (const auto& [field, name] : buttons) *field = binder.Required<eng::Button>(name);
}
