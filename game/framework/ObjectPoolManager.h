#pragma once
#include <deque>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Node.h"
#include "game/framework/PoolType.h"
#include "game/framework/TempItem.h"

// Keeps closed screens and small views for their next open instead of destroying them: one
// first-in first-out queue per kind, and a second set of expiring queues for objects whose
// template marks them temporary. Every two seconds the maintenance drops at most one expired
// temporary object and trims each queue that is over its limit by one.
class ObjectPoolManager : public eng::Component {
    ENG_COMPONENT(ObjectPoolManager)
public:
    static constexpr size_t poolCount = 100;
    float removeTime = 60;    // seconds a temporary object is kept
    float invokingTime = 2;   // seconds between maintenance passes

    // The pool on "[ObjectPool]", kept across scene loads; made on first use (and again should
    // its object have been destroyed).
    static ObjectPoolManager& Instance();

    // A stored object of the kind (from the chosen set), else a new copy of the template;
    // activated. nullptr when the template cannot be found.
    eng::Node* GetObject(PoolType type, const std::string& abPath, const std::string& resName, bool isTemp);
    // The same, left inactive.
    eng::Node* GetObjectForHidden(PoolType type, const std::string& abName, const std::string& resName, bool isTemp);
    // Stores a closed object, inactive, under the holder named like it; never twice.
    void SaveObject(PoolType type, eng::Node* obj, bool isTemp);
    // A new copy of the template resName of bundle abPath; nullptr (logged) when it is missing.
    eng::Node* FindObject(const std::string& abPath, const std::string& resName);

    // The maintenance callback, run after every late frame.
    void UpdateTemporaryDic();
    // Destroys the head of the kind's queue when the queue holds more than poolCount.
    void CheckCountInPool(PoolType type, bool isTemp);

    // How many objects the kind's queue holds.
    size_t Count(PoolType type, bool isTemp) const;

private:
    eng::Node* Take(PoolType type, const std::string& abPath, const std::string& resName, bool isTemp, bool forHidden);
    // The head of the kind's queue (nullptr when it was destroyed elsewhere); `queued` tells
    // whether the queue held anything.
    eng::Node* TakeQueued(PoolType type, bool isTemp, bool forHidden, bool* queued);
    void PlaceUnderHolder(eng::Node* obj);
    void DestroyOneExpired();

    static eng::Node* NodeOf(const eng::NodeRef& entry) { return Live(entry.Get()); }
    static eng::Node* NodeOf(const TempItem& entry) { return Live(entry.obj.Get()); }
    static eng::Node* Live(eng::Node* node) { return node && !node->IsDestroying() ? node : nullptr; }
    // Takes the head of the kind's queue when it holds more than `above` entries; the head's
    // object, or nullptr when there was none or it is gone.
    template <typename Queue>
    static eng::Node* PopHead(std::map<PoolType, Queue>& set, PoolType type, size_t above) {
        const auto it = set.find(type);
        if (it == set.end() || it->second.size() <= above) return nullptr;
        eng::Node* head = NodeOf(it->second.front());
        it->second.pop_front();
        return head;
    }

    std::map<std::string, eng::NodeRef> poolParentList;
    std::map<PoolType, std::deque<eng::NodeRef>> permanentDic;
    std::map<PoolType, std::deque<TempItem>> temporaryDic;
    float timer = 0;

    static inline eng::CompRef<ObjectPoolManager> _instance;
};
