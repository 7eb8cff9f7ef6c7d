/*
 * Wraps the routine in a second one that raises a flag after it, then steps the engine until the
 * flag is up or time runs out. The host node lives just for this call and is destroyed on either
 * outcome.
 */
#include "RunRoutine.h"

#include "StepUntil.h"
#include "engine/core/Component.h"
#include "engine/core/Node.h"

namespace testsupport {
namespace {

class RoutineHost : public eng::Component {
    ENG_COMPONENT(RoutineHost)
};

eng::Routine Finish(eng::Routine routine, bool* done) {
    co_await routine;
    *done = true;
}

}  // namespace

bool RunRoutine(HeadlessEngine& engine, eng::Routine routine, std::chrono::milliseconds limit) {
    eng::Node* host = eng::Node::Create("RoutineHost");
    bool done = false;
    host->AddComponent<RoutineHost>()->StartRoutine(Finish(std::move(routine), &done));
    const bool finished = StepUntil(engine, [&] { return done; }, limit);
    eng::Node::DestroyImmediate(host);
    return finished;
}

}  // namespace testsupport
