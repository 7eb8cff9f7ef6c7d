/*
 * Runs the home screen: it draws the role's needs, money, statuses and bag, the world's date and
 * characters, and starts card draws, market trips and the night. Most drawing is driven by events:
 * a change to the role, world or bag raises one, and Listen ties it to the method that redraws
 * that part from the save. Role access goes through CurrentRole, which refuses a record that is no
 * longer the save's. Leaving for the market or the next day first raises a curtain, whose callback
 * does the real work. What OnOpenIng registers, OnCloseIng must take back, because the screen is
 * pooled and opened again.
 */
#include "game/home/ScorePanel.h"

#include <array>
#include <cmath>
#include <string>
#include <utility>

#include "engine/core/Delegate.h"
#include "engine/core/Time.h"
#include "engine/motion/Tweens.h"
#include "engine/ui/LayoutRebuilder.h"
#include "game/data/DataManager.h"
#include "game/data/SDKManager.h"
#include "game/data/setting/WeatherSetting.h"
#include "game/data/GameRandom.h"
#include "game/framework/AchieveType.h"
#include "game/framework/AudioManager.h"
#include "game/framework/CommonUtil.h"
#include "game/framework/EventCenter.h"
#include "game/framework/GameUpdateMgr.h"
#include "game/framework/GuideId.h"
#include "game/framework/GuideService.h"
#include "game/framework/ItemDragLock.h"
#include "game/framework/ItemUseEffectType.h"
#include "game/framework/PanelManager.h"
#include "game/framework/RoleHiddenValue.h"
#include "game/framework/SettingConstant.h"
#include "game/home/AdditionSingle.h"
#include "game/home/BagItemSingle.h"
#include "game/home/HaxMainSingle.h"
#include "game/home/MainPanelItemUseAtrCtl.h"
#include "game/home/MainPanelWorkingTipsSingle.h"
#include "game/home/RoleInfoPanel.h"
#include "game/home/ScoreSliderCtl.h"
#include "game/home/TempStatusSingle.h"
#include "game/model/TripCost.h"
#include "game/model/CardDrawer.h"
#include "game/model/DymanicProxy.h"
#include "game/model/GrammarText.h"
#include "game/model/ItemProxy.h"
#include "game/model/MouseLadder.h"
#include "game/model/NpcProxy.h"
#include "game/model/PlayerProxy.h"
#include "game/model/RoleProxy.h"
#include "game/model/SpecialEventManager.h"
#include "game/market/MarketPanel.h"
#include "game/model/WorldProxy.h"
#include "game/story/BookPanel.h"
#include "game/story/DrawCardPanel.h"
#include "game/story/LifeHelpPanel.h"

namespace {

// Border colours of a need: red when the coming night would use it up, white otherwise.
const eng::Color Red{1, 0, 0, 1};
const eng::Color White{1, 1, 1, 1};
// The bar looks of DymanicProxy::MainPanelUIList.
constexpr size_t kBarHigh = 0, kBarMiddle = 1, kBarLow = 2;
// A rung text of the draw-count ladder that has no goal left.

float Hidden(RoleHiddenValue key) { return DataManager::DymanicProxy->ReturnRoleHiddenValueByType(key); }

PanelManager& Manager() { return PanelManager::Instance(); }
eng::Node* MainLayer() { return Manager().GetParentOfPanel(PanelType::MainPanel); }

// Draws so far over the rung's goal; empty for a goal of 0 or less, which no count reaches.
float LadderFill(int32_t drawn, int32_t goal) {
    // The casts matter: 30 draws towards a goal of 40 must give 0.75, where integer division would
    // give 0. The result is not capped here, so 50 of 40 gives 1.25.
    return goal > 0 ? static_cast<float>(drawn) / static_cast<float>(goal) : 0.f;
}

}  // namespace

// One need's bar, its text, border, lines and floating-number type, and its reading.
struct ScorePanel::NeedView {
    // The widgets are borrowed from the template, so a view is only useful after BindFields has
    // run.
    eng::Image* bar;
    eng::Text* text;
    eng::Image* border;
    ScoreSliderCtl* slider;
    eng::Node* barNode;
    // Serves as the need's identity: it picks the description button in WireButtons and matches
    // the type carried by an ItemEffect event.
    ItemUseEffectType effect;
    RoleHiddenValue baseLine, desireLine;
    // Pointer to the record's getter, which lets one loop read any need as
    // (role.*value)().value().
    const ProtoBuf::AttributeData& (ProtoBuf::RoleData::*value)() const;
    const char* tip;
};

// Built anew on each call from the bound widgets. The order food, water, san, temperature is a
// contract: CheckIsAttributeEnough and SleepWarning use the position in this list as the index
// into NightCosts and the warning texts, so reordering it would test a need against another one's
// cost.
std::vector<ScorePanel::NeedView> ScorePanel::NeedViews() const {
    return {
        {food, txt_food, img_foodBorder, foodSlider, food ? food->GetNode() : nullptr, ItemUseEffectType::Food,
         RoleHiddenValue::Food_BaseLine, RoleHiddenValue::Food_DesireLine, &ProtoBuf::RoleData::food, "体力"},
        {water, txt_water, img_waterBorder, waterSlider, water ? water->GetNode() : nullptr, ItemUseEffectType::Water,
         RoleHiddenValue::Water_BaseLine, RoleHiddenValue::Water_DesireLine, &ProtoBuf::RoleData::water, "水分"},
        {san, txt_san, img_sanBorder, sanSlider, san ? san->GetNode() : nullptr, ItemUseEffectType::San,
         RoleHiddenValue::San_BaseLine, RoleHiddenValue::San_DesireLine, &ProtoBuf::RoleData::san, "精神"},
        {temperature, txt_temperature, img_tempBorder, temperatureSlider, temperature ? temperature->GetNode() : nullptr,
         ItemUseEffectType::Temperatrue, RoleHiddenValue::Temp_BaseLine, RoleHiddenValue::Temp_DesireLine,
         &ProtoBuf::RoleData::temperature, "温度"},
    };
}

eng::Args ScorePanel::MakeArgs(ProtoBuf::RoleData* role) { return {role}; }

void ScorePanel::DataInit(const eng::Args& args) {
    // A missing argument leaves the role null, which CurrentRole then treats like a stale one.
    const auto* given = eng::ArgPtr<ProtoBuf::RoleData*>(args, 0);
    role = given ? *given : nullptr;
    // Each opening may report a stale role once more.
    staleRoleLogged_ = false;
}

// Returns the role only while the pointer given at opening is still the address of the current
// save's role. Once a run is closed and another record installed, the old pointer must not be
// read, so the test compares addresses and does not touch the old object. The error is logged once
// per DataInit, since redraws would otherwise repeat it. Callers must handle null, and must ask
// again after anything that can end the run.
ProtoBuf::RoleData* ScorePanel::CurrentRole() {
    ProtoBuf::RoleModel* model = DataManager::GetRoleModel();
    if (role && model && model->mutable_role() == role) return role;
    if (!staleRoleLogged_) eng::Log::Error("主界面的角色不是当前存档的角色，不再刷新角色与背包");
    staleRoleLogged_ = true;
    return nullptr;
}

