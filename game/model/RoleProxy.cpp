#include "game/model/RoleProxy.h"

#include "engine/core/Log.h"
#include "game/data/DataManager.h"
#include "game/data/TableReader.h"
#include "game/framework/CommonUtil.h"
#include "game/framework/PanelManager.h"
#include "game/model/DymanicProxy.h"
#include "game/model/GrammarText.h"
#include "game/model/OperationText.h"
#include "game/model/WorldProxy.h"
#include "proto/SaveData.pb.h"

#include <algorithm>
#include <cstdint>

RoleProxy::RoleProxy(ProtoBuf::SaveData& saveData) : saveData(&saveData) {}

ProtoBuf::RoleData& RoleProxy::Role() { return *saveData->mutable_rolemodel()->mutable_role(); }

void RoleProxy::OnValueChanged() { DataManager::Instance().SaveData(); }

bool RoleProxy::ChangeFood(float value) { return ChangeNeed(*Role().mutable_food(), value, GameOverType::Ersi, "饿死"); }

bool RoleProxy::ChangeWater(float value) { return ChangeNeed(*Role().mutable_water(), value, GameOverType::Kesi, "渴死"); }

bool RoleProxy::ChangeSan(float value) { return ChangeNeed(*Role().mutable_san(), value, GameOverType::Fafeng, "发疯"); }

bool RoleProxy::ChangeTemperature(float value) {
    return ChangeNeed(*Role().mutable_temperature(), value, GameOverType::Lengsi, "冷死");
}

bool RoleProxy::ChangeNeed(ProtoBuf::AttributeData& need, float change, GameOverType ending, const char* cause) {
    need.set_value(CommonUtil::CheckValue(need.value() + change));
    if (need.value() > 0.f) {
        OnValueChanged();
        return false;
    }
    const bool riot = DataManager::WorldProxy && DataManager::WorldProxy->IsInBaoDong();
    if (!riot) eng::Log::Error("{}", cause);
    PanelManager::Instance().OpenGameOverPanel(riot ? GameOverType::HardGangsFaild2 : ending, true);
    OnValueChanged();
    return true;
}

void RoleProxy::ChangeMoney(int32_t value) {
    ProtoBuf::RoleData& role = Role();
    const int64_t money = static_cast<int64_t>(role.money()) + value;
    role.set_money(static_cast<int32_t>(std::clamp<int64_t>(money, INT32_MIN, INT32_MAX)));
    OnValueChanged();
}

void RoleProxy::AddTempStatus(const RoleStatusSetting& roleStatusSetting) {
    const int32_t id = TableReader::ParseId(roleStatusSetting.id).value_or(0);
    auto& held = *Role().mutable_roletempstatuslist();
    const bool holds = std::any_of(held.begin(), held.end(), [&](const ProtoBuf::StatusData& s) { return s.id() == id; });
    if (holds && !CommonUtil::ToBool(roleStatusSetting.isRepeat)) return;
    ProtoBuf::StatusData* status = held.Add();
    status->set_id(id);
    status->set_continuetime(CommonUtil::ToInt32(roleStatusSetting.continueTime));
    status->set_isavailable(CommonUtil::ToBool(roleStatusSetting.isAvailable));
    status->set_isnewstatus(true);
    DataManager::DymanicProxy->AddInfluence(roleStatusSetting.influence, 1, false);
    if (roleStatusSetting.conflictId && !roleStatusSetting.conflictId->empty())
        for (const std::string_view conflict : GrammarText::Split(*roleStatusSetting.conflictId, '|')) {
            const std::optional<int32_t> conflictId = OperationText::ReadInt32(conflict);
            for (int i = held.size() - 1; conflictId && i >= 0; --i)
                if (held.Get(i).id() == *conflictId) TakeAway(i);
        }
    OnValueChanged();
}

void RoleProxy::RemoveTempStatus(int32_t id) {
    const auto& held = Role().roletempstatuslist();
    for (int i = held.size() - 1; i >= 0; --i)
        if (held.Get(i).id() == id) {
            eng::Log::Info("去除状态{}", id);
            TakeAway(i);
            break;
        }
    OnValueChanged();
}

void RoleProxy::TakeAway(int index) {
    auto& held = *Role().mutable_roletempstatuslist();
    if (const RoleStatusSetting* row = DataManager::ReturnSettingByid<RoleStatusSetting>(held.Get(index).id()))
        DataManager::DymanicProxy->ReduceInfluence(row->influence, false);
    held.DeleteSubrange(index, 1);
}
