/*
 * Presents the end of a run and settles it. OnOpenIng works out the fate from the days lived,
 * shows the passed or the failed half, awards achievements and only then clears the run's data,
 * because the texts and awards read the run's record. A watched advertisement raises the fate once
 * through the AdReward event. GameOver leads back to the start panel with a popup that repeats the
 * amount, and OnCloseIng puts the widgets back for the next opening.
 */
#include "game/home/GameOverPanel.h"

#include <fmt/format.h>

#include <map>

#include "engine/core/Log.h"
#include "engine/motion/Tweens.h"
#include "game/data/DataManager.h"
#include "game/data/GameManager.h"
#include "game/data/SDKManager.h"
#include "game/data/setting/ItemSetting.h"
#include "game/framework/ADRewardType.h"
#include "game/framework/AchieveType.h"
#include "game/framework/AudioManager.h"
#include "game/framework/CommonUtil.h"
#include "game/framework/EventCenter.h"
#include "game/framework/ItemType.h"
#include "game/framework/PanelManager.h"
#include "game/framework/RoleHiddenValue.h"
#include "game/model/DymanicProxy.h"
#include "game/model/GrammarText.h"
#include "game/model/PlayerProxy.h"
#include "game/model/RoleProxy.h"
#include "game/model/WorldProxy.h"
#include "proto/SaveData.pb.h"

namespace {

constexpr const char* PassedType = "1";
constexpr const char* FateNote = "命运之砂可用于解锁职业，升级职业天赋，强化卡牌概率、效果和价值。";
// Both day limits are inclusive: a run of exactly 30 days is long, and one of exactly 50 is still
// quick.
constexpr int32_t LongRun = 30;
constexpr int32_t QuickRun = 50;
constexpr int32_t HardModeUnlocked = 2;

PlayerProxy& Player() { return *DataManager::PlayerProxy; }
// Refers to the save itself and not to a copy, so the ending's figures have to be read before
// ClearData runs.
const ProtoBuf::RoleData& RoleRecord() { return DataManager::Instance().saveData()->rolemodel().role(); }

void Award(int32_t achievement) { Player().GetAchievement(static_cast<AchieveType>(achievement), true); }

// What an ending earns when the run did not end by giving up.
struct EndingAward {
    // The number of an AchieveType value; Award casts it.
    int32_t achievement;
    // Only for a run of LongRun days or more.
    bool longRunOnly;
    // Makes GameModelPanel show the hard mode without its lock.
    bool unlocksHardMode;
    // Also runs PassAchievement, which looks at the needs and at the items used.
    bool passingChecks;
};

const EndingAward* EndingAwardOf(GameOverType type) {
    static const std::map<GameOverType, EndingAward> awards = {
        {GameOverType::Ersi, {1026, true, false, false}},      {GameOverType::Kesi, {1027, true, false, false}},
        {GameOverType::Lengsi, {1028, true, false, false}},    {GameOverType::Fafeng, {1029, true, false, false}},
        {GameOverType::BeiDasi, {1030, true, false, false}},   {GameOverType::BeiChusi, {1043, false, true, true}},
        {GameOverType::Jiqi, {1044, false, true, true}},       {GameOverType::Boss, {1045, false, true, true}},
        {GameOverType::Gangs, {1047, false, true, true}},      {GameOverType::Thief, {1046, false, true, true}},
        {GameOverType::HardBoss, {1060, false, false, true}},  {GameOverType::HardGangs, {1061, false, false, true}},
        {GameOverType::HardGambler, {1062, false, false, true}},
    };
    // An ending that is not in the table earns nothing of its own. The map is static, so the
    // pointer stays valid for the caller.
    const auto found = awards.find(type);
    return found == awards.end() ? nullptr : &found->second;
}

// The one kind of a need's items the run used, by item type, when exactly one was used; the kinds
// come from RoleData.itemUseCount ("id,id,...", each kind once).
std::map<int32_t, std::vector<int32_t>> UsedKindsByType() {
    std::map<int32_t, std::vector<int32_t>> kinds;
    const std::string& used = RoleRecord().itemusecount();
    if (used.empty()) return kinds;
    for (const std::string_view piece : GrammarText::Split(used, ',')) {
        // A stray comma leaves an empty piece, which must not be read as an id.
        if (piece.empty()) continue;
        const int32_t id = CommonUtil::ToInt32(piece);
        // Several kinds of one type are kept side by side, and the caller tests for exactly one.
        // If 103 and 104 are food and 107 is water, "104,107,103" gives food {104, 103} and water
        // {107}. An id without an item is left out.
        if (const ItemProxy* item = DataManager::DymanicProxy->Item(id)) kinds[item->ItemType()].push_back(id);
    }
    return kinds;
}

}  // namespace

