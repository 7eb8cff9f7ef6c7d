#pragma once
// Shared by the fuzz targets: each one hands libFuzzer's bytes to one parser of outside or
// table text and checks what must hold for every input; a crash, a sanitizer report or a
// broken property fails the run.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/core/Log.h"

inline std::string_view AsText(const uint8_t* data, size_t size) { return {reinterpret_cast<const char*>(data), size}; }

// A property that must hold for every input; a break is reported like a crash.
inline void Require(bool holds) {
    if (!holds) std::abort();
}

// Refusals are the common case here; writing each one out would cost more than the parsing.
inline const bool kQuietLog = (eng::Log::SetEnabled(false), true);