// ---- Opening and closing

void ScorePanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    PlayMusic();
    WireButtons();
    // The developer counters start over with each opening; each press of their button then moves
    // on by one.
    workingId = DeveloperStart;
    specialId = DeveloperStart;
    // Set before the listeners go live, so a bag event arriving early already finds a valid tab to
    // redraw.
    bagDisplayType = static_cast<int32_t>(ItemType::Food);
    Listen(true);
    RoleUIInitial();
    WorldUIInitial();
    OpenBag(static_cast<int32_t>(ItemType::Food));
    if (DataManager::WorldProxy) StartRoutine(StartPlot(DataManager::WorldProxy->GetNotPlayedPlot(), {}));
    txt_tipsContent->SetText(DataManager::Instance().ReturnTipsContent().value_or(""));
    txt_ssrTipsContent->SetText("集齐" + CommonUtil::ToText(Hidden(RoleHiddenValue::NeedSSRCount)) + "张即可出狱");
    // Must follow OpenBag: the tutorial's demo card goes into the same row that OpenBag empties,
    // and would be wiped if it were added first.
    ShowTutorialCardOrDailyGift();
    AddGuideListener(GuideId::Guide_ScorePanel_ShowAttribute, {Attribute}, this);
    AddGuideListener(GuideId::Guide_ScorePanel_ShowBaseLine, {BaseLine}, this);
    AddGuideListener(GuideId::Guide_ScorePanel_ShowDesireLine, {DesireLine}, this);
    AddGuideListener(GuideId::Guide_ScorePanel_ShowStatusContent, {StatusContent}, this);
    AddGuideListener(GuideId::Guide_ScorePanel_ToRoleInfoPanel, {btn_head->GetNode()}, this);
    AddGuideListener(GuideId::Guide_ScorePanel_DrawCard, {btn_tenfold->GetNode()}, this);
    AddGuideListener(GuideId::Guide_ScorePanel_ToMarket, {gm_toMarket->GetNode()}, this);
    AddGuideListener(GuideId::Guide_ScorePanel_Sleep, {btn_nextDay->GetNode()}, this);
    // The forced market visit is kept in the world record, so its mark has to be put back at every
    // opening; OnCloseIng hides it.
    if (const ProtoBuf::WorldModel* world = DataManager::GetWorldModel(); world && world->forcetomarket() != 0)
        ForceToMarket();
    // No pose is showing yet, as OnCloseIng hid them all. The -1 keeps RoleStatusShowUp from
    // switching off an index left from the last opening.
    perviewIndex = -1;
    curTime = 0;
    RoleStatusShowUp();
    GameUpdateMgr::Instance().AddUpdater(GameUpdateMgr::Updater::Bind(this, &ScorePanel::RoleStatusUpdate),
                                         GameUpdateMgr::UpdaterType::Update);
    EventCenter::AddListener(EventDef::ItemUseIconAtrCtl, EventCenter::Handler::Bind(this, &ScorePanel::ItemUseIconAtrCtl));
    ListenCardUse(true);
    // A choice that was offered but not yet made is still listed in the role's record, so its
    // panel opens again.
    if (const ProtoBuf::RoleData* current = CurrentRole(); current && current->isthisgamegethax() &&
                                                           current->haxchooselist_size() > 0)
        Manager().OpenPanel("HaxPanel", MainLayer(), true, {});
}

void ScorePanel::OnCloseIng() {
    PanelBase::OnCloseIng();
    Listen(false);
    // A market offer may still be waiting for its video when the screen closes; the listener must
    // not stay behind on a pooled panel.
    ListenForMarketVideo(false);
    // OpenBag left the chosen tab disabled. The next opening resets bagDisplayType to Food before
    // OpenBag runs, so any other tab would never be enabled again if it were not done here.
    if (eng::Button* tab = TabButton(bagDisplayType)) tab->SetInteractable(true);
    img_gantan->SetActive(false);
    GameUpdateMgr::Instance().RemoveUpdater(GameUpdateMgr::Updater::Bind(this, &ScorePanel::RoleStatusUpdate),
                                            GameUpdateMgr::UpdaterType::Update);
    for (eng::Node* pose : roleIconStatusList) pose->SetActive(false);
    // These two calls drop every listener of the event, not just this screen's.
    // ListenCardUse(false) is still needed below for the drag listener, the drag lock and the
    // highlight.
    EventCenter::RemoveAllListener(EventDef::ItemUseIconAtrCtl);
    EventCenter::RemoveAllListener(EventDef::UseItem);
    ListenCardUse(false);
    itemAtr->SetFloat("Blend", 1);
    if (MainPanelItemUseAtrCtl* use = itemAtr->GetComponent<MainPanelItemUseAtrCtl>()) use->Close();
    for (eng::Node* row : {haxContent, npcWorkingContent1, npcWorkingContent2}) Manager().CloseAllSingleViewFromSelf(row);
}

// One table serves both directions, so a listener added here cannot be forgotten on removal. The
// handlers are rebuilt on each call, so removal relies on two binds of the same object and method
// being treated as the same handler.
void ScorePanel::Listen(bool on) {
    const std::pair<EventDef, EventCenter::Handler> listeners[] = {
        {EventDef::RoleDataChange, EventCenter::Handler::Bind(this, &ScorePanel::RoleUIInitial)},
        {EventDef::WorldDataChange, EventCenter::Handler::Bind(this, &ScorePanel::WorldUIInitial)},
        {EventDef::RoleBagDataChange, EventCenter::Handler::Bind(this, &ScorePanel::RoleBagInitial)},
        {EventDef::ItemEffect, EventCenter::Handler::Bind(this, &ScorePanel::RoleHiddenValueChange)},
    };
    for (const auto& [event, handler] : listeners) {
        if (on) EventCenter::AddListener(event, handler);
        else EventCenter::RemoveListener(event, handler);
    }
}

void ScorePanel::PlayMusic() {
    const bool riot = DataManager::WorldProxy && DataManager::WorldProxy->IsInBaoDong();
    const AudioClipName clip = riot ? AudioClipName::BaoDong : AudioClipName::Home;
    AudioManager& audio = AudioManager::Instance();
    // Started only if this clip is not already playing, so coming back from another panel does not
    // restart the tune from its beginning.
    if (!audio.isAudioSourcePlaying(AudioSourceType::BGM, clip)) audio.PlayAudio(clip, AudioSourceType::BGM, true, 1);
}

