/*
 * Runs the market yard as a hub: it sets the scene for the day's weather, lets figures talk at
 * intervals and opens sub-screens one at a time. SettingConstant::isSelected is the shared lock;
 * Lock changes it through an event that OnMarketPanelSelected answers, so the market's listeners
 * must be registered while it is used. OpenLockedEntry takes the lock for a sub-screen, and ToHome
 * refuses to leave while it is held. OnCloseIng takes back what opening started, as the panel's
 * objects serve again at the next visit.
 */
#include "game/market/MarketPanel.h"

#include <optional>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/motion/Tweens.h"
#include "game/data/DataManager.h"
#include "game/data/GameRandom.h"
#include "game/data/setting/WeatherSetting.h"
#include "game/framework/AchieveType.h"
#include "game/framework/AudioManager.h"
#include "game/framework/CommonUtil.h"
#include "game/framework/EventCenter.h"
#include "game/framework/GameUpdateMgr.h"
#include "game/framework/NPCType.h"
#include "game/framework/PanelManager.h"
#include "game/framework/RoleHiddenValue.h"
#include "game/framework/SettingConstant.h"
#include "game/framework/WeatherType.h"
#include "game/home/NewsPanel.h"
#include "game/home/ScorePanel.h"
#include "game/model/DymanicProxy.h"
#include "game/model/NpcProxy.h"
#include "game/model/PlayerProxy.h"
#include "game/model/RoleProxy.h"
#include "game/model/WayHome.h"
#include "game/model/WorldProxy.h"
#include "game/story/HappyPlayPanel.h"
#include "game/story/LinkPanel.h"
#include "game/story/PlotPanel.h"

namespace {

constexpr const char* kInfected = "感染";
constexpr const char* kCoughing = "你不停在咳嗽，没有人愿意和你交换。";
constexpr const char* kSunday = "周日";
// The first day with a newspaper: day 4 shows none, day 5 does.
constexpr int32_t kNewsFromDay = 5;

PanelManager& Manager() { return PanelManager::Instance(); }
eng::Node* MainLayer() { return Manager().GetParentOfPanel(PanelType::MainPanel); }
void Achieve(AchieveType type) { DataManager::PlayerProxy->GetAchievement(type, true); }
void Popup(std::string content, std::optional<std::string> effect) {
    Manager().OpenEventHappenPanel(std::move(content), std::move(effect), std::nullopt);
}
// Sends the wish as an event instead of writing the flag, so the market's own handler and the
// sub-screens share one way to lock and release.
void Lock(bool on) { EventCenter::Call(EventDef::MarketPanelSelected, eng::Args{on}); }
eng::Color FrostColour(float alpha) { return {1, 1, 1, alpha}; }

// The market's listeners of the hub's events, registered at opening and removed at closing.
const std::pair<EventDef, void (MarketPanel::*)(const eng::Args&)> kListeners[] = {
    {EventDef::MarketPanelSelected, &MarketPanel::OnMarketPanelSelected},
    {EventDef::ShareGameUpdate, &MarketPanel::ShareGameUpdate},
    {EventDef::GetHappyCard, &MarketPanel::OnGetHappyCard},
    {EventDef::HappyCardInitial, &MarketPanel::HappyCardInitial},
    {EventDef::WorldDataChange, &MarketPanel::UpdateUI},
};

// What each weather starts: the two emitters' names and the sound on the second source.
struct WeatherLook {
    // Pointers to members name the emitters without needing a panel; InitailWeather applies them
    // to its own object.
    eng::ParticleEmitter* MarketPanel::*first;
    eng::ParticleEmitter* MarketPanel::*second;
    AudioClipName sound;
};

// Both kinds of snow share one sound and differ in their emitters. Any other weather gives
// nothing, which means no particles and no weather sound.
std::optional<WeatherLook> LookOf(WeatherType weather) {
    switch (weather) {
        case WeatherType::Snow: return WeatherLook{&MarketPanel::xuehua1, &MarketPanel::xuehua2, AudioClipName::Snow};
        case WeatherType::BigSnow:
            return WeatherLook{&MarketPanel::bigXuehua1, &MarketPanel::bigXuehua2, AudioClipName::Snow};
        case WeatherType::Storm: return WeatherLook{&MarketPanel::storm1, &MarketPanel::storm2, AudioClipName::Strom};
        default: return std::nullopt;
    }
}

}  // namespace

