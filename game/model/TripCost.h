#pragma once
#include <string>
#include <vector>

namespace ProtoBuf {
class RoleData;
}

// A need the weather charges on every trip to the yard (an entry "temperature:v" or "san:v" of
// the weather's effect), with the entry's value as written.
struct TripCost {
    bool isSan;
    std::string value;

    float Amount() const;
    // The event popup's effect string and text of the charge.
    std::string EffectString() const;
    const char* PopupText() const { return isSan ? "精神降低" : "温度降低"; }
    float Need(const ProtoBuf::RoleData& role) const;
    // Charges the need, as the trip's popup does (the body warmth in whole degrees).
    void Pay() const;

    // The charges of today's weather in their order; entries of other keys are none.
    static std::vector<TripCost> OfToday();
};
