#pragma once
#include <chrono>

#include "HeadlessEngine.h"
#include "engine/core/Routine.h"

namespace testsupport {

// Runs `routine` on a node of its own, stepping frames until it has finished or `limit` of
// real time has passed (network replies arrive outside the manual clock); true when it finished.
bool RunRoutine(HeadlessEngine& engine, eng::Routine routine, std::chrono::milliseconds limit = std::chrono::seconds(10));

}  // namespace testsupport