eng::Args MarketPanel::MakeArgs(ProtoBuf::RoleData* role) { return {role}; }

// The role is kept as a plain pointer and not owned, so it has to outlive the visit.
void MarketPanel::DataInit(const eng::Args& args) { role = eng::Arg<ProtoBuf::RoleData*>(args, 0, "MarketPanel"); }

// ---- Opening and closing

void MarketPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    Manager().OpenDialogPanel(MarketDialogue, {});
    // Registered before any entry can be used, because the lock works through one of these
    // listeners.
    EventCenter::Listen(this, kListeners, true);
    ShowNewsPaper();
    // Called by hand here and in ShareGameUpdate below, since the events only report changes made
    // while the market is open.
    HappyCardInitial();
    AddBtnListener(btn_happyPlay, [this] { OpenHappyPlay(); });
    AddGuideListener(GuideId::Guide_MarketPanel_News, {img_postBox->GetNode()}, this);
    AddGuideListener(GuideId::Guide_MarketPanel_Switch, {img_switch->GetNode()}, this);
    AddGuideListener(GuideId::Guide_MarketPanel_ToYuzu, {Yuzu}, this);
    AddBtnListener(btn_order, [this] { OpenOrder(); });
    AddBtnListener(btn_changeCard, [this] { ToSwitchPanel(); });
    AddBtnListener(btn_newsPaper, [this] { OpenNewsPaper(); });
    AddBtnListener(btn_toHome, [this] { GoHome(); });
    AddBtnListener(btn_shareGame, [this] { OpenLinkPanel(); });
    // Runs TryToTalk on every update until OnCloseIng removes it with an equal binding.
    GameUpdateMgr::Instance().AddUpdater(GameUpdateMgr::Updater::Bind(this, &MarketPanel::TryToTalk),
                                         GameUpdateMgr::UpdaterType::Update);
    InitailWeather();
    // A nonzero value names the character whose scene must play on arrival. It is cleared right
    // after the scene is opened, so the next visit does not play it again.
    if (ProtoBuf::WorldModel* world = DataManager::GetWorldModel(); world && world->forcetomarket() != 0) {
        const auto caller = static_cast<NPCType>(world->forcetomarket());
        Manager().OpenPanel<PlotPanel>(MainLayer(), true, PlotPanel::MakeArgs(DataManager::WorldProxy->GetShowUpPlot(caller)));
        world->set_forcetomarket(0);
    }
    ShowGambelLeave();
    PlayMusic();
    Frost();
    ShareGameUpdate();
}

void MarketPanel::OnCloseIng() {
    // Written directly, so a lock still held at closing cannot block the entries of the next
    // visit.
    SettingConstant::isSelected = false;
    PanelBase::OnCloseIng();
    EventCenter::Listen(this, kListeners, false);
    // The frost may still be fading; it is stopped before the colour is reset, or the tween would
    // paint over it.
    eng::Tweens::Kill(img_freeze->GetNode());
    img_freeze->SetColor(FrostColour(0));
    GameUpdateMgr::Instance().RemoveUpdater(GameUpdateMgr::Updater::Bind(this, &MarketPanel::TryToTalk),
                                            GameUpdateMgr::UpdaterType::Update);
    // A stopped talk never calls its completion, so isTalk is cleared by hand; left true, it would
    // silence every later visit.
    StopAllRoutines();
    isTalk = false;
    // Stops all six emitters whatever the weather was, so no record of the started pair is needed.
    for (eng::ParticleEmitter* particles : Particles()) particles->Stop(true);
    // Its click action goes with the other buttons' after this step.
    for (MarketNpcCtl* figure : npcList) figure->Initial();
    // ShowGambelLeave only ever shows this button, so hiding it is left to the closing.
    btn_gambelLeaveBtn->GetNode()->SetActive(false);
}


void MarketPanel::ShowNewsPaper() {
    const WorldProxy& world = *DataManager::WorldProxy;
    if (world.GameDays() < kNewsFromDay) {
        newsPaper->SetActive(false);
        return;
    }
    newsPaper->SetActive(true);
    // The topic mark appears on Sundays only, and only once there is a newspaper to carry it.
    newsPaperTopic->SetActive(world.GameDate() == kSunday);
}

void MarketPanel::ShowGambelLeave() {
    const NpcProxy* gambler = DataManager::WorldProxy->GetNpc(NPCType::Gambler);
    if (!gambler || gambler->CurrentStatus() != NpcProxy::GamblerReleased) return;
    AddBtnListener(btn_gambelLeaveBtn, [this] { GambelLeave(); });
    btn_gambelLeaveBtn->GetNode()->SetActive(true);
}

