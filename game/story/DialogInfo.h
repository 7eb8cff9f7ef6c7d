#pragma once
#include <cstdint>
#include <string>

// One spoken line of a scene.
struct DialogInfo {
    // The speaker, an NPCType value: -1 the role, 101 to 105 the characters.
    int32_t iconId = -1;
    // The screen slot that speaks it (0 the role's, 1 the character's in a plot).
    int32_t talkerIndex = 0;
    // The expression: the speaker's animator "status" while the line is typed; -|value| after.
    int32_t emojiIconIndex = 0;
    std::string _dialogContent;

    bool operator==(const DialogInfo&) const = default;
};
