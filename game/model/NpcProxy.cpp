/*
 * Binds one character's fixed table rows to its changeable saved record. The constructor indexes
 * the lines and plots once; favour, status and trade data are looked up in the save on each
 * access, reads going through Readable and writes through Writable. GetShot and GetTalk combine
 * the two, picking a row by the current favour. The rows and the save are held by pointer, so both
 * must outlive the object.
 */
#include "game/model/NpcProxy.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "game/data/DataManager.h"
#include "game/data/TableReader.h"
#include "game/framework/CommonUtil.h"
#include "game/framework/PanelManager.h"
#include "game/framework/PathConstant.h"
#include "game/model/PictureLoader.h"
#include "proto/SaveData.pb.h"

#include <algorithm>

namespace {

constexpr int32_t kMinLike = 0;
constexpr int32_t kMaxLike = 100;
// Favour 0..19 is talk level 0, 20..39 level 1, and so on; the maximum of 100 is a level of its
// own, 5.
constexpr int32_t kLikePerTalkLevel = 20;

// Plot types of the character plot table.
constexpr int32_t kTalkPlot = 0;
constexpr int32_t kStoryPlot = 1;
constexpr int32_t kGuidePlot = 2;

// Takes 64 bits so that callers can add a change to the favour without int32 overflow before the
// clamp.
int32_t ClampLike(int64_t like) { return static_cast<int32_t>(std::clamp<int64_t>(like, kMinLike, kMaxLike)); }

}  // namespace

NpcProxy::NpcProxy(int32_t npcId, ProtoBuf::SaveData& saveData, std::function<void()> callBack)
    : npcType(static_cast<NPCType>(npcId)),
      id(npcId),
      config(DataManager::ReturnSettingByid<NpcCharacterSetting>(npcId)),
      callBack(std::move(callBack)),
      saveData_(&saveData) {
    BuildShots();
    BuildPlots();
}

// Stores pointers into DataManager's npcShotList, so its rows must stay in place while this object
// is in use. Appending keeps the table order, on which GetShot depends.
void NpcProxy::BuildShots() {
    for (const NpcShotSetting& row : DataManager::Instance().npcShotList)
        if (CommonUtil::ToInt32(row.npcType) == id)
            ShotDic[static_cast<NpcShotType>(CommonUtil::ToInt32(row.shotType))].push_back(&row);
}

void NpcProxy::BuildPlots() {
    for (const PlotSetting& row : DataManager::Instance().npcPlotList) {
        if (CommonUtil::ToInt32(row.npcType) != id) continue;
        const std::string condition = row.condition.value_or("");
        // The condition is a favour level for talk plots, so "2" is the plot for favour 40..59,
        // but plain text for the other two types. Rows of further types are skipped.
        switch (CommonUtil::ToInt32(row.plotType)) {
            case kTalkPlot: talkDic[CommonUtil::ToInt32(condition)] = &row; break;
            case kStoryPlot: funcDic[condition] = &row; break;
            case kGuidePlot: guideDic[condition] = &row; break;
            default: break;
        }
    }
}

ProtoBuf::NpcData* NpcProxy::proto() const {
    // mutable_worldmodel() would create an empty world where the save has none, so its presence is
    // tested first and a mere read leaves the save unchanged.
    if (!saveData_->has_worldmodel()) return nullptr;
    for (ProtoBuf::NpcData& record : *saveData_->mutable_worldmodel()->mutable_npclist())
        if (record.id() == id) return &record;
    return nullptr;
}

// The default instance is a protobuf static, so the returned reference stays valid when there is
// no record.
const ProtoBuf::NpcData& NpcProxy::Readable() const {
    const ProtoBuf::NpcData* record = proto();
    return record ? *record : ProtoBuf::NpcData::default_instance();
}

ProtoBuf::NpcData* NpcProxy::Writable(const char* operation) const {
    ProtoBuf::NpcData* record = proto();
    if (!record) eng::Log::Error("角色{}没有存档记录，忽略{}", id, operation);
    return record;
}

void NpcProxy::Changed() {
    if (callBack) callBack();
}

const NpcProxy::SpritePtr& NpcProxy::img_name() {
    if (!picturesLoaded_ && eng::Engine::Exists()) {
        // Set before loading, so pictures that fail to load are not tried again on later calls;
        // without an engine the flag stays false and a later call can still load them.
        picturesLoaded_ = true;
        const std::string bundle = std::string(PathConstant::CharacterIconPath) + "/" + std::to_string(id);
        imgName_ = PictureLoader::FromBundle(bundle, "img_name_" + std::to_string(id));
        animator_ = PictureLoader::AnimatorFromBundle(bundle, "atr_" + std::to_string(id) + "_panel");
    }
    return imgName_;
}

const NpcProxy::AnimatorPtr& NpcProxy::animatorController() {
    img_name();  // both load together
    return animator_;
}

std::string NpcProxy::Name() const { return config ? config->name.value_or("") : std::string(); }

