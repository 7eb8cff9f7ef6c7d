/*
 * Runs registered callbacks from the engine's frame hooks and from a routine, and advances
 * countdown timers from a second routine; Init starts both routines. Registration edits the live
 * lists, while Run and StepTimers walk copies from the newest entry to the oldest, so a callback
 * can change the lists in mid-walk. Entries are shared between a list and its copies, and the
 * removed flag is how a removal reaches a walk already under way.
 */
#include "game/framework/GameUpdateMgr.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "game/framework/SceneSingleton.h"

GameUpdateMgr& GameUpdateMgr::Instance() {
    if (!_instance.Get()) {
        GameUpdateMgr* created = SceneSingleton::Create<GameUpdateMgr>("[GameUpdater]");
        created->Init();
        // Set only after Init returns: a call to Instance() from inside Init would find the
        // reference empty and create another dispatcher.
        _instance = created;
    }
    return *_instance.Get();
}

void GameUpdateMgr::Init() {
    StartRoutine(UpdateCoroutine());
    StartRoutine(UpdateTimer());
}

GameUpdateMgr::UpdaterList* GameUpdateMgr::List(UpdaterType type) {
    const auto index = static_cast<size_t>(type);
    // A negative value turns into a huge size_t, so this one comparison rejects values on both
    // sides: -1 and 4 both give nullptr.
    return index < _lists.size() ? &_lists[index] : nullptr;
}

size_t GameUpdateMgr::Count(UpdaterType type) const { return _lists.at(static_cast<size_t>(type)).size(); }

void GameUpdateMgr::AddUpdater(Updater updater, UpdaterType type) {
    UpdaterList* list = List(type);
    if (!list) return;
    // Entries that can never run go first, so a new owner placed where a destroyed one was
    // is not mistaken for it when it removes its updater.
    std::erase_if(*list, [](const std::shared_ptr<Entry>& e) {
        if (e->updater.IsCallable()) return false;
        // A Run in progress may still hold this entry in its snapshot, and the flag makes it skip
        // the entry there too.
        e->removed = true;
        return true;
    });
    list->push_back(std::make_shared<Entry>(Entry{std::move(updater)}));
}

void GameUpdateMgr::RemoveUpdater(const Updater& updater, UpdaterType type) {
    UpdaterList* list = List(type);
    if (!list) return;
    // A callback added twice has two entries and runs twice. This takes out the older one, so each
    // registration needs its own removal.
    const auto it = std::find_if(list->begin(), list->end(), [&](const auto& e) { return e->updater == updater; });
    if (it == list->end()) return;
    (*it)->removed = true;
    list->erase(it);
}

void GameUpdateMgr::Run(UpdaterType type) {
    UpdaterList& list = *List(type);
    // Copies the pointers, not the entries. With A, B and C registered the order is C, B, A: if C
    // removes A, A is skipped in this same walk; if C adds D, D is only in the live list and waits
    // for the next Run.
    const UpdaterList snapshot = list;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        Entry& entry = **it;
        if (entry.removed) continue;
        if (entry.updater.IsCallable()) {
            entry.updater();
            continue;
        }
        // Empty, or its owner is gone: dropped from the list.
        entry.removed = true;
        std::erase(list, *it);
    }
}

void GameUpdateMgr::Update() { Run(UpdaterType::Update); }
void GameUpdateMgr::FixedUpdate() { Run(UpdaterType::FixedUpdate); }
void GameUpdateMgr::LateUpdate() { Run(UpdaterType::LaterUpdate); }

eng::Routine GameUpdateMgr::UpdateCoroutine() {
    for (;;) {
        Run(UpdaterType::Coroutine);
        co_await eng::NextFrame{};
    }
}

eng::Routine GameUpdateMgr::UpdateTimer() {
    for (;;) {
        StepTimers();
        co_await eng::NextFrame{};
    }
}

void GameUpdateMgr::StepTimers() {
    const auto snapshot = _TimeHandlers;
    for (auto it = snapshot.rbegin(); it != snapshot.rend(); ++it) {
        const auto& timer = *it;
        // Checked before advancing, so a timer that finishes in Advance stays listed, and counted
        // by TimerCount, until the next pass.
        if (timer->IsDone() || timer->IsKilled()) std::erase(_TimeHandlers, timer);
        else timer->Advance(eng::Time::DeltaTime());
    }
}

std::shared_ptr<TimeHandler> GameUpdateMgr::AddTimer(float delay, TimeHandler::Callback onComplete,
                                                     TimeHandler::ProgressCallback onUpdate,
                                                     std::optional<eng::NodeRef> obj) {
    if (delay <= 0) {
        if (onComplete) onComplete();
        return nullptr;
    }
    auto timer = std::make_shared<TimeHandler>(delay, std::move(onComplete), std::move(onUpdate), std::move(obj));
    _TimeHandlers.push_back(timer);
    return timer;
}

std::shared_ptr<TimeHandler> GameUpdateMgr::CreateTimer(float delay, TimeHandler::Callback onComplete,
                                                        TimeHandler::ProgressCallback onUpdate) {
    return AddTimer(delay, std::move(onComplete), std::move(onUpdate), std::nullopt);
}

std::shared_ptr<TimeHandler> GameUpdateMgr::CreateTimer(eng::Node* obj, float delay, TimeHandler::Callback onComplete,
                                                        TimeHandler::ProgressCallback onUpdate) {
    // A null obj becomes an empty reference, not nullopt, so TimeHandler can tell a timer whose
    // object is missing from one never bound to any.
    return AddTimer(delay, std::move(onComplete), std::move(onUpdate), obj ? obj->Ref() : eng::NodeRef{});
}

std::shared_ptr<TimeHandler> GameUpdateMgr::CreateOneFrameTimer(TimeHandler::Callback onComplete,
                                                                TimeHandler::ProgressCallback onUpdate) {
    // Must stay above 0, or AddTimer would run onComplete inside this call. An ordinary frame of
    // 0.016 s is longer than this delay.
    return CreateTimer(0.001f, std::move(onComplete), std::move(onUpdate));
}

void GameUpdateMgr::PauseTimeHandlerList(bool pause) {
    // Reaches the timers listed now; one created later is not affected by this call.
    for (const auto& timer : _TimeHandlers) timer->Pause(pause);
}
