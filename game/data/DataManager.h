#pragma once
#include "engine/core/Future.h"
#include "game/data/SaveFile.h"
#include "game/data/setting/AchieveSetting.h"
#include "game/data/setting/CrimeSetting.h"
#include "game/data/setting/DialogueSetting.h"
#include "game/data/setting/EventSetting.h"
#include "game/data/setting/GameModelSetting.h"
#include "game/data/setting/GameOverSetting.h"
#include "game/data/setting/GameStyleDesInfoSetting.h"
#include "game/data/setting/GuideSetting.h"
#include "game/data/setting/HaxSetting.h"
#include "game/data/setting/ItemSetting.h"
#include "game/data/setting/ItemTreeSetting.h"
#include "game/data/setting/JobSetting.h"
#include "game/data/setting/MarketPlotSetting.h"
#include "game/data/setting/NewsSetting.h"
#include "game/data/setting/NpcCharacterSetting.h"
#include "game/data/setting/NpcShotSetting.h"
#include "game/data/setting/OrderItemProbaSetting.h"
#include "game/data/setting/OrderStarProbaSetting.h"
#include "game/data/setting/PlotSetting.h"
#include "game/data/setting/RoleHiddenValueSetting.h"
#include "game/data/setting/RoleStatusSetting.h"
#include "game/data/setting/SpecialEventSetting.h"
#include "game/data/setting/SwitchNPCSetting.h"
#include "game/data/setting/TalentSetting.h"
#include "game/data/setting/ThiefProbaSetting.h"
#include "game/data/setting/TipsSetting.h"
#include "game/data/setting/WeatherSetting.h"
#include "game/data/setting/WorkingEventSetting.h"
#include "game/data/setting/WorldHiddenValueSetting.h"
#include "game/framework/MarketTalkGroup.h"
#include "game/framework/StatusClassis.h"
#include "game/framework/SingletonClass.h"
#include "game/framework/WorldHiddenValue.h"
#include "proto/SaveData.pb.h"

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <tuple>
#include <unordered_map>
#include <vector>

class CloudObject;
struct CloudReply;
class OnlineRecord;
class DymanicProxy;
struct NewDayInfo;
namespace eng {
class HttpClient;
struct HttpCall;
class Routine;
}  // namespace eng
class PlayerProxy;
class RoleProxy;
class WorldProxy;

// Rows of one table by id; each points into the table's list.
template <class T>
using SettingDic = std::unordered_map<int32_t, const T*>;

// The data hub: the configuration tables, read once per process, the installed saved game with
// the model objects built over it, and the queries over whole tables.
class DataManager : public SingletonClass<DataManager> {
public:
    // The dictionaries point into the lists: the hub can be moved (a fresh one moved in) but not copied.
    DataManager() = default;
    DataManager(const DataManager&) = delete;
    DataManager& operator=(const DataManager&) = delete;
    DataManager(DataManager&&) = default;
    DataManager& operator=(DataManager&&) = default;

    // ---- Configuration tables: each as a list in file order and as a dictionary by id.
    // The row classes of the loaded tables, in load order.
    using LoadedRows = std::tuple<HaxSetting, SpecialEventSetting, WorkingEventSetting, GameModelSetting, CrimeSetting, GameStyleDesInfoSetting, OrderItemProbaSetting, OrderStarProbaSetting, AchieveSetting, GameOverSetting, TipsSetting, TalentSetting, GuideSetting, DialogueSetting, NewsSetting, ItemTreeSetting, JobSetting, EventSetting, SwitchNPCSetting, MarketPlotSetting, PlotSetting, WorldHiddenValueSetting, RoleHiddenValueSetting, WeatherSetting, ThiefProbaSetting, NpcCharacterSetting, RoleStatusSetting, ItemSetting, NpcShotSetting>;

