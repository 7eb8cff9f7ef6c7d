// An animator controller: a controller or a refusal; a controller picks a clip for any values.
#include "FuzzInput.h"
#include "engine/motion/AnimatorController.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (const auto controller = eng::AnimatorController::Parse("fuzz", AsText(data, size), nullptr))
        controller->Choose({{"status", 1.f}, {"Blend", 0.5f}});
    return 0;
}