eng::Args GameOverPanel::MakeArgs(GameOverType type, bool isDieWayAdd) { return {type, isDieWayAdd}; }

void GameOverPanel::DataInit(const eng::Args& args) {
    type = eng::Arg<GameOverType>(args, 0, "GameOverPanel");
    isDieWayAdd = eng::Arg<bool>(args, 1, "GameOverPanel");
    // Stays null when the ending has no setting. Passed() is then false and ShowFailed, which
    // copes with a null config, is used.
    config = DataManager::ReturnSettingByid<GameOverSetting>(CommonUtil::ToInt32(type));
}

bool GameOverPanel::Passed() const { return config && config->type == PassedType; }

// One decimal is always shown: 36 becomes "36.0".
std::string GameOverPanel::FateText(float fate) { return fmt::format("{:.1f}", fate); }

void GameOverPanel::OnOpenIng() {
    PanelBase::OnOpenIng();
    // The run this request is about has been cleared already: a second ending of one run.
    if (!DataManager::RoleProxy || DataManager::RoleProxy->isNewRoleData()) {
        eng::Log::Error("本局已经结束，不再打开结束界面：{}", EnumName(type));
        Closed();
        return;
    }
    isWatchAd = false;
    // Paired with the RemoveListener in OnCloseIng, which binds the same object and method.
    EventCenter::AddListener(EventDef::AdReward, EventCenter::Handler::Bind(this, &GameOverPanel::OnAdReward));
    AudioManager& audio = AudioManager::Instance();
    audio.StopAudio(AudioSourceType::BGM);
    audio.StopAudio(AudioSourceType::BGM2);

    const int32_t days = DataManager::WorldProxy->GameDays();
    const float daily = DataManager::DymanicProxy->ReturnRoleHiddenValueByType(RoleHiddenValue::AmountOfFatePerDay);
    // Kept as a member because the bonus and the closing popup need it after the run's data is
    // cleared. At 1.5 a day, 20 days give 30, or 60 for an owner of the happy card.
    fateCount = daily * static_cast<float>(days);
    if (Player().IsBuyHappyCard()) fateCount += daily * static_cast<float>(days);

    AddBtnListener(btn_toStartPanel, [this] { GameOver(); });
    AddBtnListener(btn_deadAd, [this] { WatchADToDoubleFate(); });
    AddBtnListener(btn_winAd, [this] { WatchADToDoubleFate(); });
    AddBtnListener(btn_open, [this] {
        // Disabled at once so that a second press cannot start the routine again; OnCloseIng
        // enables it for the next opening.
        btn_open->SetInteractable(false);
        StartRoutine(ShowWinContent());
    });
    GetNode()->SetAsFirstSibling();
    if (!config) eng::Log::Error("找不到结局配置{}", CommonUtil::ToInt32(type));
    if (Passed()) ShowPassed(days);
    else ShowFailed(days);
    AwardAchievements(days);
    // Has to stay behind the texts and the awards, which read the role's record and the role
    // proxy.
    DataManager::Instance().ClearData();
}

