/*
 * Loads the configuration tables, owns the saved game and drives a run from its start through
 * nights and mornings to its end. The tables come first, because creating or migrating a save and
 * applying its influences read their rows. SetSaveData then builds the four static model objects
 * over the save message, so message and objects are replaced together. A run lives both in the
 * message and in the rule engine, DymanicProxy, so influences are reversed before the records that
 * name them are cleared. Save requests are gathered into one write at the end of the frame. Online
 * data and pictures arrive through routines that run apart from this.
 */
#include "game/data/DataManager.h"

#include "engine/assets/SpriteDecoder.h"
#include "engine/core/Engine.h"
#include "engine/core/Routine.h"
#include "engine/net/HttpClient.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/framework/CommonUtil.h"
#include "game/framework/PathConstant.h"
#include "game/data/CloudStore.h"
#include "game/data/GameRandom.h"
#include "game/data/OnlineRecord.h"
#include "game/data/TableReader.h"
#include "game/data/SaveDataSource.h"
#include "game/data/WeightedPick.h"
#include "game/framework/GameDataSource.h"
#include "game/framework/SettingConstant.h"
#include "game/framework/EventCenter.h"
#include "game/framework/GameUpdateMgr.h"
#include "game/framework/ItemDragLock.h"
#include "game/framework/NPCType.h"
#include "game/framework/PanelManager.h"
#include "game/framework/PoolType.h"
#include "game/model/GrammarText.h"
#include "game/model/MouseLadder.h"
#include "game/model/DymanicProxy.h"
#include "game/model/NewDayInfo.h"
#include "game/model/NpcProxy.h"
#include "game/model/PlayerProxy.h"
#include "game/model/RoleProxy.h"
#include "game/model/WorldProxy.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <filesystem>

namespace fs = std::filesystem;

// The four model objects are static, so they live outside the instance: null until SetSaveData has
// run and null again after Reset. Code that can run without a save has to test them first.
std::unique_ptr<DymanicProxy> DataManager::DymanicProxy;
std::unique_ptr<WorldProxy> DataManager::WorldProxy;
std::unique_ptr<RoleProxy> DataManager::RoleProxy;
std::unique_ptr<PlayerProxy> DataManager::PlayerProxy;