void MarketPanel::PlayMusic() {
    AudioManager& audio = AudioManager::Instance();
    // Music already running is left alone, so coming back does not start the piece over.
    if (!audio.isAudioSourcePlaying(AudioSourceType::BGM, AudioClipName::Market))
        audio.PlayAudio(AudioClipName::Market, AudioSourceType::BGM, true, 1);
}

// Fades the frost in and, once it is full, out again, so the whole takes twice FrostFadeTime.
// Weather without an effect skips both the picture and the sound.
void MarketPanel::Frost() {
    const WeatherSetting* weather = DataManager::WorldProxy->Weather();
    if (!weather || !weather->effect) return;
    img_freeze->SetColor(FrostColour(0));
    eng::Image* frost = img_freeze;
    // The second fade starts from the first one's completion; started together, both would drive
    // the same colour at once.
    eng::Tweens::ColorTo(frost, FrostColour(1), FrostFadeTime).OnComplete([frost] {
        eng::Tweens::ColorTo(frost, FrostColour(0), FrostFadeTime);
    });
    AudioManager::Instance().PlayOnshootAudio(AudioClipName::Freeze, 1);
}

// ---- Entries

bool MarketPanel::OpenLockedEntry(const char* screen, const eng::Args& args) {
    if (SettingConstant::isSelected) return false;
    Lock(true);
    // A screen that cannot open would never release the lock, and the way home waits on it.
    if (!Manager().OpenPanel(screen, MainLayer(), true, args)) Lock(false);
    return true;
}

void MarketPanel::OpenOrder() { OpenLockedEntry("OrderPanel", {}); }

void MarketPanel::ToSwitchPanel() {
    // Tested before the lock is taken, so the refusal has nothing to release.
    if (DataManager::RoleProxy->CheckIsStatusExist(kInfected)) {
        Manager().OpenFloatWindow(kCoughing);
        return;
    }
    OpenLockedEntry("SwitchCardPanel", {role});
}

void MarketPanel::OpenNewsPaper() {
    // Hands over the week's news inside the world model itself, not a copy.
    OpenLockedEntry("NewsPanel", NewsPanel::MakeArgs(DataManager::GetWorldModel()->mutable_thisweeknews()));
}

void MarketPanel::OpenLinkPanel() {
    // The first id is used here and for the icon in ShareGameUpdate, so the entry opens what its
    // picture shows.
    const std::vector<int32_t> ids = DataManager::PlayerProxy->CurShareGameId();
    if (ids.empty()) return;
    OpenLockedEntry("LinkPanel", LinkPanel::MakeArgs(ids.front()));
}

void MarketPanel::GambelLeave() {
    // A tap refused by the lock earns no achievement.
    if (OpenLockedEntry("GambelLeavePanel", {})) Achieve(AchieveType::活菩萨);
}

// Opens beside the lock: it neither asks for it nor takes it, unlike the entries above.
void MarketPanel::OpenHappyPlay() {
    Manager().OpenPanel<HappyPlayPanel>(MainLayer(), true, HappyPlayPanel::MakeArgs(DataManager::GetPlayerModel()));
}

void MarketPanel::GoHome() {
    // The callback is handed to the mask and may run after the panel is gone, so it holds a
    // checked reference and does nothing in that case.
    eng::CompRef<MarketPanel> self(this);
    EventCenter::Call(EventDef::MaskPanelUseToHome, std::vector<EventCenter::Callback>{[self] {
        if (self) self->ToHome();
    }});
}

// ---- The way home

void MarketPanel::ToHome() {
    // A second request, or one made while a sub-screen is open, ends here, so the walk home is not
    // run twice.
    if (SettingConstant::isSelected) return;
    Lock(true);
    DataManager::WorldProxy->SetIsInMarket(false);
    Manager().OpenPanel<ScorePanel>(MainLayer(), true, ScorePanel::MakeArgs(role));
    // The popups open in the order the walk returns them, and their texts are moved out, as the
    // list is not used again.
    for (WayHome::Popup& popup : WayHome::Walk(role)) Popup(std::move(popup.content), std::move(popup.effect));
    // The lock is released before Closed, while the listener that clears the flag is still
    // registered.
    Lock(false);
    Closed();
}

