#pragma once
#include <cstddef>
#include <initializer_list>
#include <unordered_map>
#include <utility>
#include <vector>

// A small dictionary that keeps its keys in the order they were first inserted; walking it
// meets them in that order. Keys are looked up by hash, so filling it from a text of n
// entries takes time in proportion to n.
template <typename K, typename V>
class OrderedMap {
public:
    using Entry = std::pair<K, V>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const auto& [key, value] : entries) Set(key, value);
    }

    // The value of the key, or nullptr.
    const V* Find(const K& key) const {
        const auto found = index_.find(key);
        return found == index_.end() ? nullptr : &entries_[found->second].second;
    }
    bool Contains(const K& key) const { return index_.count(key) > 0; }

    // Replaces the value in place when the key is present, else appends the pair.
    void Set(const K& key, V value) {
        const auto [found, added] = index_.try_emplace(key, entries_.size());
        if (added) entries_.emplace_back(key, std::move(value));
        else entries_[found->second].second = std::move(value);
    }
    // Removes the key's pair, keeping the others in their order; nothing when it is absent.
    void Erase(const K& key) {
        const auto found = index_.find(key);
        if (found == index_.end()) return;
        const size_t at = found->second;
        index_.erase(found);
        entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(at));
        for (auto& [other, place] : index_)
            if (place > at) --place;
    }
    void Clear() {
        entries_.clear();
        index_.clear();
    }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    std::vector<Entry> entries_;
    std::unordered_map<K, size_t> index_;  // key -> its place in entries_
};
