#pragma once
#include "engine/core/NodeRef.h"

// An object kept in the pool's expiring set, with the moment it was stored (seconds on the
// monotonic clock, so a change of the wall clock can neither keep nor drop it early).
struct TempItem {
    eng::NodeRef obj;
    double saveTime = 0;
};