void ScorePanel::WireButtons() {
    for (const NeedView& need : NeedViews()) {
        eng::Button* button = need.effect == ItemUseEffectType::Food    ? btn_foodDes
                              : need.effect == ItemUseEffectType::Water ? btn_waterDes
                              : need.effect == ItemUseEffectType::San   ? btn_sanDes
                                                                        : btn_temperatureDes;
        // Copied out of the view because the lambda outlives the temporary list that need refers
        // to.
        const char* tip = need.tip;
        AddBtnListener(button, [button, tip] { Manager().OpenTipsPanel(PivotPos::UpperCenter, button->GetNode(), tip); });
    }
    AddBtnListener(btn_mnyDes, [this] { Manager().OpenTipsPanel(PivotPos::UpperCenter, btn_mnyDes->GetNode(), "金钱"); });
    AddBtnListener(btn_ssrDes, [this] { Manager().OpenTipsPanel(PivotPos::UpperCenter, btn_ssrDes->GetNode(), "SSR卡"); });
    for (ItemType type : {ItemType::Food, ItemType::Water, ItemType::San, ItemType::Temperature, ItemType::Pill}) {
        const int32_t tab = static_cast<int32_t>(type);
        AddBtnListener(TabButton(tab), [this, tab] { OpenBag(tab); });
    }
    AddBtnListener(btn_head, [this] {
        // Settings and role are fetched at the press, not when the button is wired, so the sheet
        // gets the records that are current then.
        ProtoBuf::PlayerModel* player = DataManager::GetPlayerModel();
        Manager().OpenPanel<RoleInfoPanel>(MainLayer(), true,
                                           RoleInfoPanel::MakeArgs(CurrentRole(), player ? player->mutable_gamesetting() : nullptr));
    });
    AddBtnListener(btn_book, [] { Manager().OpenPanel<BookPanel>(MainLayer(), true, {}); });
    AddBtnListener(btn_hopital, [] { Manager().OpenPanel<LifeHelpPanel>(MainLayer(), true, {}); });
    AddBtnListener(btn_toMousePanel, [] { Manager().OpenPanel("MousePanel", MainLayer(), true, {}); });
    AddBtnListener(btn_single, [this] { ConfirmDraw(1, &ScorePanel::RewardSingleCard); });
    AddBtnListener(btn_tenfold, [this] { ConfirmDraw(CardDrawer::TenDraw, &ScorePanel::RewardtenfoldCard); });
    WireDeveloperButtons();
    WireNightButtons();
}

void ScorePanel::WireDeveloperButtons() {
    AddBtnListener(btn_gm_AddMNY, [] { DataManager::RoleProxy->ChangeMoney(1000); });
    AddBtnListener(btn_gm_AddSSR, [] { DataManager::RoleProxy->AddItem(SsrCardId, 10); });
    AddBtnListener(btn_gm_AddDay, [] { DataManager::WorldProxy->DateUpdate(1); });
    AddBtnListener(btn_gm_AddDrawCardCount, [this] {
        // Changes the record directly, without a proxy, so the save has to be asked for here.
        if (ProtoBuf::RoleData* current = CurrentRole()) current->set_totaldrawcardtime(current->totaldrawcardtime() + 1000);
        DataManager::Instance().SaveData();
    });
    AddBtnListener(btn_gm_OpenWorkingEvt, [this] { SpecialEventManager::Instance().OpenWorkingEvt(workingId++); });
    AddBtnListener(btn_gm_OpenSpecialEvt, [this] { SpecialEventManager::Instance().GetSpecialEvt(specialId++); });
    AddBtnListener(btn_gm_AddXiaoDiTradeCount, [] {
        WorldProxy& world = *DataManager::WorldProxy;
        world.SetTradeWithGangsthugsTimes(world.TradeWithGangsthugsTimes() + 1);
    });
}

void ScorePanel::ShowTutorialCardOrDailyGift() {
    // The demo card is not in the bag; only the tutorial finishes its step, so without one it
    // would come back at every opening as a free card.
    if (GuideService::Get() &&
        DataManager::PlayerProxy->GetGuideStatus(static_cast<int32_t>(GuideId::Guide_ScorePanel_UseItemCard)) != 1) {
        ProtoBuf::ItemData demo;
        demo.set_id(DemoCardId);
        demo.set_itemcount(1);
        BagItemSingle* card = Manager().OpenSingleView<BagItemSingle>(cardBagContent, true,
                                                                      BagItemSingle::MakeArgs(demo, cardBagContent));
        AddGuideListener(GuideId::Guide_ScorePanel_UseItemCard, {card ? card->GetNode() : nullptr, middleContent}, this);
        return;
    }
    HappyPlayCardGet();
}

void ScorePanel::HappyPlayCardGet() {
    ProtoBuf::RoleData* current = CurrentRole();
    // Only the value 2 grants the reward. It is changed to 1 before the popup opens, so a second
    // call, for instance from the next opening, finds nothing left to give.
    if (!current || current->ishappyplaycardget() != 2) return;
    current->set_ishappyplaycardget(1);
    Manager().OpenEventHappenPanel("畅玩卡每局奖励获取", "getHappyItem:3", std::nullopt);
}

void ScorePanel::ForceToMarket() { img_gantan->SetActive(true); }

// ---- The role

void ScorePanel::RoleUIInitial(const eng::Args&) {
    // Everything below draws from this one pointer, so it is fetched once and then again after the
    // step that can replace it.
    ProtoBuf::RoleData* current = CurrentRole();
    if (!current) return;
    txt_sickRate->SetText("发烧概率：" + CommonUtil::ToText(Hidden(RoleHiddenValue::FeverRate)));
    ShowHax(*current);
    ShowDrawPrices();
    CheckIsAttributeEnough(*current);
    LineUpdate();
    StatusUIRefresh();
    // Sanity at zero or below ends the run from here, but the game-over screen opens only if
    // EndRun accepts. If it refuses, drawing simply goes on with the same role.
    if (current->san().value() <= 0 && DataManager::Instance().EndRun("主界面：精神归零")) {
        Manager().OpenGameOverPanel(GameOverType::Fafeng, true);
        // The game-over screen may have closed the run and installed the next one's record.
        current = CurrentRole();
        if (!current) return;
    }
    ShowBars(*current);
    ShowMoney(*current);
    ShowMouseLadder(*current);
}

void ScorePanel::ShowHax(const ProtoBuf::RoleData& current) {
    // Rebuilt from nothing on each redraw, as the row has no link back from a view to its entry.
    Manager().CloseAllSingleViewFromSelf(haxContent);
    for (const ProtoBuf::HaxData& hax : current.haxstatuslist())
        Manager().OpenSingleView<HaxMainSingle>(haxContent, true, HaxMainSingle::MakeArgs(hax));
    // The layout is forced now so that the new entries are placed at once and do not wait for a
    // later layout pass.
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(haxContent);
}

void ScorePanel::ShowDrawPrices() {
    const float cost = Hidden(RoleHiddenValue::DrawCardCost);
    txt_drawSingleCardMNY->SetText("x" + CommonUtil::ToText(cost));
    // Ten draws cost ten times the single price, with no discount: 20 gives 200. When the next ten
    // are free the label shows x0.
    txt_drawTenCardMNY->SetText(DataManager::RoleProxy->IsNextTenDrawFree() ? "x0" : "x" + CommonUtil::ToText(cost * 10));
}

