/*
 * Runs the start menu: opening it wires the buttons, draws the marks for waiting rewards and
 * starts an online version check and, for owners of the card, a date check. The version check
 * decides isCanPlay, which is tested before a run, the achievements or the fate screen opens. The
 * date check may make the card's reward claimable and then redraws its mark. A continued run
 * resumes at the market or at home with the role record given at opening.
 */
#include "game/home/StartPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/data/DataManager.h"
#include "game/data/GameManager.h"
#include "game/data/SDKManager.h"
#include "game/data/StoreLink.h"
#include "game/framework/ABManager.h"
#include "game/framework/AudioManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/GameSettings.h"
#include "game/framework/PanelManager.h"
#include "game/framework/PathConstant.h"
#include "game/framework/SettingConstant.h"
#include "game/market/MarketPanel.h"
#include "game/model/PlayerProxy.h"
#include "game/model/RoleProxy.h"
#include "game/model/WorldProxy.h"
#include "game/story/AchievePanel.h"
#include "game/story/FatePanel.h"
#include "game/story/HappyPlayPanel.h"

namespace {

constexpr const char* kPictures = "startui";
constexpr const char* kBlocked = "当前版本已不可用，请前往更新最新版本";
// Paid in fate when the online record names no update reward.
constexpr const char* kDefaultUpdateReward = "10";
// The tutorial dialogues a continued run at home asks for, in order; the second pays the day's money.
constexpr int kHomeDialogues[] = {10001, 10002, 10003};
constexpr int kDailyMoneyDialogue = 10002;

ProtoBuf::PlayerModel& Player() { return *DataManager::GetPlayerModel(); }

EventCenter::Handler HappyCardHandler(StartPanel* panel) {
    return EventCenter::Handler::Bind(panel, &StartPanel::HappyCardInitial);
}

}  // namespace

eng::Args StartPanel::MakeArgs(ProtoBuf::RoleData* role) { return {role}; }

void StartPanel::DataInit(const eng::Args& args) { role = eng::Arg<ProtoBuf::RoleData*>(args, 0, "StartPanel"); }

void StartPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    if (DataManager::PlayerProxy->IsBuyHappyCard()) StartRoutine(GetOnlineTime());
    eng::Log::Info("开始获取推荐游戏图片");
    if (GameManager* startUp = GameManager::Instance()) startUp->StartRecommendAsync();
    AddBtnListener(btn_happyPlay, [this] { OpenOnMainLayer("HappyPlayPanel", HappyPlayPanel::MakeArgs(&Player())); });
    EventCenter::AddListener(EventDef::HappyCardInitial, HappyCardHandler(this));
    // Draws the mark at once from the stored flag; the date request may answer later and draws it
    // again.
    HappyCardInitial({});
    AddBtnListener(btn_gm, [this] { SDKManager::Instance().WatchRewardAD(ADRewardType::Test, std::nullopt, this); });

    // Read once, so the button's action and its picture follow the same value for as long as the
    // menu is open.
    const bool fresh = DataManager::RoleProxy->isNewRoleData();
    AddBtnListener(btn_startGame, [this, fresh] { fresh ? NewGame() : ContinueGame(); });
    if (auto picture = ABManager::Instance().LoadResource<eng::Sprite>(PathConstant::GetUIPicPath(kPictures),
                                                                        fresh ? "btn_action_xyx" : "btn_action_ks"))
        btn_startGame->GetComponent<eng::Image>()->SetSprite(*picture);

    img_gantanhao->GetNode()->SetActive(DataManager::PlayerProxy->IsAchievementNoGet());
    AddBtnListener(btn_achievement, [this] { OpenAchievement(); });
    AddBtnListener(btn_Fate, [this] { OpenFate(); });
    AddBtnListener(btn_joinQQ, [this] { JoinQQ(); });
    AddBtnListener(btn_updateApk, [this] { UpdateApk(); });
    AddBtnListener(btn_tryToGetOAID, [] {});
    // The mark stays until the fate screen has been opened once: despite the flag's name, true
    // hides it.
    obj_fateGanTanHao->SetActive(!Player().isshowfatebtn());
    StartRoutine(VersionInitial());
}

void StartPanel::OnCloseIng() {
    PanelBase::OnCloseIng();
    EventCenter::RemoveListener(EventDef::HappyCardInitial, HappyCardHandler(this));
    networkDate.Cancel();
}

// The mark shows to a player without the card and to an owner whose reward can be claimed; an
// owner with nothing to claim sees none.
void StartPanel::HappyCardInitial(const eng::Args&) {
    obj_happy->SetActive(!DataManager::PlayerProxy->IsBuyHappyCard() || Player().iscangethappyreward());
}

