#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// The 64-bit FNV-1a hash of a file's bytes as 16 hex digits: theVersion.txt only needs a
// stable fingerprint, not a cryptographic one.
inline std::string ContentHash(const std::vector<uint8_t>& bytes) {
    uint64_t hash = 14695981039346656037ull;
    for (uint8_t b : bytes) hash = (hash ^ b) * 1099511628211ull;
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
    return text;
}
