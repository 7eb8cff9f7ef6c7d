#pragma once
#include <chrono>
#include <functional>

#include "HeadlessEngine.h"

namespace testsupport {

// Steps frames until `done` holds or `limit` of real time has passed (for work that finishes
// outside the manual clock, such as a network reply); true when it held.
bool StepUntil(HeadlessEngine& engine, const std::function<bool()>& done,
               std::chrono::milliseconds limit = std::chrono::seconds(10));

}  // namespace testsupport