int32_t NpcProxy::ShowUpDay() const { return config ? CommonUtil::ToInt32(config->showUpDay) : 0; }

int32_t NpcProxy::Like() const { return Readable().like(); }

int32_t NpcProxy::CurrentStatus() const { return Readable().currentstatus(); }

// The callback runs after the write, so it sees the new value; without a record neither happens.
void NpcProxy::SetCurrentStatus(int32_t value) {
    ProtoBuf::NpcData* record = Writable("CurrentStatus");
    if (!record) return;
    record->set_currentstatus(value);
    Changed();
}

std::string NpcProxy::ExtraCount() const { return Readable().extracount(); }

void NpcProxy::SetExtraCount(std::string value) {
    ProtoBuf::NpcData* record = Writable("ExtraCount");
    if (!record) return;
    record->set_extracount(std::move(value));
    Changed();
}

bool NpcProxy::IsAvailable() const { return Readable().isshowup(); }

void NpcProxy::SetIsShowUp(bool value) {
    if (ProtoBuf::NpcData* record = Writable("IsShowUp")) record->set_isshowup(value);
}

int32_t NpcProxy::IsHaveWorkingEvt() const { return Readable().ishaveworkingevt(); }

void NpcProxy::SetIsHaveWorkingEvt(int32_t value) {
    if (ProtoBuf::NpcData* record = Writable("IsHaveWorkingEvt")) record->set_ishaveworkingevt(value);
}

int32_t NpcProxy::WorkingEvtId() const { return Readable().workingevtid(); }

void NpcProxy::SetWorkingEvtId(int32_t value) {
    if (ProtoBuf::NpcData* record = Writable("WorkingEvtId")) record->set_workingevtid(value);
}

void NpcProxy::ChangeLike(int32_t value) {
    if (DataManager::Instance().RefusedAfterRunEnd("ChangeLike")) return;
    ProtoBuf::NpcData* record = Writable("ChangeLike");
    if (!record) return;
    // The unclamped sum is kept to choose the message: 95 with a change of 10 gives 105, so 100 is
    // stored and the message for the highest value is shown. Landing exactly on 0 or 100 counts as
    // an ordinary change.
    const int64_t sum = static_cast<int64_t>(record->like()) + value;
    record->set_like(ClampLike(sum));
    std::string message;
    if (sum < kMinLike) {
        message = Name() + "好感度降至最低";
    } else if (sum > kMaxLike) {
        message = Name() + "好感度已达最高值";
    } else {
        eng::Log::Info("{}好感变更{}", Name(), record->like());
        if (value == 0) return;
        message = Name() + "好感度变化";
    }
    PanelManager::Instance().OpenEventHappenPanel(std::move(message), "like:" + std::to_string(value), std::nullopt);
}

void NpcProxy::ConfinemtChangeLike(int32_t value) {
    if (DataManager::Instance().RefusedAfterRunEnd("ConfinemtChangeLike")) return;
    if (ProtoBuf::NpcData* record = Writable("ConfinemtChangeLike"))
        record->set_like(ClampLike(static_cast<int64_t>(record->like()) + value));
}

const NpcShotSetting* NpcProxy::GetShot(NpcShotType type) const {
    const auto lines = ShotDic.find(type);
    if (lines == ShotDic.end()) return nullptr;
    const int32_t like = Like();
    // The first match wins, so the order of the rows matters: at favour 45, conditions 60, 40, 20
    // give the 40 row, while 20, 40, 60 stop at 20. A row without a condition hides those after
    // it.
    for (const NpcShotSetting* line : lines->second) {
        const std::string condition = line->condition.value_or("");
        if (condition.empty() || CommonUtil::ToInt32(condition) <= like) return line;
    }
    return nullptr;
}

const PlotSetting* NpcProxy::GetTalk() const {
    const int32_t like = Like();
    const int32_t level = like / kLikePerTalkLevel;
    eng::Log::Info("好感{}", like);
    eng::Log::Info("好感等级：{}", level);
    auto plotOf = [this](int32_t talkLevel) -> const PlotSetting* {
        const auto found = talkDic.find(talkLevel);
        if (found != talkDic.end()) return found->second;
        eng::Log::Error("角色{}没有好感等级{}的对话剧情", id, talkLevel);
        return nullptr;
    };
    const PlotSetting* plot = plotOf(level);
    // A missing plot for the level ends the search here; level 0 stands in for a plot already
    // played, not for a missing one.
    if (!plot) return nullptr;
    const auto& played = saveData_->worldmodel().existplotlist();
    const int32_t plotId = TableReader::ParseId(plot->id).value_or(0);
    // At favour 45 the level is 2: its plot is returned until its id is in the world's list of
    // played plots, and from then on the level-0 plot, which may be returned repeatedly.
    const bool playedOnce = std::find(played.begin(), played.end(), plotId) != played.end();
    return playedOnce ? plotOf(0) : plot;
}