// ---- Listeners

void MarketPanel::OnMarketPanelSelected(const eng::Args& args) {
    // An event without a bool at the first place leaves the lock as it was.
    if (const bool* selected = eng::ArgPtr<bool>(args, 0)) SettingConstant::isSelected = *selected;
}

void MarketPanel::ShareGameUpdate(const eng::Args&) {
    const std::vector<int32_t> ids = DataManager::PlayerProxy->CurShareGameId();
    // Points at the stored sprite and stays null when there is no id, no entry or an entry without
    // a picture. That one pointer then decides whether the button shows, and once it is set the
    // list of ids cannot be empty.
    const DymanicProxy::SpritePtr* icon = nullptr;
    if (!ids.empty()) {
        const auto& icons = DataManager::DymanicProxy->LinkUIIconDic;
        const auto found = icons.find(ids.front());
        if (found != icons.end() && found->second) icon = &found->second;
        else eng::Log::Warn("图片资源未加载成功: {}", ids.front());
    }
    obj_shareGame->SetActive(icon != nullptr);
    if (!icon) {
        // The old picture is dropped too, so it cannot reappear with the button later.
        img_shareGameIcon->SetSprite({});
        return;
    }
    img_shareGameIcon->SetSprite(**icon);
    eng::Log::Info("显示预约：{}", ids.front());
}

// Runs when the card is obtained while the market is open. The popup carries the reward, the role
// is marked if there is one, and the button is then checked again.
void MarketPanel::OnGetHappyCard(const eng::Args&) {
    Popup("畅玩卡每局奖励获取", "getHappyItem:3");
    if (role) role->set_ishappyplaycardget(1);
    DataManager::WorldProxy->OrderIntial(true);
    DataManager::DymanicProxy->AddInfluence("1:101:1:0.7", 1, false);
    HappyCardInitial();
}

void MarketPanel::HappyCardInitial(const eng::Args&) {
    // The button offers the card only to a player who has not bought it.
    obj_happyPlayBtn->SetActive(!DataManager::PlayerProxy->IsBuyHappyCard());
}

void MarketPanel::UpdateUI(const eng::Args&) {}

void MarketPanel::TryToTalk() {
    // The timer stands still during a talk, so the pause is counted from the end of one talk to
    // the start of the next.
    if (isTalk) return;
    curTime += eng::Time::DeltaTime();
    if (curTime <= TalkInterval) return;
    // Reset before the choice, so a yard with nobody able to talk is searched again only after
    // another full interval.
    curTime = 0;
    std::vector<MarketTalkGroupCtl*> candidates;
    for (MarketTalkGroupCtl* talk : TalkGroupList)
        if (talk->group != MarketTalkGroup::None && talk->IsAvailable()) candidates.push_back(talk);
    if (candidates.empty()) return;
    // The size is passed as the upper bound, so Range has to exclude it for the index to stay
    // valid; the list is known not to be empty here.
    MarketTalkGroupCtl* talk = candidates[static_cast<size_t>(GameRandom::Range(0, static_cast<int32_t>(candidates.size())))];
    const std::vector<const MarketPlotSetting*> rows = DataManager::Instance().ReturnMarketPlotByTalkGroup(talk->group);
    if (rows.empty()) return;
    const MarketPlotSetting* row = rows[static_cast<size_t>(GameRandom::Range(0, static_cast<int32_t>(rows.size())))];
    // Set before the routine starts: a talk that finished at once would clear the flag first, and
    // setting it afterwards would block all later ones.
    isTalk = true;
    StartRoutine(talk->StartTalk(row->content.value_or(""), [this] { isTalk = false; }));
}

// ---- Scenery

void MarketPanel::InitailWeather() {
    const WeatherSetting* weather = DataManager::WorldProxy->Weather();
    // Without a weather entry the day counts as sunny, which still sets the scene but starts no
    // particles.
    const int32_t w = weather ? CommonUtil::ToInt32(weather->id) : static_cast<int32_t>(WeatherType::Sun);
    MarketSceneInital(w);
    const std::optional<WeatherLook> look = LookOf(static_cast<WeatherType>(w));
    if (!look) return;
    (this->*look->first)->Play();
    (this->*look->second)->Play();
    AudioManager& audio = AudioManager::Instance();
    // The weather has a sound source of its own, so it plays along with the music, and a sound
    // already running is not restarted.
    if (!audio.isAudioSourcePlaying(AudioSourceType::BGM2, look->sound))
        audio.PlayAudio(look->sound, AudioSourceType::BGM2, true, 1);
}

