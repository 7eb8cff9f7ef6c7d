#pragma once
#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Renders a sound recipe (JSON) to 16-bit mono samples. A recipe is a mix of voices, each one
// tone or noise with an envelope, and of tracks, note sequences that become voices:
//   {"length": 0.3, "loop": false, "gain": 1,
//    "voices": [{"wave": "sine", "start": 0, "dur": 0.1, "freq": 880, "to": 440, "amp": 0.5,
//                "attack": 0.005, "release": 0.05, "decay": 0, "lowpass": 0, "highpass": 0,
//                "tremolo": {"rate": 0, "depth": 0}, "vibrato": {"rate": 0, "cents": 0}, "seed": 1}],
//    "tracks": [{"wave": "triangle", "start": 0, "step": 0.25, "notes": "C4 E4 G4+B4 . - A3", ...}]}
// Waves: sine, square, triangle, saw, noise. In a track "-" rests, "." holds the previous
// note one more step and '+' joins notes into a chord; the other voice fields apply to each
// note. In a loop, sound running past the end wraps round to the start.
class SoundSynth {
public:
    static constexpr int kSampleRate = 22050;
    static std::optional<std::vector<int16_t>> Render(const nlohmann::json& recipe, std::string* error);
};