    std::vector<HaxSetting> haxList;
    SettingDic<HaxSetting> haxDic;
    std::vector<SpecialEventSetting> specialEvtList;
    SettingDic<SpecialEventSetting> specialEvtDic;
    std::vector<WorkingEventSetting> workingEvtList;
    SettingDic<WorkingEventSetting> workingEvtDic;
    std::vector<GameModelSetting> gameModelList;
    SettingDic<GameModelSetting> gameModelDic;
    std::vector<CrimeSetting> crimeList;
    SettingDic<CrimeSetting> crimeDic;
    std::vector<GameStyleDesInfoSetting> gameStyleDesInfoList;
    SettingDic<GameStyleDesInfoSetting> gameStyleDesInfoDic;
    std::vector<OrderItemProbaSetting> orderItemProbaList;
    SettingDic<OrderItemProbaSetting> orderItemProbaDic;
    std::vector<OrderStarProbaSetting> orderStarProbaList;
    SettingDic<OrderStarProbaSetting> orderStarProbaDic;
    std::vector<AchieveSetting> achieveList;
    SettingDic<AchieveSetting> achieveDic;
    std::vector<GameOverSetting> gamoverList;
    SettingDic<GameOverSetting> gamoverDic;
    std::vector<TipsSetting> tipsList;
    SettingDic<TipsSetting> tipsDic;
    std::vector<TalentSetting> talentList;
    SettingDic<TalentSetting> talentDic;
    std::vector<GuideSetting> guideList;
    SettingDic<GuideSetting> guideDic;
    std::vector<DialogueSetting> dialogueList;
    SettingDic<DialogueSetting> dialogueDic;
    std::vector<NewsSetting> newsList;
    SettingDic<NewsSetting> newsDic;
    std::vector<ItemTreeSetting> itemTreeList;
    SettingDic<ItemTreeSetting> itemTreeDic;
    std::vector<JobSetting> jobList;
    SettingDic<JobSetting> jobDic;
    std::vector<EventSetting> eventSettingList;
    SettingDic<EventSetting> eventSettingDic;
    std::vector<SwitchNPCSetting> switchNPCList;
    SettingDic<SwitchNPCSetting> switchNPCDic;
    std::vector<MarketPlotSetting> marketPlotList;
    SettingDic<MarketPlotSetting> marketPlotDic;
    std::vector<PlotSetting> npcPlotList;
    SettingDic<PlotSetting> npcPlotDic;
    std::vector<WorldHiddenValueSetting> worldHiddenValueList;
    SettingDic<WorldHiddenValueSetting> worldHiddenValueDic;
    std::vector<RoleHiddenValueSetting> roleHiddenValueList;
    SettingDic<RoleHiddenValueSetting> roleHiddenValueDic;
    std::vector<WeatherSetting> weatherList;
    SettingDic<WeatherSetting> weatherDic;
    std::vector<ThiefProbaSetting> thiefProbaList;
    SettingDic<ThiefProbaSetting> thiefProbaDic;
    std::vector<NpcCharacterSetting> npcList;
    SettingDic<NpcCharacterSetting> npcDic;
    std::vector<RoleStatusSetting> roleStatusList;
    SettingDic<RoleStatusSetting> roleStatusDic;
    std::vector<ItemSetting> itemList;
    SettingDic<ItemSetting> itemDic;
    std::vector<NpcShotSetting> npcShotList;
    SettingDic<NpcShotSetting> npcShotDic;

    // The role statuses grouped by class, in table order.
    std::map<StatusClassis, std::vector<const RoleStatusSetting*>> StatusWithClassiDic;

    // Loads the tables and the saved game; does nothing once a save is installed.
    bool InitialData();
    void RoleStatusListInitial();

    // The row of table T with that id, or null (logged). A row class without a table does not compile.
    template <class T>
    static const T* ReturnSettingByid(int32_t settingid);

    // ---- The saved game.
    // The model objects over the installed save, rebuilt at every installation.
    static std::unique_ptr<::DymanicProxy> DymanicProxy;
    static std::unique_ptr<::WorldProxy> WorldProxy;
    static std::unique_ptr<::RoleProxy> RoleProxy;
    static std::unique_ptr<::PlayerProxy> PlayerProxy;
    // Drops the model objects and the installed save and tables, as at the program's start
    // (tools, benchmarks and tests that start over). The model objects go first: they point into the save.
    static void Reset();

    // The installed save; null until start-up loads or creates it.
    ProtoBuf::SaveData* saveData() const { return saveData_.get(); }
    // Installs a save: stores it, builds the four model objects over it, in order, and installs
    // the framework's view of the save and tables (SaveDataSource).
    void SetSaveData(std::unique_ptr<ProtoBuf::SaveData> message);

