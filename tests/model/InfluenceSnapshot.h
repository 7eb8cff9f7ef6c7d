/*
 * Copies the rule engine's numbers into plain maps and compares two such copies. Of reads the
 * engine and keeps values rather than references, so a snapshot stays valid after the engine
 * changes or is rebuilt. Differences then reports each mismatch as readable text, and an empty
 * result means the two agree within the tolerance. The maps are sorted, so the engine's own
 * iteration order does not matter.
 */
#pragma once
#include "game/model/DymanicProxy.h"
#include "game/model/ItemProxy.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <cmath>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

// Everything influences change in the rule engine: every hidden value, and every item's deltas
// and use effects.
struct InfluenceSnapshot {
    struct Item {
        std::map<std::string, float> deltas;
        std::map<int32_t, std::pair<int32_t, int32_t>> effects;  // key -> (type, value)
    };
    std::map<std::string, float> values;  // "role 901", "world 701"
    std::map<int32_t, Item> items;

    // std::to_chars gives the shortest text that reads back as the same float, so unequal values
    // never print alike, as 0.1 and 0.10000001 would with six decimals. It writes no terminator,
    // hence the end pointer.
    static std::string Text(float value) {
        char text[32];
        return std::string(text, std::to_chars(std::begin(text), std::end(text), value).ptr);
    }

    static InfluenceSnapshot Of(const DymanicProxy& rules) {
        InfluenceSnapshot snapshot;
        // The prefix keeps role and world keys apart in the one map.
        for (const auto& [key, value] : rules.RoleHiddenDic) snapshot.values["role " + std::to_string(static_cast<int32_t>(key))] = value;
        for (const auto& [key, value] : rules.WorldHiddenDic) snapshot.values["world " + std::to_string(static_cast<int32_t>(key))] = value;
        for (const auto& [id, item] : rules.itemDic) {
            Item& taken = snapshot.items[id];
            taken.deltas = {{"drawProba", item->drawProba},   {"influWorth", item->influWorth},
                            {"weatherInfluWorth", item->weatherInfluWorth}, {"switchProba", item->switchProba},
                            {"thiefProba", item->thiefProba}};
            for (const auto& [key, effect] : item->effectDic) taken.effects[key] = {effect.type, effect.value};
        }
        return snapshot;
    }

    // Where `other` differs from this by more than the relative tolerance (of the larger
    // magnitude), one line each; use effects are whole numbers and must be equal.
    std::vector<std::string> Differences(const InfluenceSnapshot& other, float relative) const {
        std::vector<std::string> found;
        // At a tolerance of 1e-5, 100 against 100.0005 passes, since 0.001 is allowed. Zero
        // against any other number is reported, however small, while two zeros pass.
        const auto compare = [&](const std::string& what, float a, float b) {
            if (std::fabs(a - b) > relative * std::max(std::fabs(a), std::fabs(b)))
                found.push_back(what + ": " + Text(a) + " against " + Text(b));
        };
        const auto keys = [](const auto& map) {
            std::vector<typename std::decay_t<decltype(map)>::key_type> list;
            for (const auto& [key, value] : map) list.push_back(key);
            return list;
        };
        // The loops below walk only this snapshot's keys and skip those the other lacks, so a
        // missing or extra key shows up only here.
        if (keys(values) != keys(other.values)) found.push_back("the hidden values are not the same keys");
        if (keys(items) != keys(other.items)) found.push_back("the items are not the same ids");
        for (const auto& [key, value] : values)
            if (const auto theirs = other.values.find(key); theirs != other.values.end()) compare(key, value, theirs->second);
        for (const auto& [id, item] : items) {
            const auto theirs = other.items.find(id);
            if (theirs == other.items.end()) continue;
            // Looking up by name with at relies on Of having stored the same five names for every
            // item.
            for (const auto& [name, delta] : item.deltas) compare("item " + std::to_string(id) + " " + name, delta, theirs->second.deltas.at(name));
            if (item.effects != theirs->second.effects) found.push_back("item " + std::to_string(id) + " use effects");
        }
        return found;
    }
};
