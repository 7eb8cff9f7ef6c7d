/*
 * Recycles scene nodes through queues kept per pool type, one set temporary and one permanent.
 * Take pops the head of a queue or builds a copy from a template; SaveObject deactivates a node
 * and appends it. Temporary entries also carry their save time, so they can expire, while both
 * kinds are held to a count limit. The frame dispatcher calls UpdateTemporaryDic, which trims the
 * queues at intervals.
 */
#include "game/framework/ObjectPoolManager.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/framework/ABManager.h"
#include "game/framework/GameUpdateMgr.h"
#include "game/framework/SceneSingleton.h"

ObjectPoolManager& ObjectPoolManager::Instance() {
    if (!_instance.Get()) {
        ObjectPoolManager* created = SceneSingleton::Create<ObjectPoolManager>("[ObjectPool]");
        // Bound to this component, so the dispatcher drops the callback once the pool is
        // destroyed, and a pool made later registers its own.
        GameUpdateMgr::Instance().AddUpdater(GameUpdateMgr::Updater::Bind(created, &ObjectPoolManager::UpdateTemporaryDic),
                                             GameUpdateMgr::UpdaterType::LaterUpdate);
        _instance = created;
    }
    return *_instance.Get();
}

eng::Node* ObjectPoolManager::GetObject(PoolType type, const std::string& abPath, const std::string& resName, bool isTemp) {
    return Take(type, abPath, resName, isTemp, false);
}

eng::Node* ObjectPoolManager::GetObjectForHidden(PoolType type, const std::string& abName, const std::string& resName,
                                                 bool isTemp) {
    return Take(type, abName, resName, isTemp, true);
}

// Queues are keyed by type alone: the path and name matter only when a copy is built. Callers must
// keep one kind of object per type, or they get back whatever was saved under it.
eng::Node* ObjectPoolManager::Take(PoolType type, const std::string& abPath, const std::string& resName, bool isTemp,
                                   bool forHidden) {
    // Tells an empty queue, where building a copy is the normal course, from a queue whose head
    // turned out to be dead, which goes to the retry below.
    bool queued = false;
    eng::Node* obj = TakeQueued(type, isTemp, forHidden, &queued);
    if (!queued) obj = FindObject(abPath, resName);
    if (!obj) {
        // The queued one was destroyed elsewhere, or the template did not copy: one more try.
        if (!forHidden) eng::Log::Error("为空");
        obj = FindObject(abPath, resName);
    }
    // Saved nodes are inactive, so this wakes them for GetObject; GetObjectForHidden leaves
    // activation to its caller.
    if (obj) obj->SetActive(!forHidden);
    return obj;
}

// The count is read before the pop, as taking the last entry would make the queue look empty.
eng::Node* ObjectPoolManager::TakeQueued(PoolType type, bool isTemp, bool forHidden, bool* queued) {
    *queued = Count(type, isTemp) > 0;
    if (isTemp) return PopHead(temporaryDic, type, 0);
    if (forHidden && *queued) eng::Log::Info("拿走永久对象池中的对象");
    return PopHead(permanentDic, type, 0);
}

eng::Node* ObjectPoolManager::FindObject(const std::string& abPath, const std::string& resName) {
    ABManager& ab = ABManager::Instance();
    eng::Node* copy = nullptr;
    if (const auto tpl = ab.LoadResource<nlohmann::json>(abPath, resName))
        copy = eng::TemplateBuilder(eng::ComponentRegistry::Shared(), &ab.Store()).Instantiate(*tpl, nullptr, abPath + ":" + resName);
    if (!copy) eng::Log::Error("找不到名字为{}的物体", resName);
    return copy;
}

void ObjectPoolManager::SaveObject(PoolType type, eng::Node* obj, bool isTemp) {
    if (isTemp && !temporaryDic.contains(type)) eng::Log::Info("临时对象池中没有该队列,添加");
    if (isTemp) temporaryDic[type];
    else permanentDic[type];
    if (!obj) {
        eng::Log::Error("您对象池中存入了一个空的对象!");
        return;
    }
    obj->SetActive(false);
    PlaceUnderHolder(obj);
    // A node saved twice keeps its one entry and its first save time; a second entry would hand
    // the same node to two callers.
    const auto holds = [obj](const auto& queue) {
        return std::ranges::any_of(queue, [obj](const auto& entry) { return NodeOf(entry) == obj; });
    };
    if (isTemp) {
        if (!holds(temporaryDic[type])) temporaryDic[type].push_back(TempItem{obj->Ref(), eng::Time::RealtimeSinceStartup()});
    } else if (!holds(permanentDic[type])) {
        permanentDic[type].push_back(obj->Ref());
    }
}

void ObjectPoolManager::PlaceUnderHolder(eng::Node* obj) {
    eng::NodeRef& holder = poolParentList[obj->Name()];
    // A name seen for the first time has an empty reference here, so one test covers both a new
    // holder and a destroyed one.
    if (!holder.Alive()) holder = eng::Node::Create(obj->Name(), GetNode())->Ref();
    obj->SetParent(holder.Get(), false);
}

void ObjectPoolManager::UpdateTemporaryDic() {
    timer += eng::Time::DeltaTime();
    if (timer < invokingTime) return;
    DestroyOneExpired();
    for (const auto& [kind, queue] : permanentDic) CheckCountInPool(kind, false);
    for (const auto& [kind, queue] : temporaryDic) CheckCountInPool(kind, true);
    // Restarts from zero, so time beyond the interval is not carried over.
    timer = 0;
}

void ObjectPoolManager::DestroyOneExpired() {
    const double now = eng::Time::RealtimeSinceStartup();
    for (auto& [kind, queue] : temporaryDic) {
        // Saves append in time order, so the front is the oldest and the only one to test. An
        // entry exactly removeTime old stays.
        if (queue.empty() || now - queue.front().saveTime <= removeTime) continue;
        if (eng::Node* obj = PopHead(temporaryDic, kind, 0)) eng::Node::Destroy(obj);
        // Ends the pass after one entry across all types, even if its node was already gone, which
        // spreads the cost of destruction over several passes.
        return;
    }
}

// Destroys at most one node per call, taken from the old end of the queue, so a large excess
// shrinks over several passes. A queue holding exactly poolCount is left alone.
void ObjectPoolManager::CheckCountInPool(PoolType type, bool isTemp) {
    if (Count(type, isTemp) <= poolCount) return;
    eng::Node* head = isTemp ? PopHead(temporaryDic, type, poolCount) : PopHead(permanentDic, type, poolCount);
    if (head) eng::Node::Destroy(head);
    eng::Log::Warn("{}{}数量过多，已删除", isTemp ? "对象池临时对象:" : "对象池永久对象:", EnumName(type));
}

// Looks up with find so that asking about an unused type adds no queue. Entries whose node was
// destroyed elsewhere still count.
size_t ObjectPoolManager::Count(PoolType type, bool isTemp) const {
    if (isTemp) {
        const auto it = temporaryDic.find(type);
        return it == temporaryDic.end() ? 0 : it->second.size();
    }
    const auto it = permanentDic.find(type);
    return it == permanentDic.end() ? 0 : it->second.size();
}