void ScorePanel::CheckIsAttributeEnough(const ProtoBuf::RoleData& current) {
    // The night's costs are added to the values, so a loss is a negative number.
    const std::array<float, 4> costs = DataManager::Instance().NightCosts();
    bool anyRed = false;
    const std::vector<NeedView> needs = NeedViews();
    for (size_t i = 0; i < needs.size(); ++i) {
        // Red means the night would bring the need to zero or below: a value of 12 with a cost of
        // -12 gives 0 and is red, 13 gives 1 and stays white. SleepWarning applies the same test,
        // so a red border and the warning agree.
        const bool red = (current.*needs[i].value)().value() + costs[i] <= 0;
        needs[i].border->SetColor(red ? Red : White);
        anyRed = anyRed || red;
    }
    // The button needs both conditions: at least one need in the red and the role's jijiubao flag.
    obj_hopital->SetActive(anyRed && current.jijiubao());
}

void ScorePanel::LineUpdate() {
    for (const NeedView& need : NeedViews()) need.slider->LineRefreash(Hidden(need.baseLine), Hidden(need.desireLine));
}

void ScorePanel::ShowBars(const ProtoBuf::RoleData& current) {
    const std::vector<DymanicProxy::SpritePtr>& looks = DataManager::DymanicProxy->MainPanelUIList;
    for (const NeedView& need : NeedViews()) {
        const float value = (current.*need.value)().value();
        // Values run on a scale of 100, so 50 fills half the bar.
        need.bar->SetFillAmount(value / 100);
        // Both lines belong to the outer looks: a value equal to the base line is low, one equal
        // to the desire line is high. Low is tested first and wins if the two lines overlap.
        const size_t look = value <= Hidden(need.baseLine) ? kBarLow : value >= Hidden(need.desireLine) ? kBarHigh : kBarMiddle;
        // A look that is missing from the list or not loaded leaves the bar's present sprite in
        // place.
        if (look < looks.size() && looks[look]) need.bar->SetSprite(*looks[look]);
        need.text->SetText(CommonUtil::ToText(value));
    }
}

void ScorePanel::ShowMoney(const ProtoBuf::RoleData& current) {
    const int32_t money = current.money();
    txt_MNY->SetText(std::to_string(money));
    const std::pair<int32_t, AchieveType> savings[] = {
        {999, AchieveType::省钱达人}, {2999, AchieveType::抠抠搜搜的}, {6299, AchieveType::留着买新英雄}, {9999, AchieveType::你是真能攒啊}};
    // Each sum must be exceeded, and every one passed counts: 3000 gives the first two, while
    // exactly 999 gives none. It runs on every redraw, so the same achievement is asked for
    // repeatedly.
    for (const auto& [above, achievement] : savings)
        if (money > above) DataManager::PlayerProxy->GetAchievement(achievement, true);
}

void ScorePanel::ShowMouseLadder(const ProtoBuf::RoleData& current) {
    const int32_t status = current.curmousepanelstatus();
    const int32_t drawn = current.totaldrawcardtime();
    // An empty list means the role has no ladder of its own, so the shared DrawCardCountDic
    // decides. A status without an entry there hides the button altogether.
    if (current.curmousepanelinfolist_size() == 0) {
        const std::string* rung = SettingConstant::DrawCardCountDic.Find(status);
        btn_toMousePanel->GetNode()->SetActive(rung != nullptr);
        if (!rung) return;
        img_mouseFill->SetFillAmount(LadderFill(drawn, MouseLadder::Needed(*rung)));
        // The mark appears when the fill just set is complete, that is when the draws have reached
        // the goal.
        img_laoshugantan->SetActive(img_mouseFill->FillAmount() >= 1);
        return;
    }
    // The run's own ladder: its button shows whatever an earlier run of this pooled screen left.
    btn_toMousePanel->GetNode()->SetActive(true);
    bool waiting = false;
    for (const ProtoBuf::MouseRewardInfoData& entry : current.curmousepanelinfolist()) {
        // A reward is waiting when its ordinary gift has status 0, or when its ad gift does and
        // the player holds the play card that entitles to it. One such entry is enough to show the
        // mark.
        if (entry.normalgiftstatus() == 0 || (entry.adgiftstatus() == 0 && DataManager::RoleProxy->IsGetMousePlayCard())) {
            waiting = true;
            break;
        }
    }
    img_laoshugantan->SetActive(waiting);
    const std::string* rung = SettingConstant::NewMousePanelDic.Find(status);
    // One step past the configured rungs falls back to the rung before it: if status 7 has no
    // entry, 6 is tried. If that is missing too, the bar keeps its fill and the gap is logged.
    if (!rung) rung = SettingConstant::NewMousePanelDic.Find(status - 1);
    if (!rung) {
        eng::Log::Error("抽卡奖励阶段 {} 没有配置", status);
        return;
    }
    // A waiting reward or the end of the ladder shows a full bar whatever the count; otherwise the
    // fill is the progress towards this rung.
    img_mouseFill->SetFillAmount(*rung == MouseLadder::End || waiting ? 1.f : LadderFill(drawn, MouseLadder::Needed(*rung)));
}

void ScorePanel::StatusUIRefresh() {
    ProtoBuf::RoleData* current = CurrentRole();
    if (!current) return;
    Manager().CloseAllSingleViewFromSelf(statusContent);
    int good = 0, bad = 0;
    const auto& statuses = current->roletempstatuslist();
    // Walked from the back, so the entries added last to the record are shown first.
    for (int i = statuses.size() - 1; i >= 0; --i) {
        const ProtoBuf::StatusData& status = statuses[i];
        if (!status.isavailable()) continue;
        Manager().OpenSingleView<TempStatusSingle>(statusContent, true, TempStatusSingle::MakeArgs(status));
        // Only available statuses get this far, so expired ones count neither as good nor as bad.
        // A status without a settings row is still shown but not counted.
        if (const RoleStatusSetting* row = DataManager::ReturnSettingByid<RoleStatusSetting>(status.id())) {
            good += row->statusEva == "1";
            bad += row->statusEva == "0";
        }
    }
    eng::LayoutRebuilder::ForceRebuildLayoutImmediate(statusRectContent);
    // The limits must be exceeded: four good statuses or six bad ones at the same time.
    if (good > 3) DataManager::PlayerProxy->GetAchievement(AchieveType::来度假的, true);
    if (bad > 5) DataManager::PlayerProxy->GetAchievement(AchieveType::赖着不死, true);
}

// ---- The world

void ScorePanel::WorldUIInitial(const eng::Args&) {
    const WorldProxy* world = DataManager::WorldProxy.get();
    // Guards the calls below as well: ShowWorkingBubbles and ShowPresence use the world proxy
    // without testing it.
    if (!world) return;
    txt_day->SetText(std::to_string(world->GameDays()) + "天");
    txt_date->SetText(std::string(world->GameDate()));
    const WeatherSetting* weather = world->Weather();
    txt_weather->SetText(weather ? weather->weatherName.value_or("") : "");
    ShowWorkingBubbles();
    ShowPresence();
    img_baodong->SetActive(world->IsInBaoDong());
    img_marketLock->SetActive(world->IsInBaoDong());
}