// Runs only when Passed() is true, which implies a config, so config is used here without a test.
void GameOverPanel::ShowPassed(int32_t days) {
    const ProtoBuf::RoleData& role = RoleRecord();
    passContent->SetActive(true);
    txt_toStartPanel->SetText("回主菜单");
    txt_winReason->SetText(config->reason.value_or(""));
    txt_winContent->SetText(config->content.value_or(""));
    txt_winLiveDay->SetText(fmt::format("在监狱一共经历了{}天", days));
    txt_winTotalSSR->SetText(fmt::format("总共抽到了SSR：{}张", role.totalssr()));
    txt_winTotalDrawCard->SetText(fmt::format("{}次抽卡", role.totaldrawcardtime()));
    txt_wingGetFate->SetText("获得：" + FateText(fateCount) + "命运之砂");
    if (const auto picture = DataManager::DymanicProxy->GetGameoverIcon(type)) {
        winIcon->SetSprite(*picture);
        winIcon->SetNativeSize();
    }
    // The way out stays hidden until ShowWinContent has brought in the result, which the player
    // starts with btn_open.
    btn_toStartPanel->GetNode()->SetActive(false);
}

void GameOverPanel::ShowFailed(int32_t days) {
    const ProtoBuf::RoleData& role = RoleRecord();
    AudioManager::Instance().PlayOnshootAudio(AudioClipName::Fail, 1);
    deadContent->SetActive(true);
    // A failed run has no reveal to wait for, so the button is there from the start.
    btn_toStartPanel->GetNode()->SetActive(true);
    txt_toStartPanel->SetText("与世长辞");
    txt_reason->SetText(config ? config->reason.value_or("") : "");
    txt_liveDay->SetText(fmt::format("您已存活天数：{}天", days));
    txt_remainMNY->SetText(fmt::format("当前剩余点数：{}", role.money()));
    txt_totalSSR->SetText(fmt::format("SSR抽到总数：{}张", role.totalssr()));
    txt_totalDrawCard->SetText(fmt::format("累计抽卡次数：{}次", role.totaldrawcardtime()));
    txt_getFate->SetText("获得：" + FateText(fateCount) + "命运之砂");
    if (const auto picture = DataManager::DymanicProxy->GetGameoverIcon(type)) {
        deadIcon->SetSprite(*picture);
        deadIcon->SetNativeSize();
    }
    txt_dieContent->SetText(config ? config->content.value_or("") : "");
}

void GameOverPanel::AwardAchievements(int32_t days) const {
    const bool longRun = days >= LongRun;
    // Guards only the ending's own award; the statistics further down are judged for a run that
    // was given up too.
    if (isDieWayAdd) {
        // Ersi after 12 days earns nothing here, since its award needs a long run. Jiqi after 12
        // days earns 1044 and, being within 50 days, the speed achievement as well.
        if (const EndingAward* award = EndingAwardOf(type); award && (longRun || !award->longRunOnly)) {
            if (award->unlocksHardMode) Player().SetIsOverEsayGame(HardModeUnlocked);
            Award(award->achievement);
            if (type == GameOverType::Jiqi && days <= QuickRun) Award(CommonUtil::ToInt32(AchieveType::速通));
            if (award->passingChecks) PassAchievement();
        }
    }
    const ProtoBuf::RoleData& role = RoleRecord();
    eng::Log::Info("赌鬼次数{}", role.totalgambeltimes());
    eng::Log::Info("典狱长次数{}", role.totalbosstimes());
    eng::Log::Info("风雨无阻天数：{}", role.totalgoouttimes());
    // In a short run the counts of zero would come almost by themselves, so no statistic is
    // rewarded before day 30.
    if (!longRun) return;
    const struct {
        bool earned;
        AchieveType achievement;
    } statistics[] = {
        {role.totalswitchbigrewardtimes() >= 5, AchieveType::杰哥不要啦},
        {role.totalswitchbigrewardtimes() == 0, AchieveType::我是有底线的},
        {role.totalgambeltimes() == 0, AchieveType::坚决不赌},
        {role.totalgambeltimes() >= 5, AchieveType::我就不信了},
        {role.totalbosstimes() == 0, AchieveType::没有负债},
        {role.totalbosstimes() >= 5, AchieveType::信用透支},
        {role.totalgoouttimes() == 0, AchieveType::自力更生},
        {role.totalgoouttimes() == days, AchieveType::风雨无阻},
    };
    // The "never" and "five or more" rows of one count exclude each other, and a count from 1 to 4
    // earns neither. Rows on different counts can be earned together.
    for (const auto& [earned, achievement] : statistics)
        if (earned) Player().GetAchievement(achievement, true);
}

