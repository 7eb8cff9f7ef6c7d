#pragma once
#include "engine/platform/Prefs.h"

// The lock that keeps a second bag card from being dragged while one is: the integer "UseItem"
// in the persistent preference store, 1 while a card is dragged. A drag's end clears it; so do
// the bag's closing and the start of a run, so that a drag cut short (by a game-over screen or
// the end of the program) never leaves the next run's bag locked.
struct ItemDragLock {
    static constexpr const char* Key = "UseItem";

    static bool IsHeld() { return eng::Prefs::GetInt(Key) == 1; }
    static void Hold() { eng::Prefs::SetInt(Key, 1); }
    static void Release() { eng::Prefs::SetInt(Key, 0); }
};