// Fetches the online record until it names a latest version, then shows either the running version
// or the update offer, and last bars a version listed as wrong. A failed fetch, or running out of
// fetches, leaves early with isCanPlay true, so a player who is offline can still play.
eng::Routine StartPanel::VersionInitial() {
    const std::string version(DataManager::ApplicationVersion());
    eng::Log::Info("当前版本:{}", version);
    eng::Log::Info("最新版本:{}", SettingConstant::LatestVersion.value_or(""));
    isCanPlay = true;
    for (int fetches = 0; SettingConstant::LatestVersion.value_or("").empty(); ++fetches) {
        if (fetches == kVersionFetches) {
            eng::Log::Info("在线数据没有最新版本，不再获取");
            co_return;
        }
        eng::Log::Info("版本为空，再次更新");
        // The first fetch goes out at once and the waits then double: kFirstRefetchWait times 1
        // before the second fetch, times 2 before the third, times 4 before the fourth, as far as
        // kVersionFetches allows.
        if (fetches > 0) co_await eng::WaitSeconds{kFirstRefetchWait * static_cast<float>(1 << (fetches - 1))};
        const eng::Future<bool> fetch =
            fetchOnlineRecord ? fetchOnlineRecord() : DataManager::Instance().OnlineInfoInitialAsync();
        if (!co_await fetch) co_return;  // no record: the menu stays usable
    }
    // Whole strings are compared, with no ordering of versions, so any difference brings the
    // update offer.
    if (version == *SettingConstant::LatestVersion) ShowLatestVersion(version);
    else ShowUpdateOffer();
    const std::vector<std::string>& wrong = SettingConstant::WrongVersionList;
    if (std::find(wrong.begin(), wrong.end(), version) != wrong.end()) {
        eng::Log::Info("当前版本是出错版本");
        isCanPlay = false;
    }
}

void StartPanel::ShowLatestVersion(const std::string& version) {
    btn_updateApk->SetInteractable(false);
    img_updateApkGnatanhao->GetNode()->SetActive(false);
    obj_Tips->SetActive(false);
    txt_updateApk->SetText(version);
    // GetReward stores the running version, so the offer ends once taken and returns when the
    // version string changes.
    const bool rewardWaits = Player().saveversion() != version;
    obj_GetUpdateApkReward->SetActive(rewardWaits);
    if (rewardWaits) AddBtnListener(btn_GetUpdateApkReward, [this] { GetReward(); });
}

void StartPanel::ShowUpdateOffer() {
    btn_updateApk->SetInteractable(true);
    img_updateApkGnatanhao->GetNode()->SetActive(true);
    obj_Tips->SetActive(true);
    obj_GetUpdateApkReward->SetActive(false);
    txt_updateApk->SetText("有最新版");
    DataManager::Instance().SaveData();
}

// Makes the card's reward claimable again on a new calendar day, judged by the date header of a
// server's answer and not by the device's clock. It only raises the flag: on the same day, or when
// a date cannot be read, the flag keeps its value.
eng::Routine StartPanel::GetOnlineTime() {
    const eng::HttpResponse response = co_await networkDate.Request(onlineTimeTimeout);
    if (response.Failed()) {
        eng::Log::Error("无法获取服务器");
        PanelManager::Instance().OpenFloatWindow("无法连接网络，可能无法获取畅玩卡奖励。 请稍后再试");
        co_return;
    }
    const std::optional<std::string> date = response.Header("DATE");
    if (!date) {
        eng::Log::Error("没有获取到key为DATE对应的Value值...");
        co_return;
    }
    eng::Log::Info("网络时间:{}", *date);
    currentTime = SelfTime::FormattingGMT(*date);
    if (!currentTime) co_return;  // a date that does not read opens nothing (logged)
    // Zero means never claimed. Otherwise local calendar dates are compared, not elapsed hours:
    // claimed at 23:50 and checked at 00:10, the reward is back after 20 minutes; claimed at 08:00
    // and checked at 22:00, it is not.
    const int64_t lastClaim = Player().lasttimetogethappyreward();
    if (lastClaim == 0) {
        eng::Log::Info("未领取");
        Player().set_iscangethappyreward(true);
    } else if (const auto claimed = SelfTime::instance().GetDateTimeByTimeStamp(lastClaim);
               claimed && SelfTime::LocalDate(*claimed) != SelfTime::LocalDate(*currentTime)) {
        eng::Log::Info("过了一天了");
        Player().set_iscangethappyreward(true);
    }
    HappyCardInitial({});
}

bool StartPanel::PassesVersionGate() {
    if (isCanPlay) return true;
    PanelManager::Instance().OpenFloatWindow(kBlocked);
    return false;
}

void StartPanel::OpenOnMainLayer(const char* screen, const eng::Args& args) {
    PanelManager& panels = PanelManager::Instance();
    panels.OpenPanel(screen, panels.GetParentOfPanel(PanelType::MainPanel), true, args);
}

