#pragma once
#include "game/model/OperationText.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One entry of a use-effect string. The string joins entries with '|'; an entry is a type and a
// value joined by ':'. Types -1 (money) and 0 to 3 (the needs) carry an operation on a whole
// number ("+10", "*2"); type 4 carries a status id and a count joined by '/' (above 0 gives the
// status, 0 or below takes it away).
struct UseEffectEntry {
    int32_t type = 0;
    std::string value;        // the text after the first ':'
    OperationText operation;  // types -1 to 3
    int32_t statusId = 0;     // type 4
    int32_t count = 0;        // type 4

    static bool IsAmount(int32_t type) { return type >= -1 && type <= 3; }
    static constexpr int32_t kStatus = 4;

    // The well-formed entries in order. Every other entry (empty, without ':', with a type that is
    // no number or not -1 to 4, with a value that does not read) is left out and described in
    // `problems`, one text each.
    static std::vector<UseEffectEntry> Parse(std::string_view text, std::vector<std::string>* problems);
};
