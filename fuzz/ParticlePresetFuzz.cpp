// A particle preset: a preset or a refusal; a preset gives a size and a colour over all its life.
#include "FuzzInput.h"
#include "engine/motion/ParticlePreset.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (const auto preset = eng::ParticlePreset::Parse("fuzz", AsText(data, size), nullptr))
        for (const float life : {0.f, 0.5f, 1.f}) {
            preset->SizeAt(life);
            preset->ColorAt(life);
        }
    return 0;
}
