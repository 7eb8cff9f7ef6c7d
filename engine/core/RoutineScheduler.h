#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/NodeRef.h"
#include "engine/core/Routine.h"

namespace eng {

class Component;

// Keeps the running routines and resumes each when its wait is over. A routine stops for
// good when its node is deactivated or destroyed, or its component goes.
class RoutineScheduler {
public:
    ~RoutineScheduler();

    // Runs the routine synchronously up to its first wait; 0 when it finished at once.
    uint64_t Start(Routine routine, const Component* owner);
    void Stop(uint64_t id);
    void StopAllOf(const Component* owner);
    bool IsRunning(uint64_t id) const;
    // Starts a routine awaited by the running one, owned by the same component.
    uint64_t StartChild(Routine routine);

    // Resumes every routine whose wait (other than end-of-frame) is over.
    void Tick();
    // Resumes the routines that wait for the end of the frame.
    void TickEndOfFrame();

    bool HasWaiting() const { return !entries_.empty(); }
    size_t Count() const { return entries_.size(); }

private:
    struct Entry {
        uint64_t id;
        Routine::Handle handle;
        const Component* owner;
        std::weak_ptr<const void> ownerLife;
        NodeRef node;
        uint64_t epoch;
        bool stopped = false;
    };

    bool OwnerGone(const Entry& e) const;
    bool WaitOver(const Entry& e, bool endOfFrame) const;
    void Resume(Entry& e);
    void Walk(bool endOfFrame);
    void Sweep();

    std::vector<std::unique_ptr<Entry>> entries_;
    uint64_t nextId_ = 1;
    uint64_t current_ = 0;
    int depth_ = 0;
};

}  // namespace eng