void StartPanel::NewGame() {
    if (!PassesVersionGate()) return;
    OpenOnMainLayer("GameModelPanel", {});
    Closed();
}

// A run left at the market resumes there with neither the dialogues nor the daily money. Otherwise
// the dialogues are requested in order before the home screen opens, and only 10002 carries the
// payment as its callback.
void StartPanel::ContinueGame() {
    if (!PassesVersionGate()) return;
    AudioManager& audio = AudioManager::Instance();
    if (!audio.isAudioSourcePlaying(AudioSourceType::BGM, AudioClipName::Home))
        audio.PlayAudio(AudioClipName::Home, AudioSourceType::BGM, true, 1);
    if (DataManager::WorldProxy->IsInMarket()) {
        OpenOnMainLayer("MarketPanel", MarketPanel::MakeArgs(role));
    } else {
        PanelManager& panels = PanelManager::Instance();
        for (int dialogue : kHomeDialogues) {
            std::function<void()> then;
            if (dialogue == kDailyMoneyDialogue) then = [] { DataManager::RoleProxy->PayDailyMoney(); };
            panels.OpenDialogPanel(dialogue, std::move(then));
        }
        OpenOnMainLayer("ScorePanel", {role});
    }
    Closed();
}

void StartPanel::OpenAchievement() {
    if (!PassesVersionGate()) return;
    OpenOnMainLayer("AchievePanel", AchievePanel::MakeArgs(DataManager::GetPlayerModel()));
    Closed();
}

// The menu stays open, unlike with the achievements, so its mark is hidden here directly; the flag
// keeps it hidden at later openings.
void StartPanel::OpenFate() {
    if (!PassesVersionGate()) return;
    OpenOnMainLayer("FatePanel", FatePanel::MakeArgs(DataManager::GetPlayerModel()));
    Player().set_isshowfatebtn(true);
    obj_fateGanTanHao->SetActive(false);
}

// The amount travels inside the event text: an online reward of "25" gives
// "GetUpdateApkReward:25", and an absent or empty one gives "GetUpdateApkReward:10". Storing the
// running version and saving it keeps the offer from returning at later openings.
void StartPanel::GetReward() {
    const std::string amount = SettingConstant::UpdateApkReward.value_or("");
    PanelManager::Instance().OpenEventHappenPanel(
        "获得版本更新奖励", "GetUpdateApkReward:" + (amount.empty() ? std::string(kDefaultUpdateReward) : amount), std::nullopt);
    obj_GetUpdateApkReward->SetActive(false);
    Player().set_saveversion(std::string(DataManager::ApplicationVersion()));
    DataManager::Instance().SaveData();
}

void StartPanel::UpdateApk() { StoreLink::Open(GameSettings::GetString("/links/storeAppId")); }

// The native call is made even with an empty key; the link needs both the key and a configured
// address.
void StartPanel::JoinQQ() {
    const std::string key = SettingConstant::JoinGroupKey.value_or("");
    eng::Application::CallNative("JoinQQGroup", key);
    // The desktop has no native part: the chat group opens as a link when one is set.
    const std::string link = GameSettings::GetString("/links/chatGroupUrl");
    if (!link.empty() && !key.empty()) eng::Application::OpenURL(link + StoreLink::QueryValue(key));
}

void StartPanel::BindFields(TemplateBinder& binder) {
    PanelBase::BindFields(binder);
    btn_startGame = binder.Required<eng::Button>("btn_startGame");
    // OnOpenIng sets the picture on this Image without testing for it, so a button lacking one is
    // reported as missing here.
    if (btn_startGame && !btn_startGame->GetComponent<eng::Image>()) binder.Missing("btn_startGame");
    btn_achievement = binder.Required<eng::Button>("btn_achievement");
    img_gantanhao = binder.Required<eng::Image>("img_gantanhao");
    btn_Fate = binder.Required<eng::Button>("btn_Fate");
    obj_fateGanTanHao = binder.RequiredNode("obj_fateGanTanHao");
    btn_happyPlay = binder.Required<eng::Button>("btn_happyPlay");
    obj_happy = binder.RequiredNode("obj_happy");
    btn_updateApk = binder.Required<eng::Button>("btn_updateApk");
    img_updateApkGnatanhao = binder.Required<eng::Image>("img_updateApkGnatanhao");
    txt_updateApk = binder.Required<eng::Text>("txt_updateApk");
    obj_Tips = binder.RequiredNode("obj_Tips");
    obj_GetUpdateApkReward = binder.RequiredNode("obj_GetUpdateApkReward");
    btn_GetUpdateApkReward = binder.Required<eng::Button>("btn_GetUpdateApkReward");
    btn_joinQQ = binder.Required<eng::Button>("btn_joinQQ");
    btn_gm = binder.Required<eng::Button>("btn_gm");
    btn_tryToGetOAID = binder.Required<eng::Button>("btn_tryToGetOAID");
}
