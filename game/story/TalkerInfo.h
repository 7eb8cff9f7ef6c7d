#pragma once
#include <cstdint>
#include <string>
#include <vector>

// One speaker of a scene, from its character row: the id, the name (the role's own name for the
// role, -1) and the row's expression names. Kept for the scene; nothing on screen reads it.
struct TalkerInfo {
    int32_t id = 0;
    std::string name;
    std::vector<std::string> emojiIconsList;
};
