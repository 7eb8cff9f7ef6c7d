#include "game/data/SaveDataSource.h"

#include "game/data/DataManager.h"
#include "game/model/PlayerProxy.h"
#include "proto/SaveData.pb.h"

namespace {

// The player model object, once the installed save has its player record (a new save is
// installed before its records are made, and the model would create an empty one).
PlayerProxy* Player() {
    return DataManager::PlayerProxy && DataManager::GetPlayerModel() ? DataManager::PlayerProxy.get() : nullptr;
}

// The save's sound switches; none before the save has them.
const ProtoBuf::SettingData* Switches() {
    const ProtoBuf::PlayerModel* player = DataManager::GetPlayerModel();
    return player && player->has_gamesetting() ? &player->gamesetting() : nullptr;
}

// The first row of the dictionary with that id, or null.
template <class T>
const T* Row(const SettingDic<T>& dic, int id) {
    const auto found = dic.find(id);
    return found == dic.end() ? nullptr : found->second;
}

}  // namespace

bool SaveDataSource::IsOpenBGM() const {
    const ProtoBuf::SettingData* switches = Switches();
    return switches ? switches->isopenbgm() : GameDataSource::IsOpenBGM();
}

bool SaveDataSource::IsOpenSE() const {
    const ProtoBuf::SettingData* switches = Switches();
    return switches ? switches->isopense() : GameDataSource::IsOpenSE();
}

float SaveDataSource::FateCount() const {
    const PlayerProxy* player = Player();
    return player ? player->FateCount() : GameDataSource::FateCount();
}

std::optional<GameDataSource::DesInfo> SaveDataSource::GameStyleDesInfo(int id) const {
    const GameStyleDesInfoSetting* row = Row(DataManager::Instance().gameStyleDesInfoDic, id);
    if (!row) return std::nullopt;
    return DesInfo{row->title.value_or(""), row->content.value_or("")};
}

std::optional<int> SaveDataSource::DialogueStatus(int settingId) const {
    const PlayerProxy* player = Player();
    if (!player) return GameDataSource::DialogueStatus(settingId);
    if (!player->HasDialogGuide(settingId)) return std::nullopt;
    return player->GetDialogGuideStatus(settingId);
}

bool SaveDataSource::CheckDiaologue(int settingId) const {
    const PlayerProxy* player = Player();
    return player ? player->CheckDiaologue(settingId) : GameDataSource::CheckDiaologue(settingId);
}

void SaveDataSource::PutDialogueOngoing(int settingId) {
    if (PlayerProxy* player = Player()) player->PutDialogueOngoing(settingId);
}

const DialogueSetting* SaveDataSource::DialogueRow(int settingId) const {
    return Row(DataManager::Instance().dialogueDic, settingId);
}
