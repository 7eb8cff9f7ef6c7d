#pragma once
#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

// A small dictionary that keeps its keys in the order they were first inserted; walking it
// meets them in that order. Lookups are linear: it serves the game's fixed tables.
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
        const auto it = Position(key);
        return it == entries_.end() ? nullptr : &it->second;
    }
    bool Contains(const K& key) const { return Find(key) != nullptr; }

    // Replaces the value in place when the key is present, else appends the pair.
    void Set(const K& key, V value) {
        const auto it = Position(key);
        if (it != entries_.end()) it->second = std::move(value);
        else entries_.emplace_back(key, std::move(value));
    }
    void Clear() { entries_.clear(); }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }

private:
    auto Position(const K& key) const { return Position(entries_, key); }
    auto Position(const K& key) { return Position(entries_, key); }
    template <typename Entries>
    static auto Position(Entries& entries, const K& key) {
        return std::find_if(entries.begin(), entries.end(), [&](const Entry& e) { return e.first == key; });
    }

    std::vector<Entry> entries_;
};