void ScorePanel::ShowWorkingBubbles() {
    Manager().CloseAllSingleViewFromSelf(npcWorkingContent1);
    Manager().CloseAllSingleViewFromSelf(npcWorkingContent2);
    const WorldProxy& world = *DataManager::WorldProxy;
    // The rows are emptied before this return, so a riot clears the bubbles and adds none.
    if (world.IsInBaoDong()) return;
    eng::Node* slot = npcWorkingContent1;
    for (const auto& [type, npc] : world.npcDic) {
        if (type == NPCType::Role || npc->IsHaveWorkingEvt() != WorkingToday) continue;
        // The released gambler is gone from the home screen: no bubble here, and no icon in
        // ShowPresence.
        if (type == NPCType::Gambler && npc->CurrentStatus() == NpcProxy::GamblerReleased) continue;
        Manager().OpenSingleView<MainPanelWorkingTipsSingle>(slot, true, MainPanelWorkingTipsSingle::MakeArgs(type));
        // Only the first bubble goes into the first row; all later ones go into the second. With
        // three working characters the split is one and two.
        slot = npcWorkingContent2;
    }
}

void ScorePanel::ShowPresence() {
    for (const auto& [type, npc] : DataManager::WorldProxy->npcDic) {
        // Icons are found by position: the child at index 0 belongs to the type numbered
        // FirstNpcId, the next child to the next type. Types outside the icon list, such as any
        // below FirstNpcId, are passed over.
        const int index = static_cast<int>(type) - FirstNpcId;
        if (index < 0 || index >= static_cast<int>(npcList.size())) continue;
        const bool released = type == NPCType::Gambler && npc->CurrentStatus() == NpcProxy::GamblerReleased;
        npcList[static_cast<size_t>(index)]->SetActive(!released && npc->IsAvailable());
    }
}

// ---- The bag

eng::Button* ScorePanel::TabButton(int32_t type) const {
    // Types without a tab give null, which is why OpenBag and OnCloseIng test the result before
    // using it.
    switch (static_cast<ItemType>(type)) {
        case ItemType::Food: return btn_foodType;
        case ItemType::Water: return btn_waterType;
        case ItemType::San: return btn_sanType;
        case ItemType::Pill: return btn_pillType;
        case ItemType::Temperature: return btn_temperatureType;
        default: return nullptr;
    }
}

void ScorePanel::OpenBag(int32_t type) {
    // The old tab is enabled before the new one is disabled. On a plain redraw both are the same
    // button, and the reverse order would leave the open tab clickable.
    if (eng::Button* previous = TabButton(bagDisplayType)) previous->SetInteractable(true);
    if (eng::Button* chosen = TabButton(type)) chosen->SetInteractable(false);
    bagDisplayType = type;
    // Starts at zero because the loop writes a count only when the bag holds the SSR card.
    txt_cardCount->SetText("0");
    curItemList.clear();
    Manager().CloseAllSingleViewFromSelf(cardBagContent);
    const ProtoBuf::RoleData* current = CurrentRole();
    if (!current) return;
    for (const ProtoBuf::ItemData& entry : current->bag()) {
        const ItemProxy* item = DataManager::DymanicProxy->Item(entry.id());
        if (!item) continue;
        // Read before the type filter, so the SSR count is right whichever tab is open.
        if (entry.id() == SsrCardId) txt_cardCount->SetText(std::to_string(entry.itemcount()));
        if (item->ItemType() != type) continue;
        if (BagItemSingle* card = Manager().OpenSingleView<BagItemSingle>(cardBagContent, true,
                                                                           BagItemSingle::MakeArgs(entry, cardBagContent)))
            curItemList.push_back(card);
    }
}

// Redraws the tab that is already open, so a bag change does not throw the player back to the
// first one.
void ScorePanel::RoleBagInitial(const eng::Args&) { OpenBag(bagDisplayType); }

// ---- Card use

void ScorePanel::RoleHiddenValueChange(const eng::Args& args) {
    const auto type = eng::Arg<ItemUseEffectType>(args, 0, "ScorePanel.ItemEffect");
    const int32_t value = eng::Arg<int32_t>(args, 1, "ScorePanel.ItemEffect");
    // An effect that belongs to none of the four needs matches no view and shows no floating
    // number.
    for (const NeedView& need : NeedViews()) {
        if (need.effect != type) continue;
        Manager().OpenSingleView<AdditionSingle>(need.barNode, true, AdditionSingle::MakeArgs(value, need.barNode));
        return;
    }
}

void ScorePanel::ItemUseIconAtrCtl(const eng::Args& args) {
    const int32_t itemType = eng::Arg<int32_t>(args, 0, "ScorePanel.ItemUseIconAtrCtl");
    // The running animation is stopped first, then the item's type is used as the blend value that
    // selects what is shown. OnCloseIng sets the value back to 1.
    itemAtr->Stop();
    itemAtrObj->SetActive(true);
    itemAtr->SetFloat("Blend", static_cast<float>(itemType));
}

// ---- Draws

void ScorePanel::ConfirmDraw(int32_t count, void (ScorePanel::*draw)()) {
    if (!CurrentRole()) return;
    // Without a warning the draw happens at once. Otherwise it waits for the confirmation, and the
    // weak reference covers the case that this screen is destroyed while the question is open.
    if (!CardDrawer::WarnsOfSanity(count)) return (this->*draw)();
    eng::CompRef<ScorePanel> self(this);
    Manager().OpenConfirmPanel("确认", "抽卡将会导致san值降低，当前san值过低,可能导致游戏结束。是否继续？", [self, draw] {
        if (self) (self.Get()->*draw)();
    });
}

void ScorePanel::RewardSingleCard() { PayAndDraw(CardDrawer::Cost(1), 1); }

void ScorePanel::RewardtenfoldCard() { PayAndDraw(CardDrawer::Cost(CardDrawer::TenDraw), CardDrawer::TenDraw); }

// Having exactly the price is enough. The role is checked again here because a confirmation may
// have been open since ConfirmDraw looked. Payment comes before the draw panel opens, so the panel
// never starts an unpaid draw.
void ScorePanel::PayAndDraw(int32_t cost, int32_t cards) {
    const ProtoBuf::RoleData* current = CurrentRole();
    if (!current) return;
    if (current->money() < cost) {
        Manager().OpenFloatWindow("金钱不足");
        return;
    }
    DataManager::RoleProxy->ChangeMoney(-cost);
    Manager().OpenPanel<DrawCardPanel>(MainLayer(), true, DrawCardPanel::MakeArgs(cards));
}

// ---- Plots and the idle pose

