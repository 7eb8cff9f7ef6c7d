#pragma once
#include "proto/SaveData.pb.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// What the night and the morning hand to the morning report: how the night changed the needs,
// the statuses the role gained, the day's money and fate (the report pays them) and the crime
// tip. The night fills the need changes, the morning the rest; a confinement makes its own, with
// isNewDay false and no money or fate.
struct NewDayInfo {
    bool isNewDay = false;  // true after a night, false after a confinement
    std::vector<ProtoBuf::StatusData> statusList;  // the new visible statuses, in the role's order
    int32_t money = 0;
    float fate = 0.f;
    float foodDvalue = 0.f;
    float waterDvalue = 0.f;
    float sanDvalue = 0.f;
    float tempDvalue = 0.f;
    std::optional<std::string> crimeTips;
};
