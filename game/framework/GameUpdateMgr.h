#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Delegate.h"
#include "engine/core/Node.h"
#include "engine/core/Routine.h"
#include "game/framework/EnumTable.h"
#include "game/framework/TimeHandler.h"

#define FY_UPDATER_TYPE_MEMBERS(X) X(Update, 0) X(FixedUpdate, 1) X(LaterUpdate, 2) X(Coroutine, 3)

// The one place where the engine's frame callbacks enter the game: callbacks registered on
// one of four lists run every frame, every fixed step, every late frame, or once a frame
// from the dispatcher's routine; it also runs countdown timers. Each list is walked from
// the last registered callback to the first over a snapshot: a callback may remove itself or
// others (a removed one does not run) or register new ones (they first run next frame), and
// a callback whose owning component is gone is dropped instead of run.
class GameUpdateMgr : public eng::Component {
    ENG_COMPONENT(GameUpdateMgr)
public:
    FY_ENUM_DECLARE(UpdaterType, FY_UPDATER_TYPE_MEMBERS);
    using Updater = eng::Delegate<void()>;

    // The dispatcher on "[GameUpdater]", kept across scene loads; made on first use and
    // again should its object have been destroyed.
    static GameUpdateMgr& Instance();

    void AddUpdater(Updater updater, UpdaterType type);
    // Removes the first equal callback of that list; nothing when there is none.
    void RemoveUpdater(const Updater& updater, UpdaterType type);

    // delay <= 0 runs onComplete at once and gives nullptr.
    std::shared_ptr<TimeHandler> CreateTimer(float delay, TimeHandler::Callback onComplete,
                                             TimeHandler::ProgressCallback onUpdate = {});
    // The same, bound to a scene object: once it is gone the timer stops without callbacks.
    std::shared_ptr<TimeHandler> CreateTimer(eng::Node* obj, float delay, TimeHandler::Callback onComplete,
                                             TimeHandler::ProgressCallback onUpdate = {});
    std::shared_ptr<TimeHandler> CreateOneFrameTimer(TimeHandler::Callback onComplete,
                                                     TimeHandler::ProgressCallback onUpdate = {});
    void PauseTimeHandlerList(bool pause);

    size_t UpdateCount() const { return Count(UpdaterType::Update); }
    size_t FixedUpdateCount() const { return Count(UpdaterType::FixedUpdate); }
    size_t LaterUpdateCount() const { return Count(UpdaterType::LaterUpdate); }
    size_t CoroutineCount() const { return Count(UpdaterType::Coroutine); }
    size_t TimerCount() const { return _TimeHandlers.size(); }

protected:
    void Update() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    struct Entry {
        Updater updater;
        bool removed = false;
    };
    using UpdaterList = std::vector<std::shared_ptr<Entry>>;

    void Init();
    eng::Routine UpdateCoroutine();
    eng::Routine UpdateTimer();
    void Run(UpdaterType type);
    void StepTimers();
    std::shared_ptr<TimeHandler> AddTimer(float delay, TimeHandler::Callback onComplete,
                                          TimeHandler::ProgressCallback onUpdate, std::optional<eng::NodeRef> obj);
    UpdaterList* List(UpdaterType type);
    size_t Count(UpdaterType type) const;

    static inline eng::CompRef<GameUpdateMgr> _instance;
    // Indexed by UpdaterType: _UpdateList, _FixedUpdateList, _LaterUpdateList, _CoroutineList.
    std::array<UpdaterList, 4> _lists;
    std::vector<std::shared_ptr<TimeHandler>> _TimeHandlers;
};

FY_ENUM_NAMES(GameUpdateMgr::UpdaterType, FY_UPDATER_TYPE_MEMBERS);
#undef FY_UPDATER_TYPE_MEMBERS