eng::Routine ScorePanel::StartPlot(std::optional<std::vector<PlotData>> plotDataList, std::function<void()> callback) {
    // No list at all ends the routine without the callback; an empty list has nothing to play and
    // goes straight to the callback.
    if (!plotDataList) co_return;
    for (const PlotData& plot : *plotDataList) {
        PanelBase* panel = Manager().OpenPanel("PlotPanel", MainLayer(), true, {plot});
        // A plot whose panel does not open is skipped, so it cannot hold up the rest or the
        // callback.
        if (!panel) continue;
        eng::CompRef<PanelBase> shown(panel);
        // A named awaiter: a temporary one in the co_await would be destroyed twice when the
        // routine is dropped at this wait (the home screen destroyed mid-plot).
        eng::WaitUntil closed{[shown] { return !shown || !shown->GetNode()->ActiveSelf(); }};
        co_await closed;
    }
    if (callback) callback();
}

void ScorePanel::RoleStatusShowUp() {
    if (roleIconStatusList.empty()) return;
    // The old pose is hidden before the new one is shown. The same index can be drawn twice
    // running, and the reverse order would then leave no pose visible.
    if (perviewIndex != -1) roleIconStatusList[static_cast<size_t>(perviewIndex)]->SetActive(false);
    // The result is used directly as an index, so it must stay below the list's size; an empty
    // list has already returned above.
    perviewIndex = GameRandom::Range(0, static_cast<int32_t>(roleIconStatusList.size()));
    roleIconStatusList[static_cast<size_t>(perviewIndex)]->SetActive(true);
}

void ScorePanel::RoleStatusUpdate() {
    // Counts frame time and changes the pose once more than IdlePoseTime has gathered. The surplus
    // is dropped, not carried over.
    curTime += eng::Time::DeltaTime();
    if (curTime <= IdlePoseTime) return;
    curTime = 0;
    RoleStatusShowUp();
}

// ---- Card use

namespace {

const eng::Color HighLightOff{1, 1, 1, 0};
// Same white as the off colour with half the opacity, so the tween changes nothing but the alpha.
const eng::Color HighLightOn{1, 1, 1, 0.5f};
constexpr float kHighLightSeconds = 0.8f;

}  // namespace

void ScorePanel::ListenCardUse(bool on) {
    const std::pair<EventDef, EventCenter::Handler> listeners[] = {
        {EventDef::UseItem, EventCenter::Handler::Bind(this, &ScorePanel::UseItem)},
        {EventDef::DragItem, EventCenter::Handler::Bind(this, &ScorePanel::RoleHomeHightLight)},
    };
    for (const auto& [event, handler] : listeners) {
        if (on) EventCenter::AddListener(event, handler);
        else EventCenter::RemoveListener(event, handler);
    }
    // What follows belongs to closing only; when listening starts there is no drag to release.
    if (on) return;
    // The bag closes: no drag outlives it, so none may keep the next bag locked.
    ItemDragLock::Release();
    RoleHomeHightLight(eng::Args{false});
}

void ScorePanel::UseItem(const eng::Args& args) {
    const int32_t itemId = eng::Arg<int32_t>(args, 0, "ScorePanel.UseItem");
    const int32_t count = eng::Arg<int32_t>(args, 1, "ScorePanel.UseItem");
    ItemProxy* item = DataManager::DymanicProxy ? DataManager::DymanicProxy->Item(itemId) : nullptr;
    // Nothing is used up when the item is unknown or the role is stale.
    if (!item || !CurrentRole()) return;
    // Read before the use, because a use that ends the run rebuilds the items and item would then
    // point to a destroyed object.
    const int32_t itemType = item->ItemType();
    // A refused use leaves the card in the bag and plays no animation.
    if (!item->UseThisItem(count)) return;
    // A use that ended the run stops here: the game-over screen has already closed the run and
    // rebuilt the items, this one included.
    if (DataManager::Instance().IsRunEnded()) return;
    EventCenter::Call(EventDef::ItemUseIconAtrCtl, eng::Args{itemType});
    // Fetched after the use, since the effects have run in between and may have changed which role
    // is current.
    ProtoBuf::RoleData* current = CurrentRole();
    if (!current) return;
    RecordItemUse(*current, itemId);
    DataManager::RoleProxy->RemoveItem(itemId, count);
    // Sent last, when the record and the bag are both up to date: the first event redraws the role
    // through RoleUIInitial, the second the open tab through RoleBagInitial.
    EventCenter::Call(EventDef::RoleDataChange);
    EventCenter::Call(EventDef::RoleBagDataChange);
}

// Keeps a comma-separated list of the different items used, each id once, however often or in what
// amount it is used.
void ScorePanel::RecordItemUse(ProtoBuf::RoleData& role, int32_t itemId) {
    const std::string id = std::to_string(itemId);
    // Whole entries are compared, not substrings: with "120," stored, id 12 is still new and the
    // text becomes "120,12,".
    for (const std::string_view entry : GrammarText::Split(role.itemusecount(), ','))
        if (entry == id) return;
    role.set_itemusecount(role.itemusecount() + id + ",");
}

void ScorePanel::RoleHomeHightLight(const eng::Args& args) {
    const bool on = eng::Arg<bool>(args, 0, "ScorePanel.RoleHomeHightLight");
    // The old sequence goes first in both cases. Left alive, it would go on writing the colour
    // over the off state or run against a new sequence.
    highLight_.Kill();
    if (!on) {
        img_highLight->SetColor(HighLightOff);
        return;
    }
    // One pulse takes 0.8 seconds up and 0.8 down, and repeats until the next call kills it.
    highLight_ = eng::Tweens::NewSequence();
    highLight_.Append(eng::Tweens::ColorTo(img_highLight, HighLightOn, kHighLightSeconds).SetEase(eng::Ease::Linear))
        .Append(eng::Tweens::ColorTo(img_highLight, HighLightOff, kHighLightSeconds).SetEase(eng::Ease::Linear))
        .SetLoops(-1);
}

// ---- The market trip and the night

namespace {

constexpr const char* kSunday = "周日";
constexpr int32_t kRobbedCards = 3;

// The sleep curtain's or the market curtain's request, whose action runs while the screen is
// covered, on this home screen while it is still open.
void RaiseCurtain(EventDef curtain, eng::CompRef<ScorePanel> home, void (ScorePanel::*action)()) {
    // The action is a member pointer bound to a weak reference, so a curtain that closes after the
    // home screen is destroyed calls nothing.
    const std::vector<EventCenter::Callback> request{[home, action] {
        if (home) (home.Get()->*action)();
    }};
    EventCenter::Call(curtain, request);
}

}  // namespace

void ScorePanel::WireNightButtons() {
    AddBtnListener(gm_toMarket, [this] { GoToMarket(); });
    AddBtnListener(btn_nextDay, [this] { CheckIsCanNextDay(); });
}

