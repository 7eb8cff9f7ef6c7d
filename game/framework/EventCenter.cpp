/*
 * Keeps one handler list per event in a shared map: adding creates the list on demand, while
 * removing, raising and counting go through Find and do nothing, or give 0, when there is none.
 */
#include "game/framework/EventCenter.h"

std::map<EventDef, std::shared_ptr<EventCenter::HandlerList>>& EventCenter::evtCtr() {
    // Built on first use, so a listener may be added even during static initialisation.
    static std::map<EventDef, std::shared_ptr<HandlerList>> lists;
    return lists;
}

std::shared_ptr<EventCenter::HandlerList> EventCenter::Find(EventDef e) {
    const auto it = evtCtr().find(e);
    return it == evtCtr().end() ? nullptr : it->second;
}

void EventCenter::AddListener(EventDef e, Handler handler) {
    auto& list = evtCtr()[e];
    if (!list) list = std::make_shared<HandlerList>();
    list->AddUnique(std::move(handler));
}

void EventCenter::RemoveListener(EventDef e, const Handler& handler) {
    if (const auto list = Find(e)) list->Remove(handler);
}

void EventCenter::RemoveAllListener(EventDef e) {
    const auto it = evtCtr().find(e);
    if (it == evtCtr().end()) return;
    // A running raise may still hold this list, so it is emptied as well as taken out of the map.
    it->second->RemoveAll();
    evtCtr().erase(it);
}

void EventCenter::Call(EventDef e, const eng::Args& args) {
    if (const auto list = Find(e)) list->InvokeReversed(args);
}

void EventCenter::Call(EventDef e, const std::vector<Callback>& callbacks) {
    const auto list = Find(e);
    if (!list) return;
    const eng::Args args(callbacks.begin(), callbacks.end());
    list->Invoke(args);
}

size_t EventCenter::ListenerCount(EventDef e) {
    const auto list = Find(e);
    return list ? list->Count() : 0;
}