    // Reads the save file (or its backup) and installs it, or installs a new save. The result
    // says whether the player must be told that a save could not be read.
    SaveLoadStatus LoadSaveData();
    // How the last LoadSaveData went.
    SaveLoadStatus SaveLoadReport() const { return saveLoadReport_; }
    // Asks for the installed save to be written. Requests coalesce: the whole save is written
    // once, atomically, at the end of the frame, however many requests the frame made; with no
    // engine running there are no frames and the request writes at once. False when nothing is
    // installed (or, at once, when the write failed; logged).
    bool SaveData();
    // Writes the installed save now, whatever was asked before: pause, quit, the end of a run,
    // and tests and tools that need the file. False when nothing is installed or the write failed
    // (logged); a failed write leaves the previous file whole.
    bool FlushSaveData();
    // Where the writes go: the save file, unless a writer is set (a tool or a benchmark that
    // keeps its saves in memory); an empty writer puts the file back. The writer answers whether
    // the write succeeded, and is counted and logged as a file write is.
    using SaveWriter = std::function<bool(const ProtoBuf::SaveData&)>;
    void SetSaveWriter(SaveWriter writer) { saveWriter_ = std::move(writer); }
    // Whether a request waits for the end of the frame.
    bool SavePending() const { return savePending_; }
    // Saves asked for and writes made since the hub was made (a write that failed counts too).
    uint64_t SaveRequestCount() const { return saveRequests_; }
    uint64_t SaveWriteCount() const { return saveWrites_; }

    // The records of the installed save; null when there is none.
    static ProtoBuf::PlayerModel* GetPlayerModel();
    static ProtoBuf::RoleModel* GetRoleModel();
    static ProtoBuf::WorldModel* GetWorldModel();

    // ---- New saves, migration of older saves, and the records of a run.
    // Completes a new save: the player record with its defaults (when absent) and the progress
    // records of every tutorial step and dialogue, then a fresh world and role when absent. Not
    // written here: the new save reaches the file with the next save.
    void CheckSaves();
    void CheckPlayerModel();
    void CheckWorldModel();
    void CheckRoleModel();
    // Brings a loaded save up to date (the world, then the player) and writes it back, even when
    // nothing changed.
    void UpdateSaves();
    // A save of a build older than the weather scale: its temperature offset is worked out anew
    // from the configured start value for the save's day count. Later saves are left alone.
    void UpdateWorldModel();
    // Appends, in table order, a fresh record for every tutorial step, dialogue, achievement and
    // job of the tables that the save has none of; records of rows no longer in the tables stay.
    // A save older than the hard-mode flag gets it: locked, or unlocked when it holds a record of
    // an ending achievement (1043 to 1048), whatever that record's state.
    void UpdatePlayerModel();
    // A fresh world record replaces the current one. With the daily pass bought, its influence is
    // reversed, as every run's start applies it again. Pointers into the old record are invalid.
    void CreatNewWorldData();
    // A fresh role record replaces the current one, with the run's reward ladder built from
    // SettingConstant::NewMousePanelDic: one rung per grade, its R and SR gifts drawn now.
    void CreatNewRoleData();
    // After a draw raised the run's drawn cards: the graded reward ladder's grades now reached
    // get their gifts ready (MouseLadder::CheckRewardStatus). No save; the next one carries it.
    void CheckMouseRewardStatus();
    // Clears the counted-this-run mark of every achievement.
    void ClearPlayerData();
    // The application's version, kept in a new save and compared by the start menu.
    static std::string_view ApplicationVersion();

    // ---- Queries over whole tables and the weighted picks. A pick that reaches nothing gives
    // the neutral result: no text, no row, no entry, 0.
    std::optional<std::string> ReturnTodayCrimeTips() const;
    std::optional<std::string> ReturnTipsContent() const;
    const RoleStatusSetting* ReturnStatusByStatusName(std::string_view statusName) const;
    std::vector<const MarketPlotSetting*> ReturnMarketPlotByTalkGroup(MarketTalkGroup talkGroup) const;
    std::vector<const ItemSetting*> ReturnSpecialListByScore(std::string_view type) const;
    const SwitchNPCSetting* ReturnSwitchNPCBySwitchScore(float score) const;
    std::optional<ProtoBuf::NewsData> ReturnTopNews() const;
    std::vector<ProtoBuf::NewsData> ReturnNews(int32_t count) const;
    // The current worth of the item model with that id; 0 when there is none.
    float ReturnSwitchItemScoreById(int32_t id) const;
    // For every item model worth at most `score`, in item order, a new row carrying only its id
    // and its current exchange and theft weights (as text); its other fields are absent.
    std::vector<ItemSetting> ReturnAvailableListByScore(float score) const;
    std::vector<const NewsSetting*> ReturnThisItemNews(int32_t itemId) const;
    // A story as the paper keeps it: the row's id and kind.
    static ProtoBuf::NewsData NewsOf(const NewsSetting& row);
    float ReturnThiefValue(bool isAD) const;

