#pragma once
#include "game/framework/GameOverType.h"

#include <cstdint>

namespace ProtoBuf {
class AttributeData;
class RoleData;
class SaveData;
}  // namespace ProtoBuf
struct RoleStatusSetting;

// The model of the run's role (the save's roleModel.role).
// It keeps the whole message: its record may be absent still, or replaced by a new run.
class RoleProxy {
public:
    explicit RoleProxy(ProtoBuf::SaveData& saveData);

    // Asks for the saved game to be written; raises no event.
    void OnValueChanged();

    // Change one need, kept within 0..100, and save. A need that reaches 0 ends the run: the
    // game-over screen opens with the need's ending (the riot's during the riot); true then.
    bool ChangeFood(float value);
    bool ChangeWater(float value);
    bool ChangeSan(float value);
    bool ChangeTemperature(float value);
    // Money plus `value`, unbounded; saves.
    void ChangeMoney(int32_t value);

    // Gives the status unless the role holds it and it may not be held twice: its influence comes
    // into force once and every held status it conflicts with goes (each one's influence
    // reversed). Saves.
    void AddTempStatus(const RoleStatusSetting& roleStatusSetting);
    // Takes away the most recent instance of the status, reversing its influence once; saves
    // whether or not the role held it.
    void RemoveTempStatus(int32_t id);

    ProtoBuf::SaveData* saveData;

private:
    ProtoBuf::RoleData& Role();
    bool ChangeNeed(ProtoBuf::AttributeData& need, float change, GameOverType ending, const char* cause);
    // Reverses the influence of held status `index` and removes it.
    void TakeAway(int index);
};