namespace {

fs::path PersistentFolder() { return eng::Application::PersistentDataPath(); }

// The recommended games' class in the cloud store, and the limits of one picture's download.
constexpr const char* kRecommendClass = "Recommend";
constexpr std::chrono::milliseconds kShareDownloadConnectTimeout{5'000};
constexpr std::chrono::milliseconds kShareDownloadTimeout{20'000};
constexpr std::size_t kSharePictureMaxBytes = 4 * 1024 * 1024;
constexpr int kSharePictureMaxSide = 2048;

// The error_code overloads turn a missing folder or an unreadable path into "not there" instead of
// an exception. With one picture of the two on disk the answer is false, and both are fetched
// again.
bool BothSharePicturesThere(int32_t id) {
    std::error_code ec;
    return fs::is_regular_file(PersistentFolder() / DataManager::ShareGameIconFile(id), ec) &&
           fs::is_regular_file(PersistentFolder() / DataManager::ShareGameMainFile(id), ec);
}

// A recommended game's id: the whole text of "taptapGameId" as an integer above 0; else
// nullopt, logged.
std::optional<int32_t> ShareGameIdOf(const CloudObject& game) {
    // Text gives a JSON number as its digits, so 42 and "42" both read as 42. "42a" fails because
    // end stops before the text does, "0" and "-3" fail on the sign test, and a number beyond 32
    // bits fails with an error code.
    const std::string text = game.Text("taptapGameId").value_or("");
    int32_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size() && value > 0) return value;
    eng::Log::Error("推荐游戏的编号无效：{}", text.empty() ? std::string("（没有编号）") : text.substr(0, 32));
    return std::nullopt;
}

// The row of a uniform pick over a table, or null for an empty table.
template <class T>
const T* UniformRow(const std::vector<T>& list) {
    // The size is passed as the upper bound, which relies on Range leaving that bound out: 5 rows
    // give an index from 0 to 4. The returned pointer leads into the table and lasts as long as
    // the list is not reloaded.
    if (list.empty()) return nullptr;
    return &list[static_cast<size_t>(GameRandom::Range(0, static_cast<int32_t>(list.size())))];
}

template <class T>
std::vector<float> Weights(const std::vector<const T*>& rows) {
    // weights[i] belongs to rows[i]. The callers use a picked position as an index into their
    // rows, so no row may be skipped here, even one with an empty chance.
    std::vector<float> weights;
    weights.reserve(rows.size());
    for (const T* row : rows) weights.push_back(CommonUtil::ToFloat(row->proba));
    return weights;
}

float Total(const std::vector<float>& weights) {
    float total = 0.f;
    for (float weight : weights) total += weight;
    return total;
}

bool Contains(const google::protobuf::RepeatedField<int32_t>& list, int32_t value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

}  // namespace

// ---- Configuration tables

bool DataManager::InitialData() {
    static_assert(InLoadOrder(Tables()), "LoadedRows names the loaded tables in load order");
    // A second call does nothing while a save is installed. Reloading would replace the lists that
    // the dictionaries point into.
    if (saveData_) return true;
    // The fold over the comma operator loads the tables one by one, from left to right, in the
    // order of Tables().
    std::apply([this](auto... slot) { (LoadExcelForJson(this->*slot.list, this->*slot.dic), ...); }, Tables());
    RoleStatusListInitial();
    if (LoadSaveData() == SaveLoadStatus::Unreadable) return false;
    // The rule engine is not saved, so a run found in the save has its influences applied again
    // here, after the migration that needs the plain configured values. A save whose role is still
    // new gets none yet; NewGame applies them when the run starts.
    InfluenceInitial(!RoleProxy->isNewRoleData());
    eng::Log::Info("数据初始化完成");
    return true;
}

template <class T>
void DataManager::LoadExcelForJson(std::vector<T>& list, SettingDic<T>& dic) {
    // A table that cannot be read becomes an empty list and loading goes on. The dictionary is
    // filled after the list is complete, because it holds addresses of the list's rows; adding a
    // row later could move them and leave those addresses dangling.
    list = LoadListDataWithJson<T>().value_or(std::vector<T>{});
    dic.clear();
    for (const T& row : list) {
        const std::optional<int32_t> id = TableReader::ParseId(row.id);
        // A row without an integer id stays in the list but cannot be looked up.
        if (!id) {
            eng::Log::Error("该ID无法转换为int，表名为：{}", T::TableName);
            continue;
        }
        dic.try_emplace(*id, &row);  // the first row with an id wins
    }
}

template <class T>
std::optional<std::vector<T>> DataManager::LoadListDataWithJson() {
    const fs::path path = PersistentFolder() / "res" / "DataTable" / (std::string(T::TableName) + ".json");
    const std::optional<std::string> text = TableReader::ReadFile(path, T::TableName);
    if (!text) return std::nullopt;
    return TableReader::ReadRows<T>(*text);
}

void DataManager::RoleStatusListInitial() {
    // The groups are appended to, so without this clearing a second call would list every status
    // twice. They hold pointers into roleStatusList and must be built after that table is loaded.
    StatusWithClassiDic.clear();
    for (const RoleStatusSetting& row : roleStatusList)
        StatusWithClassiDic[static_cast<StatusClassis>(CommonUtil::ToInt32(row.classi))].push_back(&row);
}

void DataManager::LogMissingId(std::string_view table, int32_t settingid) {
    eng::Log::Error("{}配置表不存在id：{}", table, settingid);
}

// ---- The saved game

void DataManager::Reset() {
    // The model objects are built over the save message, so they are destroyed, in the reverse
    // order of their creation, before the assignment that frees the message.
    PlayerProxy.reset();
    RoleProxy.reset();
    WorldProxy.reset();
    DymanicProxy.reset();
    Instance() = DataManager{};
}

void DataManager::SetSaveData(std::unique_ptr<ProtoBuf::SaveData> message) {
    // The previous save outlives the model objects built over it.
    const std::unique_ptr<ProtoBuf::SaveData> previous = std::move(saveData_);
    saveData_ = std::move(message);
    // The leading :: names the class, since inside DataManager the plain name means the static
    // member.
    DymanicProxy = std::make_unique<::DymanicProxy>(*saveData_);
    WorldProxy = std::make_unique<::WorldProxy>(*saveData_);
    RoleProxy = std::make_unique<::RoleProxy>(*saveData_);
    PlayerProxy = std::make_unique<::PlayerProxy>(*saveData_);
    GameDataSource::Install(std::make_unique<SaveDataSource>());
}

// Ends in one of three ways: an unreadable file stops the start with nothing installed, a loaded
// save is installed and migrated, and anything else gets a new save built by CheckSaves. The
// migration asks for a write at its end; building a new save does not, so that one reaches the
// disk with a later request.
SaveLoadStatus DataManager::LoadSaveData() {
    SaveLoadResult loaded = SaveFile(SavePath()).Load();
    saveLoadReport_ = loaded.status;
    if (loaded.status == SaveLoadStatus::Unreadable) {
        // Nothing is installed, so nothing can be saved over the file the player may still recover.
        eng::Application::QuitWithError(fmt::format(
            "存档无法读取（{}）。为免覆盖存档，游戏已停止；请检查该文件的权限或磁盘后重新启动。", loaded.problem));
        return loaded.status;
    }
    if (loaded.data) {
        eng::Log::Info("SaveData文件存在");
        SetSaveData(std::move(loaded.data));
        UpdateSaves();
    } else {
        // Other states without data also lead to a new save but are not logged here; the status
        // stays in saveLoadReport_.
        if (loaded.status == SaveLoadStatus::NoSave) eng::Log::Error("SaveData文件不存在！故创建新数据");
        SetSaveData(std::make_unique<ProtoBuf::SaveData>());
        CheckSaves();
    }
    return loaded.status;
}

bool DataManager::SaveData() {
    if (!saveData_) return false;
    ++saveRequests_;
    // Without an engine there is no end of frame to wait for, so the save is written at once and
    // the result is that of the write. With an engine, true means only that the request was noted.
    // Three requests in one frame count as three in saveRequests_ and lead to one write through
    // the hook.
    if (!eng::Engine::Exists()) return FlushSaveData();
    savePending_ = true;
    if (frameSave_.expired()) ScheduleFrameSave();
    return true;
}

bool DataManager::FlushSaveData() {
    // Cleared before the write, so a hook already scheduled for this frame finds nothing pending.
    // A failed write does not set it again: the next request is what tries anew. saveWrites_
    // counts attempts, failed ones included.
    savePending_ = false;
    if (!saveData_) return false;
    ++saveWrites_;
    // A writer set in saveWriter_ takes the place of the file.
    const bool written = saveWriter_ ? saveWriter_(*saveData_) : SaveFile(SavePath()).Write(*saveData_);
    if (written) eng::Log::Info("存档已写入");
    else eng::Log::Error("存档写入失败，下一次保存时重试");
    return written;
}

// One hook for a frame with requests; it removes itself as it runs. The hook alone holds its id,
// so the id expires once the hook has run or its engine is gone, and the next request schedules anew.
void DataManager::ScheduleFrameSave() {
    auto hook = std::make_shared<eng::Engine::HookId>();
    *hook = eng::Engine::Get().AddHook(eng::FramePhase::EndOfFrame, [hook] {
        eng::Engine::Get().RemoveHook(*hook);
        Instance().WritePendingSave();
    });
    frameSave_ = hook;
}

void DataManager::WritePendingSave() {
    if (savePending_) FlushSaveData();
}

// Null when there is no save or the save lacks this part. The has_ test comes first because
// mutable_ would create an empty part, and later checks would take it for a real one. The two
// getters below work the same way.
ProtoBuf::PlayerModel* DataManager::GetPlayerModel() {
    ProtoBuf::SaveData* save = Instance().saveData();
    return save && save->has_playermodel() ? save->mutable_playermodel() : nullptr;
}

ProtoBuf::RoleModel* DataManager::GetRoleModel() {
    ProtoBuf::SaveData* save = Instance().saveData();
    return save && save->has_rolemodel() ? save->mutable_rolemodel() : nullptr;
}

ProtoBuf::WorldModel* DataManager::GetWorldModel() {
    ProtoBuf::SaveData* save = Instance().saveData();
    return save && save->has_worldmodel() ? save->mutable_worldmodel() : nullptr;
}

fs::path DataManager::SavePath() { return PathConstant::GetProtobufSaveDataPath<ProtoBuf::SaveData>(); }

bool DataManager::HasSave(std::string_view operation) const {
    if (saveData_) return true;
    eng::Log::Error("没有存档，无法{}", operation);
    return false;
}

// ---- New saves, migration of older saves, and the records of a run

namespace {

// The starting job is owned at four levels in a new save.
constexpr int32_t StartingJob = 1001;
constexpr int32_t StartingJobUnlockCount = 4;
// The hard mode's flag: 0 in saves older than it, 1 locked, 2 unlocked.
constexpr int32_t HardModeFlagMissing = 0;
constexpr int32_t HardModeLocked = 1;
constexpr int32_t HardModeUnlocked = 2;
// The ending achievements whose presence unlocks the hard mode of a save older than its flag.
constexpr int32_t FirstEndingAchievement = 1043;
constexpr int32_t LastEndingAchievement = 1048;
// The daily pass's influence: every run's start applies it, every new world reverses it.
constexpr const char* DailyPassInfluence = "1:101:1:0.7";

// Whether a progress list holds a record of that setting id (its settingid() or, for jobs, jobid()).
template <class List, class Id>
bool HasRecord(const List& list, int32_t id, Id idOf) {
    return std::any_of(list.begin(), list.end(), [&](const auto& record) { return idOf(record) == id; });
}
constexpr auto SettingIdOf = [](const auto& record) { return record.settingid(); };
constexpr auto JobIdOf = [](const ProtoBuf::JobData& record) { return record.jobid(); };

// A fresh achievement record: in progress, nothing counted, at its first tier.
void AddAchieveRecord(ProtoBuf::PlayerModel& player, int32_t id) { player.add_achievelist()->set_settingid(id); }

// A job record; only a row whose isUnlock is "1" starts unlocked.
void AddJobRecord(ProtoBuf::PlayerModel& player, int32_t id, const JobSetting& row, int32_t unlockCount) {
    ProtoBuf::JobData& record = *player.mutable_fatedata()->add_joblist();
    record.set_jobid(id);
    record.set_unlockcount(unlockCount);
    record.set_islock(!CommonUtil::ToBool(row.isUnlock));
}

// The rung of one grade of the graded ladder, "needed:normal gift|video gift", each gift a token,
// '&' and a count; none for the "-1" that ends the ladder, and none (logged) for a value without
// its ':' or its '|'. The normal gift is drawn before the video gift.
std::optional<ProtoBuf::MouseRewardInfoData> LadderRung(int32_t grade, std::string_view value) {
    if (value == "-1") return std::nullopt;
    // From "10:7&2|9&1" the part after ':' splits into "7&2" and "9&1", and their tokens "7" and
    // "9" are drawn as the normal and the video gift. The needed amount and the counts are not
    // stored in the rung.
    const std::vector<std::string_view> parts = GrammarText::Split(value, ':');
    const std::vector<std::string_view> gifts =
        parts.size() < 2 ? std::vector<std::string_view>{} : GrammarText::Split(parts[1], '|');
    if (gifts.size() < 2) {
        eng::Log::Error("小老鼠奖励等级{}的配置无法读取：{}", grade, value);
        return std::nullopt;
    }
    // Without '&', find gives npos and substr returns the whole gift as the token.
    const auto token = [](std::string_view gift) { return gift.substr(0, gift.find('&')); };
    ProtoBuf::MouseRewardInfoData rung;
    rung.set_gradeid(grade);
    rung.set_normalgiftstatus(MouseLadder::NotReached);
    rung.set_adgiftstatus(MouseLadder::NotReached);
    rung.set_normalitem(MouseLadder::GiftItem(token(gifts[0])));
    rung.set_aditem(MouseLadder::GiftItem(token(gifts[1])));
    return rung;
}

}  // namespace

void DataManager::CheckSaves() {
    if (!saveData_) {
        eng::Log::Error("数据依旧为空");
        SetSaveData(std::make_unique<ProtoBuf::SaveData>());
    }
    // The player part comes first, as building the world part reads its daily pass flag. Each
    // check leaves a part that is already there in place.
    CheckPlayerModel();
    CheckWorldModel();
    CheckRoleModel();
}

void DataManager::CheckPlayerModel() {
    // Fields not set here keep the codec's defaults: no fate, no talents, no upgrades, no daily
    // pass, no account, no other games to advertise.
    if (!saveData_->has_playermodel()) {
        ProtoBuf::PlayerModel& player = *saveData_->mutable_playermodel();
        player.set_isnew(true);
        // Taking the mutable sub-message marks it as present while its fields keep their defaults.
        player.mutable_fatedata();
        ProtoBuf::SettingData& setting = *player.mutable_gamesetting();
        setting.set_isopenbgm(true);
        setting.set_isopense(true);
        setting.set_isshowupitemtreeolddes(true);
        player.set_isoldversion(2);
        player.set_isoveresaygame(HardModeLocked);
        player.set_saveversion(std::string(ApplicationVersion()));
        player.set_lastselectmodel(SettingConstant::DefaultSelectModel);
        for (const AchieveSetting& row : achieveList) AddAchieveRecord(player, CommonUtil::ToInt32(row.id));
        for (const JobSetting& row : jobList) {
            const int32_t id = CommonUtil::ToInt32(row.id);
            AddJobRecord(player, id, row, id == StartingJob ? StartingJobUnlockCount : 1);
        }
    }
    // These run for an existing player part too, so that new table rows get their records.
    AddMissingGuideRecords();
    AddMissingDialogueRecords();
}

void DataManager::CheckWorldModel() {
    if (!saveData_->has_worldmodel()) CreatNewWorldData();
}

void DataManager::CheckRoleModel() {
    if (saveData_->has_rolemodel()) return;
    eng::Log::Info("新存档");
    CreatNewRoleData();
}

void DataManager::UpdateSaves() {
    UpdateWorldModel();
    UpdatePlayerModel();
    SaveData();
}

void DataManager::UpdateWorldModel() {
    ProtoBuf::WorldModel& world = *saveData_->mutable_worldmodel();
    // The flag makes the migration run once for a save. Worlds from CreatNewWorldData carry it
    // from the start and are left alone.
    if (world.isnewweathertype()) return;
    eng::Log::Info("旧版本且有存档");
    // The rule engine holds the configured values here: a run's influences come after the migration.
    world.set_curworldtemperature(CommonUtil::ToInt32(WorldHiddenValueOrZero(WorldHiddenValue::InitialWorldTempValue)));
    WorldProxy->UpdateWorldTemperatrue(world.day());
    world.set_isnewweathertype(true);
}

void DataManager::UpdatePlayerModel() {
    ProtoBuf::PlayerModel& player = *saveData_->mutable_playermodel();
    AddMissingGuideRecords();
    AddMissingDialogueRecords();

    // The new rows are all found before any record is added (two new rows with one id give two records).
    std::vector<std::pair<int32_t, const AchieveSetting*>> newAchievements;
    for (const AchieveSetting& row : achieveList)
        if (const int32_t id = CommonUtil::ToInt32(row.id); !HasRecord(player.achievelist(), id, SettingIdOf))
            newAchievements.emplace_back(id, &row);
    for (const auto& [id, row] : newAchievements) {
        eng::Log::Info("存在新成就{}", row->title.value_or(""));
        AddAchieveRecord(player, id);
    }

    std::vector<std::pair<int32_t, const JobSetting*>> newJobs;
    for (const JobSetting& row : jobList)
        if (const int32_t id = CommonUtil::ToInt32(row.id); !HasRecord(player.fatedata().joblist(), id, JobIdOf))
            newJobs.emplace_back(id, &row);
    for (const auto& [id, row] : newJobs) {
        eng::Log::Info("存在新职业{}", row->jobName.value_or(""));
        AddJobRecord(player, id, *row, 1);  // the starting job too: a later job starts at one level
    }

    // 0 marks a save from before this flag. A stored 1 or 2 is kept, so a mode once unlocked stays
    // so at later starts.
    if (player.isoveresaygame() != HardModeFlagMissing) return;
    player.set_isoveresaygame(HardModeLocked);
    const auto& achievements = player.achievelist();
    const bool endingKnown = std::any_of(achievements.begin(), achievements.end(), [](const ProtoBuf::AchieveData& record) {
        return record.settingid() >= FirstEndingAchievement && record.settingid() <= LastEndingAchievement;
    });
    if (endingKnown) player.set_isoveresaygame(HardModeUnlocked);
}

void DataManager::AddMissingGuideRecords() {
    ProtoBuf::PlayerModel& player = *saveData_->mutable_playermodel();
    for (const GuideSetting& row : guideList) {
        const int32_t id = CommonUtil::ToInt32(row.id);
        // The test runs against the list as it grows, so two rows with one id give a single record
        // here, unlike the achievements and jobs in UpdatePlayerModel. Existing records keep their
        // progress.
        if (!HasRecord(player.guidedatalist(), id, SettingIdOf)) player.add_guidedatalist()->set_settingid(id);
    }
}

void DataManager::AddMissingDialogueRecords() {
    ProtoBuf::PlayerModel& player = *saveData_->mutable_playermodel();
    for (const DialogueSetting& row : dialogueList) {
        const int32_t id = CommonUtil::ToInt32(row.id);
        if (!HasRecord(player.dialogguidedatalist(), id, SettingIdOf)) player.add_dialogguidedatalist()->set_settingid(id);
    }
}

void DataManager::CreatNewWorldData() {
    if (!HasSave("创建世界数据")) return;
    // Fields not set here keep the codec's defaults: day, weekday, weather and temperature 0,
    // no characters, passers, plots, upgrades or orders, not at the market, no riot.
    ProtoBuf::WorldModel& world = *saveData_->mutable_worldmodel();
    // Clear empties the part in place, so references to it stay valid. It also drops the weather
    // and the card upgrades, so influences that depend on them must be reversed or wiped by the
    // caller, as NewGame and ClearData do.
    world.Clear();
    // A new world already has the current weather form, and UpdateWorldModel must not migrate it.
    world.set_isnewweathertype(true);
    world.mutable_thisweeknews();
    world.set_gangsneedfatecount(5);
    world.set_thiefneedfatecount(1);
    world.set_switchneedfatecount(1);
    world.set_talentneedfatecount(1);
    if (saveData_->playermodel().isbuyhappycard()) {
        eng::Log::Error("删除畅玩卡");
        DymanicProxy->ReduceInfluence(DailyPassInfluence, false);
    }
}

void DataManager::CreatNewRoleData() {
    if (!HasSave("创建角色数据")) return;
    // Fields not set here keep the codec's defaults: no statuses, talents, cards or blessings,
    // nothing drawn, the ladder's video column locked.
    ProtoBuf::RoleModel& model = *saveData_->mutable_rolemodel();
    model.Clear();
    ProtoBuf::RoleData& role = *model.mutable_role();
    role.set_isnew(true);
    // These calls look idle but create the sub-records, so that they are present in the save even
    // before a run fills them.
    role.mutable_curjob();
    role.mutable_food();
    role.mutable_water();
    role.mutable_san();
    role.mutable_temperature();
    role.mutable_dynamicvalue();
    role.set_jijiubao(true);
    // LadderRung gives nothing for "-1" or an unreadable value, so such a grade simply has no rung
    // in the list.
    for (const auto& [grade, value] : SettingConstant::NewMousePanelDic)
        if (std::optional<ProtoBuf::MouseRewardInfoData> rung = LadderRung(grade, value))
            *role.add_curmousepanelinfolist() = std::move(*rung);
}

void DataManager::CheckMouseRewardStatus() {
    if (ProtoBuf::RoleModel* model = GetRoleModel()) MouseLadder::CheckRewardStatus(*model->mutable_role());
}

void DataManager::ClearPlayerData() {
    if (!HasSave("清除本局成就记录")) return;
    // Resets just the mark for the current run; the other fields of an achievement record stay as
    // they are from run to run.
    for (ProtoBuf::AchieveData& record : *saveData_->mutable_playermodel()->mutable_achievelist())
        record.set_thisgamecomplete(false);
}

std::string_view DataManager::ApplicationVersion() { return FROSTYARD_VERSION; }

// ---- The night and the morning, and the start and end of a run

namespace {

constexpr int32_t kNormalMode = 0, kHardMode = 1, kEndlessMode = 2, kQuickMode = 3;
// A blessing's state once its countdown ended, and once its end reward was paid.
constexpr int32_t kHaxRewardDue = 2, kHaxRewardPaid = 1;
// The health bonus: one point on every need per this much money.
constexpr int32_t kMoneyPerHealthPoint = 2000;
constexpr float kInterestRate = 0.1f;
// A need's state at the start of a run: at or above its desire line.
constexpr int32_t kNeedHigh = 2;

float RoleValue(RoleHiddenValue key) { return DataManager::DymanicProxy->ReturnRoleHiddenValueByType(key); }

// On means exactly 1: a switch that two influences have raised to 2 reads as off here.
bool IsOn(RoleHiddenValue key) { return RoleValue(key) == 1.f; }

// Clamps instead of wrapping: 3,000,000,000 becomes 2,147,483,647.
int32_t Within32Bits(int64_t value) {
    return static_cast<int32_t>(std::clamp<int64_t>(value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
}

// Follows the save pointer without a test, so callers must have passed HasSave. A missing role
// part is created by the call.
ProtoBuf::RoleData& RoleRecord() { return *DataManager::Instance().saveData()->mutable_rolemodel()->mutable_role(); }

// One need as the night sees it: the role's reading and change of it, its line in the report,
// the base line a revival puts it at, and its record.
struct NightNeed {
    float (RoleProxy::*value)() const;
    bool (RoleProxy::*change)(float);
    float NewDayInfo::*shown;
    RoleHiddenValue baseLine;
    ProtoBuf::AttributeData* (ProtoBuf::RoleData::*record)();
};

// The needs in the order the night pays them.
const std::array<NightNeed, 4> kNightNeeds = {{
    {&RoleProxy::Food, &RoleProxy::ChangeFood, &NewDayInfo::foodDvalue, RoleHiddenValue::Food_BaseLine,
     &ProtoBuf::RoleData::mutable_food},
    {&RoleProxy::Water, &RoleProxy::ChangeWater, &NewDayInfo::waterDvalue, RoleHiddenValue::Water_BaseLine,
     &ProtoBuf::RoleData::mutable_water},
    {&RoleProxy::San, &RoleProxy::ChangeSan, &NewDayInfo::sanDvalue, RoleHiddenValue::San_BaseLine,
     &ProtoBuf::RoleData::mutable_san},
    {&RoleProxy::Temperture, &RoleProxy::ChangeTemperature, &NewDayInfo::tempDvalue, RoleHiddenValue::Temp_BaseLine,
     &ProtoBuf::RoleData::mutable_temperature},
}};

// Tonight's cost of each need, in the same order; sleep adds to sanity only while the role sleeps.
std::array<float, 4> TonightCosts() {
    const float sleep = IsOn(RoleHiddenValue::WhetherSleep) ? RoleValue(RoleHiddenValue::SleepSanAddValue) : 0.f;
    // The figures are signed changes that are added to the needs: -20 on a need of 15 leaves -5.
    // Their order must be that of kNightNeeds, as the loops pair the two arrays by index.
    return {RoleValue(RoleHiddenValue::FoodDValue), RoleValue(RoleHiddenValue::WaterDValue),
            sleep + RoleValue(RoleHiddenValue::OtherSanInfluenceValue), RoleValue(RoleHiddenValue::TemperatureDValue)};
}

// The night statuses, each given on its own draw below its chance, in this order.
constexpr std::array<std::pair<const char*, RoleHiddenValue>, 4> kNightStatuses = {{
    {"发烧", RoleHiddenValue::FeverRate},
    {"上瘾", RoleHiddenValue::AddictionRate},
    {"劳累", RoleHiddenValue::TiredRate},
    {"失眠", RoleHiddenValue::LoseSleepRate},
}};

// Every need at its base line. The report shows the base lines as the night's changes.
void Revive(NewDayInfo& info) {
    ProtoBuf::RoleData& role = RoleRecord();
    // One revival is used up. The values are then written straight into the records rather than
    // through the change functions, so the revival itself cannot report the end of the run.
    role.set_revivecount(role.revivecount() - 1);
    eng::Log::Info("复活，剩余复活次数{}", role.revivecount());
    for (const NightNeed& need : kNightNeeds) {
        const float baseLine = RoleValue(need.baseLine);
        (role.*need.record)()->set_value(CommonUtil::CheckValue(baseLine));
        info.*need.shown = baseLine;
    }
}

// The night's costs, in order; true, at once, when one of them ended the run.
bool PayNightCosts(NewDayInfo& info) {
    const std::array<float, 4> costs = TonightCosts();
    for (size_t i = 0; i < kNightNeeds.size(); ++i) {
        // Leaves at the first change that ends the run. If water does, food's line in the report
        // is filled, while the lines of water, sanity and temperature keep what they held.
        if ((DataManager::RoleProxy.get()->*kNightNeeds[i].change)(costs[i])) return true;
        info.*kNightNeeds[i].shown = costs[i];
    }
    return false;
}

// With the health bonus, every need changes by one point per 2000 money (toward zero); true, at
// once, when one of these changes ended the run.
bool PayHealthBonus(NewDayInfo& info) {
    if (!IsOn(RoleHiddenValue::JianKangXingYong)) return false;
    // Integer division: 5300 money gives 2 points, 1999 gives 0, and a debt of 2500 gives -1,
    // which lowers each need.
    const int32_t points = RoleRecord().money() / kMoneyPerHealthPoint;
    for (const NightNeed& need : kNightNeeds) {
        if ((DataManager::RoleProxy.get()->*need.change)(static_cast<float>(points))) return true;
        // Added to the line, which already holds the night's cost or the base line of a revival.
        info.*need.shown += static_cast<float>(points);
    }
    return false;
}

// The morning's interest: a tenth of the money, rounded half to even, at most the cap (955,
// truncated); none unless interest is on.
int32_t Interest(int32_t money) {
    if (!IsOn(RoleHiddenValue::WhetherInterest)) return 0;
    // With a cap of 955, 3000 money yields 300 and pays 300, while 20,000 yields 2000 and pays
    // 955.
    const int32_t interest = CommonUtil::ToInt32KeepDecimal(static_cast<float>(money) * kInterestRate);
    const float cap = RoleValue(RoleHiddenValue::InterestValue);
    return cap <= static_cast<float>(interest) ? CommonUtil::ToInt32(cap) : interest;
}

// The held statuses that are new and shown, in the role's order; each one listed is new no more.
std::vector<ProtoBuf::StatusData> TakeNewVisibleStatuses() {
    std::vector<ProtoBuf::StatusData> listed;
    for (ProtoBuf::StatusData& status : *RoleRecord().mutable_roletempstatuslist()) {
        // A hidden status keeps its new mark and is listed at the first report after it becomes
        // visible.
        if (!status.isnewstatus() || !status.isavailable()) continue;
        // The mark is cleared in the saved record before the copy is taken, so the listed copies
        // carry it cleared too, and the next report leaves them out.
        status.set_isnewstatus(false);
        listed.push_back(status);
    }
    return listed;
}

// The morning report; its one argument is the NewDayInfo.
void OpenNewDayPanel(const NewDayInfo& info) {
    PanelManager& screens = PanelManager::Instance();
    screens.OpenPanel(EnumName(PoolType::NewDayPanel), screens.GetParentOfPanel(PanelType::MainPanel), true, eng::Args{info});
}

// The classes the Monday re-deal draws anew, each from its list of cards.
struct RedealClass {
    const char* classis;
    const std::vector<int32_t>* cards;
    const char* countLog;
};
const std::array<RedealClass, 3> kRedealClasses = {{
    {"SR", &SettingConstant::SRList, "SR数量{}"},
    {"R", &SettingConstant::RList, "R数量{}"},
    {"A", &SettingConstant::AList, "A数量{}"},
}};

const RedealClass* RedealClassOf(int32_t itemId) {
    const SettingDic<ItemSetting>& items = DataManager::Instance().itemDic;
    const auto row = items.find(itemId);
    // Null means the re-deal leaves the item as it is: its id is not in the table, it has no
    // class, or its class is none of the three. Otherwise the pointer leads into kRedealClasses,
    // from which Pandora works out the index.
    if (row == items.end() || !row->second->classis) return nullptr;
    for (const RedealClass& redeal : kRedealClasses)
        if (*row->second->classis == redeal.classis) return &redeal;
    return nullptr;
}

// An influence string applied entry by entry; empty entries are skipped.
void ApplyEachEntry(DymanicProxy& rules, std::string_view influence, size_t limit = std::numeric_limits<size_t>::max()) {
    const std::vector<std::string_view> entries = GrammarText::Split(influence, '|');
    // The limit counts positions, empty ones included: "a||b" with a limit of 2 applies a alone.
    for (size_t i = 0; i < entries.size() && i < limit; ++i)
        if (!entries[i].empty()) rules.AddInfluence(entries[i], 1, false);
}

}  // namespace

// Adds every influence of the run to the rule engine: weather, mode, job, talents, card upgrades,
// statuses, daily pass and blessings. Nothing here checks for influences already applied, so it
// must start from plain configured values; a second call in a row would add them all twice.
void DataManager::InfluenceInitial(bool isInitial) {
    if (!isInitial) {
        eng::Log::Error("不进行初始化，应该是还未有新存档");
        return;
    }
    if (!HasSave("施加本局的影响")) return;
    ::DymanicProxy& rules = *DymanicProxy;
    ProtoBuf::RoleData& role = *saveData_->mutable_rolemodel()->mutable_role();

    // The last argument is true for the weather and false for the rest. The calls of
    // ReduceInfluence that take an influence back pass the same value.
    if (const WeatherSetting* weather = WorldProxy->Weather()) rules.AddInfluence(weather->influence, 1, true);

    if (role.thisgamemodel() != kNormalMode)
        if (const GameModelSetting* mode = ReturnSettingByid<GameModelSetting>(role.thisgamemodel()))
            ApplyEachEntry(rules, CommonUtil::Text(mode->influence).View());

    // The job's level is the number of its entries in force.
    const ProtoBuf::JobData& job = role.curjob();
    if (job.jobid() != 0)
        if (const JobSetting* row = ReturnSettingByid<JobSetting>(job.jobid()); row && row->jobInfluence) {
            const size_t levels = GrammarText::Split(*row->jobInfluence, '|').size();
            // For "a|b|c", level 2 applies a and b, level 5 is logged and applies all three, and a
            // negative level counts as 0.
            const size_t owned = static_cast<size_t>(std::max(job.unlockcount(), 0));
            if (owned > levels) eng::Log::Error("职业{}的等级{}超过其{}级影响，只施加{}级", job.jobid(), owned, levels, levels);
            ApplyEachEntry(rules, *row->jobInfluence, owned);
        }

    for (const int32_t talent : role.talentlist())
        if (const TalentSetting* row = ReturnSettingByid<TalentSetting>(talent)) rules.AddInfluence(row->influence, 1, false);

    for (ProtoBuf::ItemTreeData& upgrade : *saveData_->mutable_worldmodel()->mutable_curitemtreelist()) {
        const ItemTreeSetting* row = ReturnSettingByid<ItemTreeSetting>(upgrade.itemtreeid());
        if (!row) continue;
        const int32_t top = CommonUtil::ToInt32(row->maxCount);
        // The capped level is written back into the run's record: with a maximum of 3, a stored 5
        // becomes 3, and 3 is the count passed with both influences.
        if (upgrade.levelupcount() >= top) upgrade.set_levelupcount(top);
        rules.AddInfluence(row->influence, upgrade.levelupcount(), false);
        rules.AddInfluence(row->hiddenInfluence, upgrade.levelupcount(), false);
    }

    for (const ProtoBuf::StatusData& status : role.roletempstatuslist())
        if (const RoleStatusSetting* row = ReturnSettingByid<RoleStatusSetting>(status.id())) rules.AddInfluence(row->influence, 1, false);

    if (saveData_->playermodel().isbuyhappycard()) rules.AddInfluence(DailyPassInfluence, 1, false);

    for (const ProtoBuf::HaxData& hax : role.haxstatuslist())
        if (const HaxSetting* row = ReturnSettingByid<HaxSetting>(hax.haxid())) rules.AddInfluence(row->statusReward, 1, false);
}

std::array<float, 4> DataManager::NightCosts() const { return TonightCosts(); }

bool DataManager::CheckIsWillDie() const {
    // A trial run of PayNightCosts that changes nothing. Each need is tested alone, one that would
    // reach 0 or less is enough, and the health bonus is not counted in.
    if (!RoleProxy) return false;
    const std::array<float, 4> costs = TonightCosts();
    for (size_t i = 0; i < kNightNeeds.size(); ++i)
        if (CommonUtil::CheckValue((RoleProxy.get()->*kNightNeeds[i].value)() + costs[i]) <= 0.f) return true;
    return false;
}

bool DataManager::Sleep(NewDayInfo& info) {
    // True tells the caller that no morning follows: there is no save, the run had already ended,
    // or a change of this night ended it. These ways out skip the save request at the end.
    if (!HasSave("过夜") || RefusedAfterRunEnd("Sleep")) return true;
    RoleProxy->RoleDataUpdate();
    RoleProxy->Recovery();
    WorldProxy->ClearTodayWorkingEvt();
    // The revival is decided before anything of the night is paid.
    const bool revived = CheckIsWillDie() && RoleProxy->ReviveCount() > 0;
    // A revival stands in for the night's costs and also skips the night statuses below; the
    // health bonus is still paid on top of it.
    if (revived) Revive(info);
    else if (PayNightCosts(info)) return true;
    if (PayHealthBonus(info)) return true;
    // Held statuses are updated before new ones are drawn, so a status caught tonight does not go
    // through tonight's update.
    RoleProxy->UpdateTempStatus();
    // A random number is drawn for each of the four, so one night can bring several statuses; a
    // chance of 0 brings none, as the draw must lie below it.
    if (!revived)
        for (const auto& [status, chance] : kNightStatuses)
            if (GameRandom::Value() < RoleValue(chance)) RoleProxy->AddTempStatus(status);
    SaveData();
    return false;
}

void DataManager::NewDay(NewDayInfo& info) {
    if (!HasSave("开始新的一天") || RefusedAfterRunEnd("NewDay")) return;
    // The re-deal needs both the rule value at exactly 1 and a Monday, and it comes before the
    // report is put together.
    if (WorldHiddenValueOrZero(WorldHiddenValue::Pandora) == 1.f && WorldProxy->GameDate() == "周一") Pandora();
    const ProtoBuf::RoleData& role = RoleRecord();
    // Summed in 64 bits, so that interest, daily money and blessing rewards cannot overflow on the
    // way; the total is clamped to 32 bits for the report. This method puts it into info and
    // leaves the role's own money unchanged.
    const int64_t income = static_cast<int64_t>(Interest(role.money())) +
                           CommonUtil::ToInt32KeepDecimal(RoleValue(RoleHiddenValue::AmountOfMoneyPerDay));
    const int64_t money = income + PayBlessingEndRewards();
    info.isNewDay = true;
    // Taken after PayBlessingEndRewards, so that a visible status handed out as an end reward
    // appears in this morning's list.
    info.statusList = TakeNewVisibleStatuses();
    info.money = Within32Bits(money);
    const float fate = RoleValue(RoleHiddenValue::AmountOfFatePerDay);
    // The daily pass doubles the day's fate: 1.5 becomes 3.
    info.fate = PlayerProxy->IsBuyHappyCard() ? fate + fate : fate;
    info.crimeTips = ReturnTodayCrimeTips();
    OpenNewDayPanel(info);
}

int64_t DataManager::PayBlessingEndRewards() {
    int64_t money = 0;
    for (ProtoBuf::HaxData& hax : *RoleRecord().mutable_haxstatuslist()) {
        if (hax.evtstatus() != kHaxRewardDue) continue;
        const HaxSetting* row = ReturnSettingByid<HaxSetting>(hax.haxid());
        const std::string_view rewards = row ? CommonUtil::Text(row->endReward).View() : std::string_view{};
        // In "1:205|-1:300" the first entry gives status 205 and the second adds 300 money; other
        // kinds are passed over. Empty rewards skip the loop, so nothing is split.
        for (const std::string_view reward : rewards.empty() ? std::vector<std::string_view>{} : GrammarText::Split(rewards, '|')) {
            const std::vector<std::string_view> parts = GrammarText::Split(reward, ':');
            const std::string_view value = parts.size() > 1 ? parts[1] : std::string_view{};
            if (parts[0] == "1") RoleProxy->AddTempStatus(CommonUtil::ToInt32(value));
            else if (parts[0] == "-1") money += CommonUtil::ToInt32(value);
        }
        // Set even when the blessing has no row or no rewards, so each due blessing is handled
        // once.
        hax.set_evtstatus(kHaxRewardPaid);
    }
    return money;
}

void DataManager::Pandora() {
    if (!HasSave("重新发牌") || RefusedAfterRunEnd("Pandora")) return;
    auto& bag = *RoleRecord().mutable_bag();
    OrderedMap<int32_t, int64_t> dealt;  // id -> count, in the order the ids first come
    const auto add = [&dealt](int32_t id, int64_t count) {
        // Counts of one id add up, whether they come from two bag entries or from a card drawn
        // twice.
        const int64_t* held = dealt.Find(id);
        dealt.Set(id, (held ? *held : 0) + count);
    };
    std::array<int64_t, kRedealClasses.size()> counts{};
    for (const ProtoBuf::ItemData& entry : bag) {
        // Of a card in a re-dealt class just the number is kept, with negative counts taken as 0.
        // A bag with 3 SR cards and 2 R cards gets 3 draws from SRList and 2 from RList. Other
        // items are carried over with their ids and counts.
        if (const RedealClass* redeal = RedealClassOf(entry.id()))
            counts[static_cast<size_t>(redeal - kRedealClasses.data())] += std::max(entry.itemcount(), 0);
        else
            add(entry.id(), entry.itemcount());
    }
    for (size_t i = 0; i < kRedealClasses.size(); ++i) {
        // The list must hold at least one card whenever its class has a count, since every draw
        // indexes into it.
        const std::vector<int32_t>& cards = *kRedealClasses[i].cards;
        for (int64_t card = 0; card < counts[i]; ++card)
            add(cards[static_cast<size_t>(GameRandom::Range(0, static_cast<int32_t>(cards.size())))], 1);
        eng::Log::Info(fmt::runtime(kRedealClasses[i].countLog), counts[i]);
    }
    // Emptied only now, when everything in it has been counted or carried over into dealt.
    bag.Clear();
    for (const auto& [id, count] : dealt) {
        ProtoBuf::ItemData& entry = *bag.Add();
        entry.set_id(id);
        entry.set_itemcount(Within32Bits(count));
    }
    // The entries stand in the order their ids first came up, so the bag is put in order again.
    RoleProxy->OrderBagById();
    SaveData();
}

void DataManager::Confinement(int32_t value, bool isRot) {
    if (!HasSave("关禁闭") || RefusedAfterRunEnd("Confinement")) return;
    eng::Log::Error("关禁闭{}", value);
    RoleProxy->AssignmentValueByConfinement(value);
    WorldProxy->UpdateWorldTemperatrue(value);
    // The callback captures the two values and looks up the instance when it runs.
    // ConfinementCovered then tests the save and the end of the run again, as either may have
    // changed by that time.
    EventCenter::Call(EventDef::MaskPanelUseToConfinement,
                      std::vector<EventCenter::Callback>{[value, isRot] { Instance().ConfinementCovered(value, isRot); }});
    if (NpcProxy* warden = WorldProxy->GetNpc(NPCType::Boss); warden && isRot) warden->ConfinemtChangeLike(-value);
    WorldProxy->ConfimentDateUpdate(value);
    WorldProxy->NpcStautsRecovery();
}

void DataManager::ConfinementCovered(int32_t value, bool isRot) {
    if (!HasSave("关禁闭之后") || RefusedAfterRunEnd("Confinement的幕布")) return;
    // Tells the player what Confinement did to the warden's liking: a value of 3 reads "like:-3".
    // With a value of 0 or without isRot there is no such message. The negation is done in 64
    // bits, where the smallest 32-bit value has a positive counterpart.
    if (isRot && value != 0) {
        const NpcProxy* warden = WorldProxy->GetNpc(NPCType::Boss);
        PanelManager::Instance().OpenEventHappenPanel((warden ? warden->Name() : std::string()) + "好感度变化",
                                                      "like:" + std::to_string(-static_cast<int64_t>(value)), std::nullopt);
    }
    WorldProxy->WeatherUpdate();
    // A fresh report with nothing but statuses: isNewDay, money and fate are not set here, unlike
    // in NewDay.
    NewDayInfo info;
    info.statusList = TakeNewVisibleStatuses();
    OpenNewDayPanel(info);
}

void DataManager::NewGame(int32_t jobId, const std::vector<int32_t>& curTalentList, int32_t gameModel) {
    if (!HasSave("开始新的一局")) return;
    // The end mark of the previous run goes first; while it stands, nights, mornings and
    // confinement are refused.
    ClearRunEnded();
    ItemDragLock::Release();
    // A role that is not new means the save still holds a run, which is dropped here. ClearDicInfo
    // comes last because CreatNewWorldData still reverses the daily pass in the rule engine. After
    // ClearData the role is new and this step is skipped.
    if (!RoleProxy->isNewRoleData()) {
        eng::Log::Info("清空数据");
        CreatNewRoleData();
        CreatNewWorldData();
        ClearPlayerData();
        DymanicProxy->ClearDicInfo();
    }
    ProtoBuf::RoleData& role = RoleRecord();
    ProtoBuf::PlayerModel& player = *saveData_->mutable_playermodel();
    role.set_thisgamemodel(gameModel);
    player.set_lastselectmodel(gameModel);

    // The player's level of the job; a job the player has no record of gives job 0 at level 0.
    ProtoBuf::JobData& job = *role.mutable_curjob();
    job.Clear();
    const auto& owned = player.fatedata().joblist();
    if (const auto record = std::find_if(owned.begin(), owned.end(), [jobId](const ProtoBuf::JobData& j) { return j.jobid() == jobId; });
        record != owned.end()) {
        job.set_jobid(record->jobid());
        // The level is copied, so a level bought later does not change the job of the run in
        // progress.
        job.set_unlockcount(record->unlockcount());
    }
    for (const int32_t talent : curTalentList) role.add_talentlist(talent);

    // The run takes the card upgrades owned at its start.
    eng::Log::Info("本回合卡牌强化");
    // Copies again: InfluenceInitial may cap the run's levels without touching the player's own
    // records.
    for (const ProtoBuf::ItemTreeData& upgrade : player.fatedata().itemtreelist())
        *saveData_->mutable_worldmodel()->add_curitemtreelist() = upgrade;

    // The influences come before the starting values, because InitialRoleData reads food, water,
    // sanity, temperature and money from the rule engine. A talent that raises the initial money
    // would otherwise have no effect on it.
    InfluenceInitial(true);
    InitialWorldData();
    InitialRoleData();
    // From here on the save holds a run, so the next program start applies its influences again in
    // InitialData.
    role.set_isnew(false);
    WorldProxy->HaxInitial();
    // Modes 0 and 1 set the flag, 2 and 3 clear it, and any other number leaves it as the new
    // record has it. ClearHaxInfluence reverses blessings only where it is set.
    if (gameModel == kNormalMode || gameModel == kHardMode) role.set_isthisgamegethax(true);
    else if (gameModel == kEndlessMode || gameModel == kQuickMode) role.set_isthisgamegethax(false);
    SaveData();
}

void DataManager::ClearData() {
    if (!HasSave("结束本局")) return;
    // EndRun is skipped if the run has already ended. Either way the end mark stands until
    // NewGame, so a late Sleep or NewDay finds itself refused.
    if (!runEnded_) EndRun("清空数据");
    RoleRecord().set_isnew(true);
    ClearHaxInfluence();  // before the new role record, which holds no blessing
    CreatNewRoleData();
    ClearPlayerData();
    // Before the new world record, which holds the sun.
    if (const WeatherSetting* weather = WorldProxy->Weather()) DymanicProxy->ReduceInfluence(weather->influence, true);
    CreatNewWorldData();
    DymanicProxy->ClearDicInfo();
    // Written at once instead of at the end of the frame. This also clears a pending request, so
    // the frame's hook does not write the same state again.
    FlushSaveData();
}

void DataManager::InitialWorldData() {
    if (!HasSave("初始化世界数据")) return;
    eng::Log::Info("初始化世界数据");
    // The character and passer records below are appended, so the world has to be fresh from
    // CreatNewWorldData; a second call on the same world would give each of them two records.
    ProtoBuf::WorldModel& world = *saveData_->mutable_worldmodel();
    world.set_day(0);
    world.set_date(2);
    world.set_weather(0);
    world.set_curworldtemperature(0);
    WorldProxy->DateUpdate(1);
    // The character objects find their records by id, so the new records are theirs at once.
    for (int32_t id = CommonUtil::ToInt32(NPCType::Gangs); id <= CommonUtil::ToInt32(NPCType::Thief); ++id)
        world.add_npclist()->set_id(id);
    for (int32_t type = 1; type <= 14; ++type) world.add_passerlist()->set_type(type);
    WorldProxy->NpcStautsRecovery();
    // These four replace the counts from CreatNewWorldData, and the thief's is 2 here instead of
    // 1.
    world.set_gangsneedfatecount(5);
    world.set_thiefneedfatecount(2);
    world.set_switchneedfatecount(1);
    world.set_talentneedfatecount(1);
    WorldProxy->StockIntial();
    world.set_thisweekcanrefreashordertimes(1);
    WorldProxy->OrderIntial(false);
}

void DataManager::InitialRoleData() {
    if (!HasSave("初始化角色数据")) return;
    ProtoBuf::RoleData& role = RoleRecord();
    // The value comes from the rule engine, so the run's influences must be in force before this
    // method is called.
    const auto start = [](ProtoBuf::AttributeData& need, RoleHiddenValue value) {
        need.set_value(RoleValue(value));
        need.set_continuetime(0);
        need.set_statustype(kNeedHigh);
    };
    start(*role.mutable_food(), RoleHiddenValue::InitialFood);
    start(*role.mutable_water(), RoleHiddenValue::InitialWater);
    start(*role.mutable_san(), RoleHiddenValue::InitialSan);
    start(*role.mutable_temperature(), RoleHiddenValue::InitialTemp);
    role.set_money(CommonUtil::ToInt32(RoleValue(RoleHiddenValue::InitialMoney)));
    ProtoBuf::DynamicValueData& today = *role.mutable_dynamicvalue();
    // Cleared as a whole, then given the two values that do not start from a default.
    today.Clear();
    today.set_bargainrate(RoleValue(RoleHiddenValue::BargainRate));
    today.set_thieftipetimes(CommonUtil::ToInt32(RoleValue(RoleHiddenValue::ThiefTipeTimes)));
    role.set_endstatus(0);
    role.set_totalssr(0);
    role.set_totaldrawcardtime(0);
    role.set_totalbehittimes(0);
    role.set_totalstolencount(0);
    role.set_totalswitchbigrewardtimes(0);
    role.set_totalgambeltimes(0);
    role.set_totalbosstimes(0);
    role.set_totalgoouttimes(0);
    role.set_itemusecount("");
    role.set_curmousepanelstatus(0);
    role.set_perdaytendrawtimes(0);
    role.set_perdayonedrawtimes(0);
    role.set_curmousercardid(0);
    role.set_curmousesrcardid(0);
    role.set_perdaystolentimes(true);
    role.set_perdaybestolentimes(true);
    // WorldProxy's HaxInitial has to come after this, as in NewGame; anything it put into these
    // lists earlier would be lost.
    role.clear_haxchooselist();
    role.clear_haxstatuslist();
    role.clear_alreadyshowuphaxlist();
}

void DataManager::ClearHaxInfluence() {
    if (!HasSave("清除福报的影响")) return;
    const ProtoBuf::RoleData& role = RoleRecord();
    if (!role.isthisgamegethax()) return;
    // Reverses what InfluenceInitial added for each held blessing. It needs the blessing list
    // intact, which is why ClearData calls it before it renews the role record.
    for (const ProtoBuf::HaxData& hax : role.haxstatuslist())
        if (const HaxSetting* row = ReturnSettingByid<HaxSetting>(hax.haxid())) DymanicProxy->ReduceInfluence(row->statusReward, false);
}


// ---- Queries and picks

std::optional<std::string> DataManager::ReturnTodayCrimeTips() const {
    const CrimeSetting* row = UniformRow(crimeList);
    return row ? row->crimeContent : std::nullopt;
}

std::optional<std::string> DataManager::ReturnTipsContent() const {
    // During a riot the fixed text takes the place of a random tip. Otherwise the result is empty
    // if the table has no rows or the drawn row has no text.
    if (WorldProxy && WorldProxy->IsInBaoDong()) return "暴动！暴动！暴动！";
    const TipsSetting* row = UniformRow(tipsList);
    return row ? row->content : std::nullopt;
}

const RoleStatusSetting* DataManager::ReturnStatusByStatusName(std::string_view statusName) const {
    for (const RoleStatusSetting& row : roleStatusList)
        if (row.statusName == statusName) return &row;
    return nullptr;
}

std::vector<const MarketPlotSetting*> DataManager::ReturnMarketPlotByTalkGroup(MarketTalkGroup talkGroup) const {
    std::vector<const MarketPlotSetting*> rows;
    for (const MarketPlotSetting& row : marketPlotList)
        if (CommonUtil::ToInt32(row.talkGroup) == static_cast<int32_t>(talkGroup)) rows.push_back(&row);
    return rows;
}

std::vector<const ItemSetting*> DataManager::ReturnSpecialListByScore(std::string_view type) const {
    std::vector<const ItemSetting*> rows;
    for (const ItemSetting& row : itemList) {
        // "Pill" is matched by item type; any other text is compared with the class. A row without
        // a class matches nothing, as an empty optional does not equal a text.
        const bool candidate = type == "Pill" ? row.itemType == "5" : row.classis == type;
        if (!candidate) continue;
        eng::Log::Error("可随机物品{}", row.itemName.value_or(""));
        rows.push_back(&row);
    }
    return rows;
}

// The trader bonuses are added to the weights, not to the total.
const SwitchNPCSetting* DataManager::ReturnSwitchNPCBySwitchScore(float score) const {
    std::vector<const SwitchNPCSetting*> candidates;
    for (const SwitchNPCSetting& row : switchNPCList)
        if (static_cast<float>(CommonUtil::ToInt32(row.showUpScore)) <= score) candidates.push_back(&row);
    std::vector<float> weights = Weights(candidates);
    // Taken before the bonuses: with weights 2 and 2 and a bonus of 1 for id 101, the pick gets
    // the weights 3 and 2 against a total of 4.
    const float sum = Total(weights);
    for (size_t i = 0; i < candidates.size(); ++i) {
        const std::optional<int32_t> id = TableReader::ParseId(candidates[i]->id);
        if (id == 101) weights[i] += WorldHiddenValueOrZero(WorldHiddenValue::QiangDaoShowUpRate);
        if (id == 103) weights[i] += WorldHiddenValueOrZero(WorldHiddenValue::AJieShowUpRate);
    }
    const std::optional<size_t> pick = WeightedPick::ByShares(weights, sum, GameRandom::Value());
    return pick ? candidates[*pick] : nullptr;
}

ProtoBuf::NewsData DataManager::NewsOf(const NewsSetting& row) {
    ProtoBuf::NewsData news;
    news.set_newsid(TableReader::ParseId(row.id).value_or(0));
    news.set_newstypeid(CommonUtil::ToInt32(row.newsTypeId));
    return news;
}

std::optional<ProtoBuf::NewsData> DataManager::ReturnTopNews() const {
    // Holds type ids, not news ids, so one entry shuts out every row of that news type. Without a
    // save it is the empty list of the default world.
    const auto& noRepeat = World().isnorepeatnewslist();
    std::vector<const NewsSetting*> candidates;
    for (const NewsSetting& row : newsList)
        if (row.type == "0" && !Contains(noRepeat, CommonUtil::ToInt32(row.newsTypeId))) candidates.push_back(&row);
    const std::vector<float> weights = Weights(candidates);
    const std::optional<size_t> pick = WeightedPick::ByShares(weights, Total(weights), GameRandom::Value());
    if (!pick) return std::nullopt;
    return NewsOf(*candidates[*pick]);
}

std::vector<ProtoBuf::NewsData> DataManager::ReturnNews(int32_t count) const {
    struct Bucket {
        std::vector<const NewsSetting*> rows;
        float total = 0.f;
        bool keepsPicks = false;  // the missing-person row can come up in several passes
    };
    Bucket oddity, joke, hot, missing{{}, 0.f, true};
    const auto& noRepeat = World().isnorepeatnewslist();
    for (const NewsSetting& row : newsList) {
        if (row.type == "0") continue;
        const int32_t type = CommonUtil::ToInt32(row.type);
        if (type == 2) {
            // Replaces the list instead of adding to it, and skips the no-repeat test that the
            // other kinds go through.
            missing.rows = {&row};  // the last missing-person row of the table
            missing.total = CommonUtil::ToFloat(row.proba);
            continue;
        }
        Bucket* bucket = type == 4 ? &oddity : type == 3 ? &joke : type == 1 ? &hot : nullptr;
        if (!bucket || Contains(noRepeat, CommonUtil::ToInt32(row.newsTypeId))) continue;
        bucket->rows.push_back(&row);
        bucket->total += CommonUtil::ToFloat(row.proba);
    }

    std::vector<ProtoBuf::NewsData> picked;
    // A pass that finds nothing in its group is not made up for, so the result can hold fewer than
    // count items.
    for (int32_t pass = 0; pass < count; ++pass) {
        const float r = GameRandom::Value();
        // The first draw chooses the group: 0.2 leads to oddity, 0.5 to joke, 0.8 to hot and 0.95
        // to missing. A second draw then chooses the row within it.
        Bucket& bucket = r <= 0.3f ? oddity : r <= 0.6f ? joke : r <= 0.9f ? hot : missing;
        const std::optional<size_t> pick =
            WeightedPick::ByShares(Weights(bucket.rows), bucket.total, GameRandom::Value(), WeightedPick::Walk::LastToFirst);
        if (!pick) continue;
        const NewsSetting* row = bucket.rows[*pick];
        picked.push_back(NewsOf(*row));
        if (bucket.keepsPicks) continue;
        bucket.rows.erase(bucket.rows.begin() + static_cast<std::ptrdiff_t>(*pick));
        // Keeps the total in step with the remaining rows: after a pick of weight 3 from weights 2
        // and 3, the total falls from 5 to 2. The row is gone from the group, so it cannot come up
        // twice in one call.
        bucket.total -= CommonUtil::ToFloat(row->proba);
    }
    return picked;
}

std::vector<const NewsSetting*> DataManager::ReturnThisItemNews(int32_t itemId) const {
    std::vector<const NewsSetting*> rows;
    for (const ProtoBuf::NewsData& news : World().thisweeknews().thisweeknewslist()) {
        const auto found = newsDic.find(news.newsid());
        if (found == newsDic.end()) continue;
        const NewsSetting* row = found->second;
        // Rows without an item are dropped before the conversion, so an empty text is not mistaken
        // for an item id.
        if (row->itemId && !row->itemId->empty() && CommonUtil::ToInt32(row->itemId) == itemId) rows.push_back(row);
    }
    return rows;
}

float DataManager::ReturnThiefValue(bool isAD) const {
    std::vector<const ThiefProbaSetting*> candidates;
    for (const ThiefProbaSetting& row : thiefProbaList) {
        const int32_t value = CommonUtil::ToInt32(row.value);
        // These rows leave the draw together with their weights, so the total is that of the
        // remaining rows and their chances rise in proportion.
        if (isAD && (value == 5 || value == 20 || value == 80)) continue;
        candidates.push_back(&row);
    }
    const std::vector<float> weights = Weights(candidates);
    const std::optional<size_t> pick = WeightedPick::ByRunningTotal(weights, Total(weights), GameRandom::Value());
    return pick ? CommonUtil::ToFloat(candidates[*pick]->value) : 0.f;
}

float DataManager::ReturnSwitchItemScoreById(int32_t id) const {
    const ItemProxy* item = DymanicProxy ? DymanicProxy->Item(id) : nullptr;
    return item ? item->ItemWorth() : 0.f;
}

std::vector<ItemSetting> DataManager::ReturnAvailableListByScore(float score) const {
    std::vector<ItemSetting> rows;
    if (!DymanicProxy) return rows;
    for (const auto& [id, item] : DymanicProxy->itemDic) {
        // Written as a negation so that a worth that is not a number is left out as well.
        if (!(item->ItemWorth() <= score)) continue;
        // The rows are built here, not copied from the table: they carry the id and the rule
        // engine's present chances, and every other field stays unset.
        ItemSetting row;
        row.id = std::to_string(id);
        row.switchProba = CommonUtil::ToText(item->SwitchProba());
        row.thiefProba = CommonUtil::ToText(item->ThiefProba());
        rows.push_back(std::move(row));
    }
    return rows;
}

const ProtoBuf::WorldModel& DataManager::World() const {
    // Without a save this is the shared empty message, so callers can read lists and fields with
    // no test of their own.
    return saveData_ ? saveData_->worldmodel() : ProtoBuf::WorldModel::default_instance();
}

float DataManager::WorldHiddenValueOrZero(WorldHiddenValue key) const {
    if (!DymanicProxy) return 0.f;
    const auto found = DymanicProxy->WorldHiddenDic.find(key);
    return found != DymanicProxy->WorldHiddenDic.end() ? found->second : 0.f;
}

bool DataManager::EndRun(std::string_view cause) {
    // The first cause wins. A caller settles the run on true; a second cause in the same run gets
    // false, so that nothing is settled twice.
    if (runEnded_) {
        eng::Log::Info("本局已结束，不再结算：{}", cause);
        return false;
    }
    runEnded_ = true;
    refusedAfterEnd_.clear();
    eng::Log::Info("本局结束：{}", cause);
    return true;
}

void DataManager::ClearRunEnded() {
    runEnded_ = false;
    refusedAfterEnd_.clear();
}

bool DataManager::RefusedAfterRunEnd(std::string_view operation) {
    if (!runEnded_) return false;
    // The set takes a name once, so a refused operation is logged the first time and stays silent
    // until EndRun or ClearRunEnded empties the set.
    if (refusedAfterEnd_.emplace(operation).second) eng::Log::Info("本局已结束，忽略：{}", operation);
    return true;
}

// For id 42 the two names are "42_icon.png" and "42_main.png". Download, presence test and
// deletion all go through these functions, so a change here leaves older files unfound.
std::string DataManager::ShareGameIconFile(int32_t shareGameId) { return std::to_string(shareGameId) + "_icon.png"; }

std::string DataManager::ShareGameMainFile(int32_t shareGameId) { return std::to_string(shareGameId) + "_main.png"; }

void DataManager::DeletTapTapShareGameInfo(int32_t shareGameId) {
    for (const std::string& file : {ShareGameIconFile(shareGameId), ShareGameMainFile(shareGameId)}) {
        std::error_code ec;
        fs::remove(PersistentFolder() / file, ec);
        // A file that is not there sets no error code, so deleting twice logs nothing.
        if (ec) eng::Log::Error("无法删除推荐游戏图片{}：{}", file, ec.message());
    }
}

eng::Future<bool> DataManager::OnlineInfoInitialAsync() {
    eng::Promise<bool> applied;
    GameUpdateMgr::Instance().StartRoutine(FetchOnlineRecord(applied));
    return applied.GetFuture();
}

eng::Routine DataManager::FetchOnlineRecord(eng::Promise<bool> applied) {
    eng::Log::Info("在线数据更新");
    std::string why;
    std::optional<OnlineRecord> record;
    {
        // The store must live until the answer is there, since destroying it cancels the request.
        // The block ends its life before the record is applied.
        CloudStore store(eng::Engine::Get(), CloudStore::FromSettings());
        const eng::Future<CloudReply> fetch = store.FetchObject(OnlineRecord::ClassName, PathConstant::onlineRecordId);
        co_await fetch;
        // A good reply to a single-object request holds exactly one object, so front() has
        // something to return.
        if (fetch.Get().Ok()) record = OnlineRecord::Read(fetch.Get().objects.front(), &why);
        else why = fetch.Get().error;
    }
    OnlineRecordSource from = OnlineRecordSource::Server;
    if (record) {
        // Just a record fresh from the server is kept; one read back from disk is not stored
        // again.
        record->KeepAsLastGood();
    } else {
        eng::Log::Warn("没有取到在线数据（{}），使用保存的在线数据", why);
        record = KeptOnlineRecord(&from);
    }
    if (record) {
        record->Apply();
        eng::Log::Info("在线数据更新完成");
    } else {
        from = OnlineRecordSource::None;
        eng::Log::Error("没有可用的在线数据，在线设置保持默认值");
    }
    // Set before the promise is fulfilled, so whoever waits on it can already read where the
    // record came from.
    onlineRecordFrom_ = from;
    applied.SetValue(from != OnlineRecordSource::None);
}

std::optional<OnlineRecord> DataManager::KeptOnlineRecord(OnlineRecordSource* from) {
    // The last good record is tried before the shipped one, and the first that reads wins. from is
    // written on success alone, so the caller sets None itself when both fail.
    for (const auto& [path, kind] : {std::pair{OnlineRecord::LastGoodPath(), OnlineRecordSource::LastGood},
                                     std::pair{OnlineRecord::ShippedPath(), OnlineRecordSource::Shipped}}) {
        std::string why;
        if (auto record = OnlineRecord::ReadFile(path, &why)) {
            *from = kind;
            return record;
        }
        eng::Log::Warn("在线数据文件不可用：{}（{}）", path, why);
    }
    return std::nullopt;
}

eng::Routine DataManager::GetRecommendDataAsync(CloudReply* reply) {
    CloudStore store(eng::Engine::Get(), CloudStore::FromSettings());
    const eng::Future<CloudReply> query = store.QueryClass(kRecommendClass);
    co_await query;
    *reply = query.Get();
}

eng::Routine DataManager::RecommendInitialAsync() {
    // This return comes before the guard object below exists, so a refused second start does not
    // clear the flag of the run in progress.
    if (recommendRunning_) {
        eng::Log::Warn("推荐游戏图片正在下载，这次不再开始");
        co_return;
    }
    recommendRunning_ = true;
    // Cleared however the run ends, also when its owner goes and the routine is dropped.
    struct RunEnds {
        ~RunEnds() { recommendRunning_ = false; }
    } runEnds;
    // The reply lives in this routine for its whole length: the query writes to it through the
    // pointer, and the picture routines hold references to its objects while they wait.
    CloudReply reply;
    eng::Routine query = GetRecommendDataAsync(&reply);  // routines awaited by name, as temporaries are not safe there
    co_await query;
    if (!reply.Ok()) {
        eng::Log::Error("查询失败: {}", reply.error);
        co_return;
    }
    eng::HttpClient client(eng::Engine::Get());
    for (const CloudObject& game : reply.objects) {
        eng::Routine pictures = FetchShareGamePictures(client, game);
        co_await pictures;
    }
    // Tested here because the model objects may have been reset during the downloads.
    if (DymanicProxy) DymanicProxy->LinkPanelUIInitial();
}

eng::Routine DataManager::FetchShareGamePictures(eng::HttpClient& client, const CloudObject& game) {
    const std::optional<int32_t> id = ShareGameIdOf(game);
    if (!id) co_return;
    ProtoBuf::PlayerModel* player = GetPlayerModel();
    // Nothing is fetched when both pictures are on disk, when there is no player to record the
    // game for, or when the id is in the list of games already shared.
    if (BothSharePicturesThere(*id) || !player || std::ranges::count(player->alreadysharegameid(), *id) > 0) co_return;

    // Both downloads are started before either is awaited, so they run side by side, each with its
    // own time limit.
    const eng::HttpCall icon = DownloadTapTapShareGameInfo(client, game.Text("IconUrl").value_or(""), ShareGameIconFile(*id));
    const eng::HttpCall main = DownloadTapTapShareGameInfo(client, game.Text("imageUrl").value_or(""), ShareGameMainFile(*id));
    co_await icon.result;
    co_await main.result;
    if (icon.result.Get().Failed() || main.result.Get().Failed())
        eng::Log::Error("下载失败: {}, {}", icon.result.Get().errorText, main.result.Get().errorText);
    player = GetPlayerModel();  // the save may have been replaced meanwhile
    // The files on disk decide, not the two results, so the game is recorded only if both pictures
    // are present now.
    if (!BothSharePicturesThere(*id) || !player) co_return;
    if (std::ranges::count(player->sharegametaptapid(), *id) == 0) player->add_sharegametaptapid(*id);
    eng::Log::Info("下载成功");
}

eng::HttpCall DataManager::DownloadTapTapShareGameInfo(eng::HttpClient& client, const std::string& fileUrl,
                                                       const std::string& fileName) {
    eng::HttpRequest request;
    request.url = fileUrl;
    request.connectTimeout = kShareDownloadConnectTimeout;
    request.totalTimeout = kShareDownloadTimeout;
    request.maxBodyBytes = kSharePictureMaxBytes;
    // Built beforehand, as the callback keeps its own copies of the path and the address; the
    // parameters are references and may be gone when it runs.
    const std::string path = (PersistentFolder() / fileName).string();
    return client.Download(
        request, PersistentFolder(), fileName,
        [fileUrl, path](const eng::HttpResponse& done) {
            if (done.Failed()) eng::Log::Error("推荐游戏素材下载失败: {}", done.errorText);
            else eng::Log::Info("Saving {} to: {}", fileUrl, path);
        },
        [](const eng::HttpResponse& answer, std::string* why) {
            // Returning false with a reason refuses the answer. The status is tested first, so an
            // error page is reported by its status and not as a bad picture.
            if (answer.status != 200) {
                *why = "只接受状态200的回答，收到" + std::to_string(answer.status);
                return false;
            }
            const auto* bytes = reinterpret_cast<const uint8_t*>(answer.body.data());
            return eng::SpriteDecoder::IsPicture({bytes, answer.body.size()}, kSharePictureMaxSide, why);
        });
}