    // ---- The online configuration record and the recommended games (the cloud store).
    // Which record gave the online settings: none (every setting kept), the server's, the one
    // kept from the server's last answer, or the one that ships with the game.
    enum class OnlineRecordSource { None, Server, LastGood, Shipped };
    // Fetches the online record from the cloud store, writes the settings it carries and keeps it
    // as the last good record. With no server configured, no answer within the time-out or an
    // answer that is refused (a status other than 200, a record that does not parse or lacks a
    // key), the last good record is applied, else the shipped one; a refused record changes no
    // setting. It never fails, so start-up always goes on. The future (await it from a routine)
    // is true once a record's settings are written, false when no record could be read at all
    // (the settings keep what they had); OnlineRecordFrom then tells which record it was. The
    // fetch runs on the frame dispatcher's object, so it outlives the screen that asked.
    eng::Future<bool> OnlineInfoInitialAsync();
    static OnlineRecordSource OnlineRecordFrom() { return onlineRecordFrom_; }
    // Every "Recommend" object of the store, in the order the store gives them, into `reply`.
    static eng::Routine GetRecommendDataAsync(CloudReply* reply);
    // Fetches the pictures of the recommended games, one game after another, then rebuilds the
    // link screen's pictures (DymanicProxy::LinkPanelUIInitial). A game is skipped when both its
    // pictures are there already or its offer is completed (alreadyShareGameId); one whose id
    // is not a positive whole number is refused. Its two pictures download at once; a game whose
    // two pictures are then both there joins shareGameTapTapId (written with the next save).
    // Only one run at a time: a start while one runs does nothing. A failed query ends it with
    // "查询失败: " and leaves the link screen's pictures as they were.
    static eng::Routine RecommendInitialAsync();
    // Starts one picture's download into the writable folder as `fileName`: http or https only,
    // within a size cap and a time-out; only a 200 answer that decodes as a picture of sensible
    // size replaces the file, through a temporary file, and a refused or partial one leaves an
    // existing file as it was. Failures are logged with "推荐游戏素材下载失败: ".
    static eng::HttpCall DownloadTapTapShareGameInfo(eng::HttpClient& client, const std::string& fileUrl,
                                                     const std::string& fileName);
    // Deletes a recommended game's two downloaded pictures (icon and main), each if it exists.
    static void DeletTapTapShareGameInfo(int32_t shareGameId);
    // The picture files of a recommended game, in the writable folder.
    static std::string ShareGameIconFile(int32_t shareGameId);
    static std::string ShareGameMainFile(int32_t shareGameId);

    // ---- The night and the morning, and the start and end of a run.
    // Puts the run's lasting influences into the rule engine, in this order (the influence
    // operators need not commute): the current weather's (as weather), each entry of the mode's,
    // the job's first levels, the talents', the card upgrades' (each as often as its level; a
    // level above the upgrade's top is lowered to it in the record), the held statuses', the
    // daily pass's, the held blessings'. Run when a save with a run in progress is loaded and at
    // the start of a run. With isInitial false (no run in progress) it logs and does nothing.
    void InfluenceInitial(bool isInitial);
    // The night: the needs judged, the day's values reset, today's work-event offers dropped;
    // then either a revival (a need would not last the night and a revival is left: every need
    // at its base line) or the night's costs; the health bonus; the statuses' countdown; unless
    // the role revived, the four night statuses drawn; a save. `info` receives the night's need
    // changes. True when the run has ended, by a cost, by the health bonus or before the night:
    // the night stops there and the caller stops the day.
    bool Sleep(NewDayInfo& info);
    // Whether a need would reach 0 from tonight's costs alone (the health bonus not counted).
    bool CheckIsWillDie() const;
    // Tonight's change of food, water, sanity and temperature, in that order (sleep adds to
    // sanity only while the role sleeps); a need at or below minus its cost would not last
    // the night.
    std::array<float, 4> NightCosts() const;
    // The morning: the Monday re-deal when it is in force, the day's money (interest and income,
    // plus the blessings' end rewards in money) and fate, the new visible statuses and the crime
    // tip into `info`, then the morning report opens with it. Pays nothing and saves nothing:
    // the report pays. Does nothing once the run has ended.
    void NewDay(NewDayInfo& info);
    // The Monday re-deal: every SR, R and A card of the bag becomes a random card of its class's
    // list; other cards stay. Saves.
    void Pandora();
    // `value` days in the dark room: needs at 10 with fever and insomnia, the world cools, the
    // curtain is asked for (MaskPanelUseToConfinement with the callback that, once the screen is
    // covered, announces the warden's favour change, switches the weather and opens the morning
    // report), the warden's favour drops by `value` when the role refused him (`isRot`), the
    // calendar jumps and the characters' presence is rolled.
    void Confinement(int32_t value, bool isRot);
    // Starts a run: the run-ended latch cleared; a run in progress is replaced by fresh records
    // ("清空数据") and the rule engine put back to the tables; the mode, the player's level of
    // the job, the talents (good ones, then bad ones) and the owned card upgrades; the lasting
    // influences; the world's and the role's start values; blessings emptied; saved.
    void NewGame(int32_t jobId, const std::vector<int32_t>& curTalentList, int32_t gameModel);
    // Ends a run: the role is new again, the held blessings' and the weather's influences are
    // reversed, fresh role and world records replace the old, the run's achievement marks clear,
    // the rule engine is back to the tables, and the save is written at once. The player's
    // progress stays. The run-ended latch stays set (it is set here if nothing set it) until the
    // next run starts, so nothing of the ended run reaches the fresh records.
    void ClearData();
    // The world of a new run: day 1, a Wednesday, sun, the five characters and fourteen passers
    // with their first presence, the fate costs, the week's price tracks and orders.
    void InitialWorldData();
    // The role's start values from the rule engine's hidden values (after the run's influences).
    void InitialRoleData();
    // Reverses the influences of the blessings held in the ending run, when the run had blessings.
    void ClearHaxInfluence();