void ScorePanel::GoToMarket() {
    const ProtoBuf::RoleData* current = CurrentRole();
    if (!current) return;
    if (DataManager::WorldProxy->IsInBaoDong()) {
        Manager().OpenFloatWindow("外面处于暴动，最好不要出去");
        return;
    }
    // Looks for the first cost the role cannot cover. With an amount of -10, a need of 11 passes
    // and a need of 10 already brings up the question. Only that first shortfall is asked about.
    for (const TripCost& cost : TripCost::OfToday()) {
        if (cost.Need(*current) > std::fabs(cost.Amount())) continue;
        OfferMarketVideo(cost);
        return;
    }
    RaiseCurtain(EventDef::MaskPanelUseToMarket, eng::CompRef<ScorePanel>(this), &ScorePanel::ToMarket);
}

void ScorePanel::OfferMarketVideo(const TripCost& cost) {
    // Listening starts with the offer, because the reward comes back later as an event and not as
    // a result of the watch call.
    ListenForMarketVideo(true);
    eng::CompRef<ScorePanel> self(this);
    const char* question = cost.isSan ? "当前精神过低，前往市场将扣除大于当前精神的数值，是否继续？"
                                      : "当前温度过低，前往市场将扣除大于当前温度的数值，是否继续？";
    // Choosing to pay ends the wait for a video first, so a later reward cannot open the market a
    // second time. The cost is copied into the lambda, as the one passed in belongs to the
    // caller's loop.
    const auto pay = [self, cost] {
        if (self) self->ListenForMarketVideo(false);
        cost.Pay();
    };
    const auto watch = [self] {
        if (self) SDKManager::Instance().WatchRewardAD(ADRewardType::ToMarket, std::nullopt, self.Get());
    };
    Manager().OpenADConfirmPanel("", question, pay, watch, "是", "耍赖不扣");
}

// AdReward is shared by all reward videos, so this screen listens only from an offer until it is
// paid, rewarded or the screen closes.
void ScorePanel::ListenForMarketVideo(bool on) {
    const EventCenter::Handler handler = EventCenter::Handler::Bind(this, &ScorePanel::ADToMarket);
    if (on) EventCenter::AddListener(EventDef::AdReward, handler);
    else EventCenter::RemoveListener(EventDef::AdReward, handler);
}

void ScorePanel::OpenMarket() {
    // The world is marked as in the market before the panel opens, so the panel already finds the
    // mark when it starts.
    DataManager::WorldProxy->SetIsInMarket(true);
    Manager().OpenPanel<MarketPanel>(MainLayer(), true, MarketPanel::MakeArgs(CurrentRole()));
}

void ScorePanel::ToMarket() {
    ProtoBuf::RoleData* current = CurrentRole();
    if (!current) return;
    // Further trips while the flag is set do not raise the count, so several visits in one day add
    // one.
    if (!current->istodaygoout()) {
        current->set_istodaygoout(true);
        current->set_totalgoouttimes(current->totalgoouttimes() + 1);
    }
    OpenMarket();
    // Each cost of the day is applied and explained through its own popup, opened after the market
    // panel.
    for (const TripCost& cost : TripCost::OfToday())
        Manager().OpenEventHappenPanel(cost.PopupText(), cost.EffectString(), std::nullopt);
    Closed();
}

void ScorePanel::ADToMarket(const eng::Args& args) {
    // Rewards of other videos arrive here too and must leave the pending offer untouched.
    if (SDKManager::Reward(args).type != ADRewardType::ToMarket) return;
    ListenForMarketVideo(false);
    // Goes straight to OpenMarket and skips the cost popups of ToMarket, which is what the video
    // was offered for.
    OpenMarket();
    Closed();
}

std::string ScorePanel::SleepWarning(const ProtoBuf::RoleData& current) const {
    static constexpr const char* warnings[NeedCount] = {
        "当前体力过低，无法活到下一天了。是否继续？", "当前饮水过低，无法活到下一天了。是否继续？",
        "当前精神过低，无法活到下一天了。是否继续？", "当前温度过低，无法活到下一天了。是否继续？"};
    const std::array<float, NeedCount> costs = DataManager::Instance().NightCosts();
    const std::vector<NeedView> needs = NeedViews();
    // Returns the text of the first need that would not last the night, in the order of NeedViews.
    // If food and temperature both fall short, only food is named. An empty string means that none
    // does.
    for (size_t i = 0; i < needs.size(); ++i)
        if ((current.*needs[i].value)().value() + costs[i] <= 0) return warnings[i];
    return {};
}

// Runs the checks in a fixed order and stops at the first that applies: a pending market visit
// forbids sleeping, then come the warning, the Sunday gift and the robbery. The last three all
// continue with the same sleep action, so confirming a warning skips the gift and the robbery for
// that night.
void ScorePanel::CheckIsCanNextDay() {
    const ProtoBuf::RoleData* current = CurrentRole();
    if (!current) return;
    if (const ProtoBuf::WorldModel* world = DataManager::GetWorldModel(); world && world->forcetomarket() != 0) {
        Manager().OpenFloatWindow("我最好去广场看一看");
        return;
    }
    // The dialogs can outlive this screen, so the shared action checks that it still exists.
    eng::CompRef<ScorePanel> self(this);
    const auto sleep = [self] {
        if (self) self->Sleep();
    };
    if (const std::string warning = SleepWarning(*current); !warning.empty()) {
        Manager().OpenConfirmPanel("确认", warning, sleep);
        return;
    }
    const WorldProxy& world = *DataManager::WorldProxy;
    if (const float gift = Hidden(RoleHiddenValue::IsGetXiaoDi); gift > 0 && world.GameDate() == kSunday) {
        Manager().OpenEventHappenPanelWithAction("大哥！小小心意不成敬意！", "xiaodi:" + CommonUtil::ToText(gift), "", sleep);
        return;
    }
    // A robbery needs a riot and at least as many cards as it takes; with two cards in the bag it
    // is skipped.
    if (world.IsInBaoDong() && DataManager::RoleProxy->CheckBagCardCount() >= kRobbedCards) {
        Manager().OpenEventHappenPanelWithAction("老弟，哥今天没卡了，你舍不得哥哥遭罪吧！",
                                                 "robbery:" + std::to_string(kRobbedCards), "", sleep);
        return;
    }
    Sleep();
}

void ScorePanel::Sleep() { RaiseCurtain(EventDef::MaskPanelUseToSleep, eng::CompRef<ScorePanel>(this), &ScorePanel::NextDay); }

// Runs under the sleep curtain. The order carries the logic: a cleared run or a death during the
// night returns before the date moves, and the characters recover only after the new day has
// begun.
void ScorePanel::NextDay() {
    // Emptied first so nothing of the last night remains. It is a member because Sleep fills it
    // now while NewDay's callback may read it only after several plots have closed.
    info = NewDayInfo{};
    eng::Log::Info("下一天");
    if (DataManager::RoleProxy->IsRoleClearance()) {
        eng::Log::Info("通关");
        return;
    }
    DataManager& data = DataManager::Instance();
    // True means that the role did not survive; neither the date nor the save is touched from here
    // on.
    if (data.Sleep(info)) {
        eng::Log::Info("死亡");
        return;
    }
    WorldProxy& world = *DataManager::WorldProxy;
    world.DateUpdate(1);
    world.NpcStautsRecovery();
    txt_tipsContent->SetText(data.ReturnTipsContent().value_or(""));
    if (CheckPlot()) StartRoutine(StartPlot(plotDataList, {}));
    else NewDay();
    // Saved last, so the record includes the new date and any market visit set by
    // CallToMarketOnFirstAppearances.
    data.SaveData();
}

