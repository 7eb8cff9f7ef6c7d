#pragma once
#include <functional>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Args.h"
#include "engine/core/Delegate.h"
#include "engine/core/Signal.h"
#include "game/framework/EventDef.h"

// The one event hub: parts that must not know each other raise and hear events by id with
// an argument array. Every raise walks a snapshot of the event's handlers, so a handler may
// remove handlers (itself or others), register new ones or close screens while it runs:
// a removed handler is not called any more, a new one waits for the next raise, and a
// handler bound to a component that is gone is skipped.
class EventCenter {
public:
    using Handler = eng::Delegate<void(const eng::Args&)>;
    // The payload of the callback form: each slot of the array holds one of these.
    using Callback = std::function<void()>;

    // Appends the handler unless an equal one (same object and member, or a copy of the
    // same lambda) is registered for the event.
    static void AddListener(EventDef e, Handler handler);
    // Removes the first equal handler; nothing when there is none.
    static void RemoveListener(EventDef e, const Handler& handler);
    // Drops the event's list entirely.
    static void RemoveAllListener(EventDef e);

    // The argument form: the handlers hear `args`, the last registered first.
    static void Call(EventDef e, const eng::Args& args);
    // The callback form: the handlers hear the callbacks (each slot a Callback, or an empty
    // array when nothing is passed), the first registered first.
    static void Call(EventDef e, const std::vector<Callback>& callbacks = {});

    static size_t ListenerCount(EventDef e);

    // A screen's table of events and member handlers: each handler bound to `owner` is added
    // (on) or removed (off), in table order.
    template <class Owner, size_t N>
    static void Listen(Owner* owner, const std::pair<EventDef, void (Owner::*)(const eng::Args&)> (&listeners)[N], bool on) {
        for (const auto& [event, handler] : listeners) {
            const Handler bound = Handler::Bind(owner, handler);
            if (on) AddListener(event, bound);
            else RemoveListener(event, bound);
        }
    }

private:
    using HandlerList = eng::Signal<const eng::Args&>;
    // Lists are shared with a running raise, so dropping one mid-walk cannot pull it away.
    static std::map<EventDef, std::shared_ptr<HandlerList>>& evtCtr();
    static std::shared_ptr<HandlerList> Find(EventDef e);
};