    // ---- The run-ended latch. Set when a run's end is decided (a need or a beating at 0, an
    // ending of the end-of-run check); cleared only by NewGame. While it is set the rule
    // operations on the run do nothing, so what a caller does after the end (the rest of a card's
    // effects, the rest of a night) never lands in the next run's fresh records, and no second
    // game-over screen opens. Ending and starting a run themselves are not blocked.
    bool IsRunEnded() const { return runEnded_; }
    // Sets the latch; true only for the call that ended the run (the one that opens its ending).
    bool EndRun(std::string_view cause);
    void ClearRunEnded();
    // True while the latch is set; each refused operation is logged once per ended run.
    bool RefusedAfterRunEnd(std::string_view operation);

private:
    template <class T>
    struct TableSlot {
        std::vector<T> DataManager::*list;
        SettingDic<T> DataManager::*dic;
    };

    // The loaded tables, in load order.
    static constexpr auto Tables() {
        return std::tuple{
            TableSlot<HaxSetting>{&DataManager::haxList, &DataManager::haxDic},
            TableSlot<SpecialEventSetting>{&DataManager::specialEvtList, &DataManager::specialEvtDic},
            TableSlot<WorkingEventSetting>{&DataManager::workingEvtList, &DataManager::workingEvtDic},
            TableSlot<GameModelSetting>{&DataManager::gameModelList, &DataManager::gameModelDic},
            TableSlot<CrimeSetting>{&DataManager::crimeList, &DataManager::crimeDic},
            TableSlot<GameStyleDesInfoSetting>{&DataManager::gameStyleDesInfoList, &DataManager::gameStyleDesInfoDic},
            TableSlot<OrderItemProbaSetting>{&DataManager::orderItemProbaList, &DataManager::orderItemProbaDic},
            TableSlot<OrderStarProbaSetting>{&DataManager::orderStarProbaList, &DataManager::orderStarProbaDic},
            TableSlot<AchieveSetting>{&DataManager::achieveList, &DataManager::achieveDic},
            TableSlot<GameOverSetting>{&DataManager::gamoverList, &DataManager::gamoverDic},
            TableSlot<TipsSetting>{&DataManager::tipsList, &DataManager::tipsDic},
            TableSlot<TalentSetting>{&DataManager::talentList, &DataManager::talentDic},
            TableSlot<GuideSetting>{&DataManager::guideList, &DataManager::guideDic},
            TableSlot<DialogueSetting>{&DataManager::dialogueList, &DataManager::dialogueDic},
            TableSlot<NewsSetting>{&DataManager::newsList, &DataManager::newsDic},
            TableSlot<ItemTreeSetting>{&DataManager::itemTreeList, &DataManager::itemTreeDic},
            TableSlot<JobSetting>{&DataManager::jobList, &DataManager::jobDic},
            TableSlot<EventSetting>{&DataManager::eventSettingList, &DataManager::eventSettingDic},
            TableSlot<SwitchNPCSetting>{&DataManager::switchNPCList, &DataManager::switchNPCDic},
            TableSlot<MarketPlotSetting>{&DataManager::marketPlotList, &DataManager::marketPlotDic},
            TableSlot<PlotSetting>{&DataManager::npcPlotList, &DataManager::npcPlotDic},
            TableSlot<WorldHiddenValueSetting>{&DataManager::worldHiddenValueList, &DataManager::worldHiddenValueDic},
            TableSlot<RoleHiddenValueSetting>{&DataManager::roleHiddenValueList, &DataManager::roleHiddenValueDic},
            TableSlot<WeatherSetting>{&DataManager::weatherList, &DataManager::weatherDic},
            TableSlot<ThiefProbaSetting>{&DataManager::thiefProbaList, &DataManager::thiefProbaDic},
            TableSlot<NpcCharacterSetting>{&DataManager::npcList, &DataManager::npcDic},
            TableSlot<RoleStatusSetting>{&DataManager::roleStatusList, &DataManager::roleStatusDic},
            TableSlot<ItemSetting>{&DataManager::itemList, &DataManager::itemDic},
            TableSlot<NpcShotSetting>{&DataManager::npcShotList, &DataManager::npcShotDic}};
    }

