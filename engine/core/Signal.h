#pragma once
#include <memory>
#include <vector>

#include "engine/core/Delegate.h"

namespace eng {

// A multicast of delegates. Invoking walks a snapshot of the handlers taken at the start,
// so a handler may add or remove handlers, close its own screen or destroy its owner while
// it runs: handlers added during the walk wait for the next one, handlers removed during
// the walk are not called any more, and handlers whose owner is gone are skipped.
template <typename... A>
class Signal {
public:
    using Handler = Delegate<void(A...)>;

    void Add(Handler handler) {
        DropInert();
        entries_.push_back(std::make_shared<Entry>(Entry{std::move(handler)}));
    }

    // Adds the handler unless an equal one is registered; true when added.
    bool AddUnique(Handler handler) {
        DropInert();
        if (Contains(handler)) return false;
        Add(std::move(handler));
        return true;
    }

    bool Contains(const Handler& handler) const {
        for (const auto& e : entries_)
            if (e->handler == handler) return true;
        return false;
    }

    // Removes the first handler equal to `handler`; nothing when none is.
    void Remove(const Handler& handler) {
        for (auto it = entries_.begin(); it != entries_.end(); ++it) {
            if ((*it)->handler == handler) {
                (*it)->removed = true;
                entries_.erase(it);
                return;
            }
        }
    }

    void RemoveAll() {
        for (auto& e : entries_) e->removed = true;
        entries_.clear();
    }

    size_t Count() const { return entries_.size(); }
    bool Empty() const { return entries_.empty(); }

    // First registered first.
    void Invoke(const A&... args) const { Walk(false, args...); }
    // Last registered first.
    void InvokeReversed(const A&... args) const { Walk(true, args...); }

private:
    struct Entry {
        Handler handler;
        bool removed = false;
    };

    // Handlers whose owner is gone never run again. They go before anything is added, so a
    // new object that the allocator placed where a destroyed one was is not taken for it.
    void DropInert() {
        std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) {
            if (e->handler.IsCallable()) return false;
            e->removed = true;
            return true;
        });
    }

    void Walk(bool reversed, const A&... args) const {
        const auto snapshot = entries_;
        const size_t n = snapshot.size();
        for (size_t k = 0; k < n; ++k) {
            const auto& entry = snapshot[reversed ? n - 1 - k : k];
            if (!entry->removed) entry->handler(args...);
        }
    }

    std::vector<std::shared_ptr<Entry>> entries_;
};

}  // namespace eng
