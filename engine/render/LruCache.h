#pragma once
#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>

namespace eng {

// A map that forgets its least recently used entries once it holds more than maxEntries
// entries or more than maxCost in total (each entry states its cost, such as its bytes).
// The newest entry always stays, however costly.
template <typename Key, typename Value, typename Hash = std::hash<Key>>
class LruCache {
public:
    LruCache(size_t maxEntries, size_t maxCost) : maxEntries_(maxEntries), maxCost_(maxCost) {}

    // The entry, now the most recently used one; null when absent.
    Value* Find(const Key& key) {
        auto found = index_.find(key);
        if (found == index_.end()) return nullptr;
        entries_.splice(entries_.begin(), entries_, found->second);
        return &found->second->value;
    }

    Value& Put(const Key& key, Value value, size_t cost) {
        Erase(key);
        entries_.push_front(Entry{key, std::move(value), cost});
        index_.emplace(key, entries_.begin());
        cost_ += cost;
        while (entries_.size() > 1 && (entries_.size() > maxEntries_ || cost_ > maxCost_)) EraseOldest();
        return entries_.front().value;
    }

    size_t Size() const { return entries_.size(); }
    size_t Cost() const { return cost_; }
    void Clear() {
        entries_.clear();
        index_.clear();
        cost_ = 0;
    }

private:
    struct Entry {
        Key key;
        Value value;
        size_t cost;
    };
    using Iterator = typename std::list<Entry>::iterator;

    void Erase(const Key& key) {
        auto found = index_.find(key);
        if (found == index_.end()) return;
        cost_ -= found->second->cost;
        entries_.erase(found->second);
        index_.erase(found);
    }
    void EraseOldest() { Erase(entries_.back().key); }

    size_t maxEntries_;
    size_t maxCost_;
    size_t cost_ = 0;
    std::list<Entry> entries_;
    std::unordered_map<Key, Iterator, Hash> index_;
};

}  // namespace eng