    template <class... T>
    static constexpr bool InLoadOrder(std::tuple<TableSlot<T>...>) {
        return std::is_same_v<std::tuple<T...>, LoadedRows>;
    }

    template <class T>
    static constexpr bool HasTable() {
        return std::apply([](auto... slot) { return (std::is_same_v<decltype(slot), TableSlot<T>> || ...); }, Tables());
    }

    // Loads table T into its list and indexes it into its dictionary.
    template <class T>
    void LoadExcelForJson(std::vector<T>& list, SettingDic<T>& dic);
    // Reads and parses table T's file; nothing when the file is missing or unreadable.
    template <class T>
    std::optional<std::vector<T>> LoadListDataWithJson();
    static void LogMissingId(std::string_view table, int32_t settingid);
    static std::filesystem::path SavePath();
    // False, with one error line naming the operation, when no save is installed.
    bool HasSave(std::string_view operation) const;
    void AddMissingGuideRecords();
    void AddMissingDialogueRecords();
    const ProtoBuf::WorldModel& World() const;
    float WorldHiddenValueOrZero(WorldHiddenValue key) const;

    // The blessings whose countdown ended pay their end rewards: statuses are given, the money
    // is returned for the morning's sum. Each then counts as paid.
    int64_t PayBlessingEndRewards();
    // What the confinement's curtain runs once it covers the screen.
    void ConfinementCovered(int32_t value, bool isRot);

    static eng::Routine FetchOnlineRecord(eng::Promise<bool> applied);
    static inline OnlineRecordSource onlineRecordFrom_ = OnlineRecordSource::None;
    // The last good record, else the shipped one; `from` learns which.
    static std::optional<OnlineRecord> KeptOnlineRecord(OnlineRecordSource* from);
    // One recommended game's pictures (see RecommendInitialAsync).
    static eng::Routine FetchShareGamePictures(eng::HttpClient& client, const CloudObject& game);
    static inline bool recommendRunning_ = false;

    // Runs the frame's pending save once, at the end of the current frame.
    void ScheduleFrameSave();
    void WritePendingSave();

    std::unique_ptr<ProtoBuf::SaveData> saveData_;
    SaveWriter saveWriter_;
    SaveLoadStatus saveLoadReport_ = SaveLoadStatus::NoSave;
    bool savePending_ = false;
    uint64_t saveRequests_ = 0;
    uint64_t saveWrites_ = 0;
    std::weak_ptr<uint64_t> frameSave_;  // the id of the scheduled end-of-frame hook
    bool runEnded_ = false;
    std::set<std::string, std::less<>> refusedAfterEnd_;
};

// Defined after the class: it uses Tables(), whose return type is deduced from its body.
template <class T>
const T* DataManager::ReturnSettingByid(int32_t settingid) {
    static_assert(HasTable<T>(), "no configuration table is loaded for this row class");
    const SettingDic<T>& dic = Instance().*(std::get<TableSlot<T>>(Tables()).dic);
    if (const auto found = dic.find(settingid); found != dic.end()) return found->second;
    LogMissingId(T::TableName, settingid);
    return nullptr;
}