void GameOverPanel::PassAchievement() const {
    const RoleProxy& role = *DataManager::RoleProxy;
    // The four needs must stand at exactly 100; one at 99.5 is enough to miss the achievement.
    if (role.Food() == 100 && role.Water() == 100 && role.San() == 100 && role.Temperture() == 100)
        Award(CommonUtil::ToInt32(AchieveType::享受享受怎么了));
    // The achievement of the one kind used of each need's items.
    static const std::map<int32_t, std::map<int32_t, int32_t>> soleKind = {
        {CommonUtil::ToInt32(ItemType::Food), {{104, 1049}, {103, 1050}, {102, 1051}}},
        {CommonUtil::ToInt32(ItemType::Water), {{107, 1052}, {106, 1053}, {105, 1054}}},
        {CommonUtil::ToInt32(ItemType::San), {{108, 1055}, {109, 1056}, {110, 1057}}},
    };
    const auto used = UsedKindsByType();
    for (const auto& [itemType, achievements] : soleKind) {
        const auto kinds = used.find(itemType);
        // The recorded ids are distinct, so the size is the number of kinds used. Eating only 104
        // earns 1049, eating 104 and 103 earns nothing for food, and a type never used is skipped.
        // Each need is judged on its own, so one run can earn up to three of these.
        if (kinds == used.end() || kinds->second.size() != 1) continue;
        // A sole kind that the table does not list earns nothing.
        if (const auto found = achievements.find(kinds->second.front()); found != achievements.end()) Award(found->second);
    }
}

eng::Routine GameOverPanel::ShowWinContent() {
    co_await eng::WaitSeconds{1};
    winContent->SetActive(true);
    eng::Tweens::LocalMoveY(winContent, WinContentShownY, 1);
    // Holds the exit button back for one more second after the slide has started.
    co_await eng::WaitSeconds{1};
    btn_toStartPanel->GetNode()->SetActive(true);
}

// Shared by both halves' buttons. Nothing is granted here: the reward arrives later as an AdReward
// event in OnAdReward.
void GameOverPanel::WatchADToDoubleFate() { SDKManager::Instance().WatchRewardAD(ADRewardType::DoubleFate, std::nullopt, this); }

void GameOverPanel::OnAdReward(const eng::Args& args) {
    // The event also carries other reward types, which are passed over. The flag lets the bonus
    // through once per opening, even if the event comes again.
    if (SDKManager::Reward(args).type != ADRewardType::DoubleFate || isWatchAd) return;
    isWatchAd = true;
    (Passed() ? txt_wingGetFate : txt_getFate)->SetText("获得：" + FateText(3 * fateCount) + "命运之砂");
    // The text shows three times the fate while this call adds two: with fateCount 12 the label
    // reads "36.0" and 24 is added.
    Player().ChangeFate(2 * fateCount);
    btn_deadAd->GetNode()->SetActive(false);
    btn_winAd->GetNode()->SetActive(false);
}

