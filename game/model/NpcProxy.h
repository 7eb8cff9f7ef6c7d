#pragma once
#include "engine/render/Sprite.h"
#include "game/framework/NPCType.h"
#include "game/framework/NpcShotType.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace eng {
class AnimatorController;
}
namespace ProtoBuf {
class NpcData;
class SaveData;
}  // namespace ProtoBuf
struct NpcCharacterSetting;
struct NpcShotSetting;
struct PlotSetting;

// One market character of the run (or the role, id -1, which has lines, plots and a figure but
// no saved record): its favour and trade state over its saved record, its lines and plots, and
// its pictures.
//
// The object lives as long as the world model, across runs; the saved record does not. The
// record is therefore found anew, by id in the current world, on every access: a run start that
// replaces the world needs to re-point nothing, and no access can reach a record that is gone.
// While the world holds no record of the character, reads give the record's defaults and writes
// change nothing (logged).
class NpcProxy {
public:
    // The gambler's state once he has been released: no stake, no orders, no work event.
    static constexpr int32_t GamblerReleased = 6;

    using SpritePtr = std::shared_ptr<const eng::Sprite>;
    using AnimatorPtr = std::shared_ptr<const eng::AnimatorController>;

    // Takes the character's row, lines and plots; `callBack` runs after every change through
    // SetCurrentStatus and SetExtraCount (the world passes its change callback).
    NpcProxy(int32_t npcId, ProtoBuf::SaveData& saveData, std::function<void()> callBack);

    NPCType npcType;
    int32_t id;
    const NpcCharacterSetting* config;  // null when the table lacks the id
    std::function<void()> callBack;
    // The character's lines by kind, in table order.
    std::map<NpcShotType, std::vector<const NpcShotSetting*>> ShotDic;
    // Plots of type 0 by favour level, of type 1 by storyline condition ("赢", "第一次输", ...),
    // of type 2 by guide condition ("引导"); a later row with the same key replaces an earlier one.
    std::map<int32_t, const PlotSetting*> talkDic;
    std::map<std::string, const PlotSetting*> funcDic;
    std::map<std::string, const PlotSetting*> guideDic;

    // The character's record in the current world; null while there is none.
    ProtoBuf::NpcData* proto() const;

    // The name plate "img_name_" + id and the figure animation "atr_" + id + "_panel" of the
    // bundle "icon/characters/" + id, loaded on first use (none without an engine).
    const SpritePtr& img_name();
    const AnimatorPtr& animatorController();

    // The display name, and the first day the character can be at the market.
    std::string Name() const;
    int32_t ShowUpDay() const;

    int32_t Like() const;
    int32_t CurrentStatus() const;
    void SetCurrentStatus(int32_t value);  // runs callBack
    std::string ExtraCount() const;
    void SetExtraCount(std::string value);  // runs callBack
    // At the market today.
    bool IsAvailable() const;
    void SetIsShowUp(bool value);
    int32_t IsHaveWorkingEvt() const;
    void SetIsHaveWorkingEvt(int32_t value);
    int32_t WorkingEvtId() const;
    void SetWorkingEvtId(int32_t value);

    // The favour change the player sees: favour + value, kept within 0..100, and the event popup
    // with a message and the effect "like:" + value (the requested change). A change of 0 within
    // range only logs. Saves nothing: the popup saves when it applies its effect.
    void ChangeLike(int32_t value);
    // Favour + value, kept within 0..100; no message, no callback.
    void ConfinemtChangeLike(int32_t value);

    // The first line of the kind, in table order, whose condition is empty or at most the favour;
    // null when none fits.
    const NpcShotSetting* GetShot(NpcShotType type) const;
    // The talk plot of the favour level (favour / 20); the level-0 plot once that one has been
    // played in this run (an only-once plot). Null, logged, when the table has no such plot.
    const PlotSetting* GetTalk() const;

private:
    void BuildShots();
    void BuildPlots();
    // The record to write, or null with a log line naming the operation.
    ProtoBuf::NpcData* Writable(const char* operation) const;
    // The record to read: the current one or the defaults.
    const ProtoBuf::NpcData& Readable() const;
    void Changed();

    ProtoBuf::SaveData* saveData_;
    SpritePtr imgName_;
    AnimatorPtr animator_;
    bool picturesLoaded_ = false;
};
