#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/SpriteResolver.h"
#include "engine/render/Color.h"
#include "engine/render/Geometry.h"
#include "engine/render/Sprite.h"

namespace eng {

// How a particle emitter looks and moves, in the emitter's local units, written as JSON:
//   {"rate": 40, "burst": 0, "maxCount": 300, "duration": 0, "lifetime": [4, 6],
//    "speed": [80, 160], "direction": -90, "spread": 20, "gravity": [0, -30],
//    "area": [1080, 0], "size": [24, 12], "color": ["#FFFFFFFF", "#FFFFFF00"], "sprite": "snowflake"}
// Ranges are a number or [min, max]; "size" and "color" are keys spread evenly over a
// particle's life (one or more). Directions are degrees, 0 along +x, 90 up. Every field may be
// left out: rate 10, burst 0, maxCount 100, duration 0 (emits until stopped), lifetime 1,
// speed 0, direction 90, spread 0, no gravity, a point, size 10, white, drawn as squares.
class ParticlePreset {
public:
    struct Range {
        float min = 0, max = 0;
    };

    // The preset, or nullptr and one error line naming the asset when the text is malformed.
    // A sprite that cannot be found is reported and the particles are drawn as squares.
    static std::shared_ptr<const ParticlePreset> Parse(std::string_view assetName, std::string_view json,
                                                       const SpriteResolver& sprites);

    float rate = 10;
    int burst = 0;
    int maxCount = 100;
    float duration = 0;
    Range lifetime{1, 1};
    Range speed{0, 0};
    float direction = 90;
    float spread = 0;
    Vec2 gravity{};
    Vec2 area{};
    std::vector<float> sizes{10};
    std::vector<Color> colors{Color::White()};
    std::optional<Sprite> sprite;

    // The size and the colour at `life` in [0, 1] of a particle's life.
    float SizeAt(float life) const;
    Color ColorAt(float life) const;
};

}  // namespace eng