void GameOverPanel::GameOver() {
    if (GameManager* game = GameManager::Instance()) game->GameOver();
    else eng::Log::Error("没有游戏管理器，主界面的窗口没有关闭");
    PanelManager& manager = PanelManager::Instance();
    // Fetched now and not at opening, so the start panel receives the record as it stands after
    // ClearData.
    ProtoBuf::RoleData* role = DataManager::Instance().saveData()->mutable_rolemodel()->mutable_role();
    manager.OpenPanel(EnumName(PoolType::StartPanel), manager.GetParentOfPanel(PanelType::MainPanel), true, eng::Args{role});
    // Repeats the figure the panel last showed, tripled if the advertisement was watched.
    const float shown = isWatchAd ? 3 * fateCount : fateCount;
    // The "fateInfo" key only displays its amount in EventHappenPanel, so the fate is not added a
    // second time.
    manager.OpenEventHappenPanel(FateNote, "fateInfo:" + FateText(shown), std::nullopt);
    Closed();
}

void GameOverPanel::OnCloseIng() {
    PanelBase::OnCloseIng();
    deadContent->SetActive(false);
    passContent->SetActive(false);
    btn_toStartPanel->GetNode()->SetActive(false);
    // The slide has to be stopped before the position is reset, or a running tween would go on
    // moving the node.
    eng::Tweens::Kill(winContent);
    winContent->SetActive(false);
    eng::Vec3 position = winContent->Transform().LocalPosition();
    // Only the height is put back, so that the next reveal starts from the hidden position again.
    position.y = WinContentHiddenY;
    winContent->Transform().SetLocalPosition(position);
    btn_open->SetInteractable(true);
    EventCenter::RemoveListener(EventDef::AdReward, EventCenter::Handler::Bind(this, &GameOverPanel::OnAdReward));
    // OnAdReward hid both buttons, so both return here whichever half was shown.
    btn_deadAd->GetNode()->SetActive(true);
    btn_winAd->GetNode()->SetActive(true);
}

void GameOverPanel::BindFields(TemplateBinder& binder) {
    PanelBase::BindFields(binder);
    // The widgets of both halves are bound whatever the ending, since OnCloseIng and OnAdReward
    // touch both.
    deadContent = binder.RequiredNode("deadContent");
    txt_reason = binder.Required<eng::Text>("txt_reason");
    txt_liveDay = binder.Required<eng::Text>("txt_liveDay");
    txt_remainMNY = binder.Required<eng::Text>("txt_remainMNY");
    txt_totalSSR = binder.Required<eng::Text>("txt_totalSSR");
    txt_totalDrawCard = binder.Required<eng::Text>("txt_totalDrawCard");
    txt_getFate = binder.Required<eng::Text>("txt_getFate");
    txt_dieContent = binder.Required<eng::Text>("txt_dieContent");
    deadIcon = binder.Required<eng::Image>("deadIcon");
    btn_deadAd = binder.Required<eng::Button>("btn_deadAd");
    passContent = binder.RequiredNode("passContent");
    winContent = binder.RequiredNode("winContent");
    txt_winReason = binder.Required<eng::Text>("txt_winReason");
    txt_winContent = binder.Required<eng::Text>("txt_winContent");
    txt_winLiveDay = binder.Required<eng::Text>("txt_winLiveDay");
    txt_winTotalSSR = binder.Required<eng::Text>("txt_winTotalSSR");
    txt_winTotalDrawCard = binder.Required<eng::Text>("txt_winTotalDrawCard");
    txt_wingGetFate = binder.Required<eng::Text>("txt_wingGetFate");
    winIcon = binder.Required<eng::Image>("winIcon");
    btn_winAd = binder.Required<eng::Button>("btn_winAd");
    fateRectContent = binder.RequiredNode("fateRectContent");
    btn_open = binder.Required<eng::Button>("btn_open");
    btn_toStartPanel = binder.Required<eng::Button>("btn_toStartPanel");
    txt_toStartPanel = binder.Required<eng::Text>("txt_toStartPanel");
}