bool ScorePanel::CheckPlot() { return DataManager::WorldProxy->CheckPlot(plotDataList); }

void ScorePanel::NewDay() {
    // The day's results wait until the last plot panel has closed, while the two calls below do
    // not wait for them.
    StartRoutine(StartPlot(plotDataList, [this] { DataManager::Instance().NewDay(info); }));
    CallToMarketOnFirstAppearances();
    WorldUIInitial();
}

void ScorePanel::CallToMarketOnFirstAppearances() {
    WorldProxy& world = *DataManager::WorldProxy;
    ProtoBuf::WorldModel* record = DataManager::GetWorldModel();
    for (const auto& [type, npc] : world.npcDic) {
        // A character counts from its day on: with a show-up day of 5 it is skipped on day 4 and
        // considered on day 5 and every later day, until its guide has been played.
        if (type == NPCType::Role || npc->ShowUpDay() > world.GameDays()) continue;
        const PlotData guide = world.GetShowUpPlot(type);
        if (!guide.HasPlot() || DataManager::PlayerProxy->GetNPCGuideStatus(CommonUtil::ToInt32(guide.config->id)) == 1)
            continue;
        eng::Log::Info("市场有npc剧情为播放");
        npc->SetIsShowUp(true);
        // Holds a single type, so if several characters are due the last one visited stays. Any
        // value but zero makes CheckIsCanNextDay refuse the night.
        if (record) record->set_forcetomarket(static_cast<int32_t>(type));
        ForceToMarket();
    }
}

// ---- Binding

namespace {

// Keeps the children in template order, on which the index arithmetic of ShowPresence depends. A
// missing parent gives an empty list.
std::vector<eng::Node*> ChildrenOf(eng::Node* parent) {
    std::vector<eng::Node*> children;
    if (!parent) return children;
    for (size_t i = 0; i < parent->ChildCount(); ++i) children.push_back(parent->Child(i));
    return children;
}

}  // namespace

void ScorePanel::BindFields(TemplateBinder& binder) {
    PanelBase::BindFields(binder);
    const auto image = [&](const char* name) { return binder.Required<eng::Image>(name); };
    const auto text = [&](const char* name) { return binder.Required<eng::Text>(name); };
    const auto button = [&](const char* name) { return binder.Required<eng::Button>(name); };
    const auto node = [&](const char* name) { return binder.RequiredNode(name); };
    const auto slider = [&](const char* name) { return binder.Required<ScoreSliderCtl>(name); };
    // Member and template names are the same throughout, so renaming a node in the template means
    // changing its string here.
    food = image("food"), water = image("water"), san = image("san"), temperature = image("temperature");
    txt_food = text("txt_food"), txt_water = text("txt_water"), txt_san = text("txt_san");
    txt_temperature = text("txt_temperature");
    img_foodBorder = image("img_foodBorder"), img_waterBorder = image("img_waterBorder");
    img_sanBorder = image("img_sanBorder"), img_tempBorder = image("img_tempBorder");
    foodSlider = slider("foodSlider"), waterSlider = slider("waterSlider"), sanSlider = slider("sanSlider");
    temperatureSlider = slider("temperatureSlider");
    btn_foodDes = button("btn_foodDes"), btn_waterDes = button("btn_waterDes"), btn_sanDes = button("btn_sanDes");
    btn_temperatureDes = button("btn_temperatureDes"), btn_mnyDes = button("btn_mnyDes"), btn_ssrDes = button("btn_ssrDes");
    txt_MNY = text("txt_MNY"), txt_cardCount = text("txt_cardCount"), txt_day = text("txt_day");
    txt_date = text("txt_date"), txt_weather = text("txt_weather"), txt_tipsContent = text("txt_tipsContent");
    txt_ssrTipsContent = text("txt_ssrTipsContent"), txt_sickRate = text("txt_sickRate");
    txt_drawSingleCardMNY = text("txt_drawSingleCardMNY"), txt_drawTenCardMNY = text("txt_drawTenCardMNY");
    btn_foodType = button("btn_foodType"), btn_waterType = button("btn_waterType"), btn_sanType = button("btn_sanType");
    btn_pillType = button("btn_pillType"), btn_temperatureType = button("btn_temperatureType");
    cardBagContent = node("cardBagContent"), statusContent = node("statusContent");
    statusRectContent = node("statusRectContent"), haxContent = node("haxContent");
    npcWorkingContent1 = node("npcWorkingContent1"), npcWorkingContent2 = node("npcWorkingContent2");
    npcList = ChildrenOf(node("npcList"));
    // A wrong number of icons is only reported; ShowPresence checks its index against the real
    // size, so a short list costs icons but does not read past the end.
    if (npcList.size() != NpcCount) eng::Log::Error("主界面的角色图标应有 {} 个，模板中有 {} 个", NpcCount, npcList.size());
    btn_head = button("btn_head"), btn_book = button("btn_book"), btn_hopital = button("btn_hopital");
    obj_hopital = node("obj_hopital");
    btn_toMousePanel = button("btn_toMousePanel"), img_mouseFill = image("img_mouseFill");
    img_laoshugantan = node("img_laoshugantan");
    btn_single = button("btn_single"), btn_tenfold = button("btn_tenfold"), gm_toMarket = button("gm_toMarket");
    btn_nextDay = button("btn_nextDay");
    btn_gm_AddMNY = button("btn_gm_AddMNY"), btn_gm_AddSSR = button("btn_gm_AddSSR"), btn_gm_AddDay = button("btn_gm_AddDay");
    btn_gm_AddDrawCardCount = button("btn_gm_AddDrawCardCount"), btn_gm_OpenWorkingEvt = button("btn_gm_OpenWorkingEvt");
    btn_gm_OpenSpecialEvt = button("btn_gm_OpenSpecialEvt");
    btn_gm_AddXiaoDiTradeCount = button("btn_gm_AddXiaoDiTradeCount");
    img_gantan = node("img_gantan"), img_baodong = node("img_baodong"), img_marketLock = node("img_marketLock");
    img_highLight = image("img_highLight");
    // Any number of poses will do, as RoleStatusShowUp draws from the actual size and returns on
    // an empty list.
    roleIconStatusList = ChildrenOf(node("roleIconStatusList"));
    itemAtr = binder.Required<eng::Animator>("itemAtr");
    itemAtrObj = node("itemAtrObj");
    Attribute = node("Attribute"), BaseLine = node("BaseLine"), DesireLine = node("DesireLine");
    StatusContent = node("StatusContent"), middleContent = node("middleContent");
}