void MarketPanel::MarketSceneInital(int32_t weather) {
    const auto& looks = DataManager::DymanicProxy->MarketPanelUIDic;
    const auto found = looks.find(static_cast<WeatherType>(weather));
    // An unknown weather keeps the pictures now on screen. A single missing sprite does the same
    // for its own image in the loop below.
    if (found == looks.end()) {
        eng::Log::Error("市场场景图片不存在：{}", weather);
        return;
    }
    const MarketPanelUIProxy& look = found->second;
    const std::pair<eng::Image*, const MarketPanelUIProxy::SpritePtr*> scenes[] = {
        {img_scene1, &look.sence1}, {img_scene2, &look.sence2}, {img_eave, &look.eave},
        {img_postBox, &look.postBox}, {img_chair, &look.chair}, {img_paiyi, &look.paiyi},
        {img_switch, &look.switchBtn}, {img_stone, &look.stone}, {img_caoduo, &look.caoduo},
        {img_house, &look.house}, {img_garbage, &look.garbage},
    };
    for (const auto& [image, sprite] : scenes)
        if (*sprite) image->SetSprite(**sprite);
}

std::vector<eng::ParticleEmitter*> MarketPanel::Particles() const {
    return {xuehua1, xuehua2, bigXuehua1, bigXuehua2, storm1, storm2};
}

void MarketPanel::BindFields(TemplateBinder& binder) {
    PanelBase::BindFields(binder);
    const std::pair<eng::Image**, const char*> images[] = {
        {&img_scene1, "img_scene1"}, {&img_scene2, "img_scene2"}, {&img_eave, "img_eave"},
        {&img_postBox, "img_postBox"}, {&img_chair, "img_chair"}, {&img_paiyi, "img_paiyi"},
        {&img_switch, "img_switch"}, {&img_stone, "img_stone"}, {&img_caoduo, "img_caoduo"},
        {&img_house, "img_house"}, {&img_garbage, "img_garbage"}, {&img_freeze, "img_freeze"},
        {&img_shareGameIcon, "img_shareGameIcon"},
    };
    // The tables hold the addresses of the fields, so one loop fills them all; a new widget needs
    // its field and a row with the template's name.
    for (const auto& [field, name] : images) *field = binder.Required<eng::Image>(name);
    const std::pair<eng::ParticleEmitter**, const char*> particles[] = {
        {&xuehua1, "xuehua1"}, {&xuehua2, "xuehua2"}, {&bigXuehua1, "bigXuehua1"},
        {&bigXuehua2, "bigXuehua2"}, {&storm1, "storm1"}, {&storm2, "storm2"},
    };
    for (const auto& [field, name] : particles) *field = binder.Required<eng::ParticleEmitter>(name);
    const std::pair<eng::Button**, const char*> buttons[] = {
        {&btn_order, "btn_order"}, {&btn_changeCard, "btn_changeCard"}, {&btn_newsPaper, "btn_newsPaper"},
        {&btn_toHome, "btn_toHome"}, {&btn_shareGame, "btn_shareGame"}, {&btn_gambelLeaveBtn, "btn_gambelLeaveBtn"},
        {&btn_happyPlay, "btn_happyPlay"},
    };
    for (const auto& [field, name] : buttons) *field = binder.Required<eng::Button>(name);
    newsPaper = binder.RequiredNode("newsPaper");
    newsPaperTopic = binder.RequiredNode("newsPaperTopic");
    Yuzu = binder.RequiredNode("Yuzu");
    obj_shareGame = binder.RequiredNode("obj_shareGame");
    obj_happyPlayBtn = binder.RequiredNode("obj_happyPlayBtn");
    // Emptied first, so a missing container leaves an empty list and not the figures of an earlier
    // binding.
    npcList.clear();
    TalkGroupList.clear();
    if (eng::Node* figures = binder.RequiredNode("npcList")) npcList = figures->GetComponentsInChildren<MarketNpcCtl>(true);
    if (eng::Node* groups = binder.RequiredNode("TalkGroupList"))
        TalkGroupList = groups->GetComponentsInChildren<MarketTalkGroupCtl>(true);
    // Has to come last, because the groups look up their figures in the finished npcList.
    for (MarketTalkGroupCtl* talk : TalkGroupList) talk->Resolve(npcList);
}
