/*
 * Reads a particle preset from JSON and samples its size and colour over a particle's life. Parse
 * starts from a default preset and overwrites it field by field through small helpers that throw
 * on a bad value. One catch at the end turns any such throw into a log line and nullptr, so a
 * half-read preset does not get out; a sprite that cannot be found is logged but does not reject
 * the asset.
 */
#include "engine/motion/ParticlePreset.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"
#include "engine/motion/ValueTweener.h"

namespace eng {
namespace {

using nlohmann::json;

// Carries the reason for a rejected asset up to the catch in Parse, which logs it.
struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The fallback stands in for a missing key alone; a key holding another kind of value, null
// included, throws.
float Number(const json& root, const char* key, float fallback) {
    if (!root.contains(key)) return fallback;
    if (!root[key].is_number()) throw Malformed(fmt::format("\"{}\" must be a number", key));
    return root[key].get<float>();
}

float NonNegative(const json& root, const char* key, float fallback) {
    const float value = Number(root, key, fallback);
    if (value < 0) throw Malformed(fmt::format("\"{}\" must not be negative", key));
    return value;
}

// A whole count; a fraction is cut off.
int CountOf(const json& root, const char* key, int fallback) {
    // The sign is checked before the fraction is cut, so -0.5 throws instead of becoming 0, while
    // 2.9 becomes 2.
    const float value = NonNegative(root, key, static_cast<float>(fallback));
    // The largest int is not exact as a float and rounds up to 2147483648, so the comparison must
    // be >= to keep out that value, which the cast below could not hold.
    if (value >= static_cast<float>(std::numeric_limits<int>::max())) throw Malformed(fmt::format("\"{}\" is too large", key));
    return static_cast<int>(value);
}

// A number or [min, max].
ParticlePreset::Range RangeOf(const json& root, const char* key, ParticlePreset::Range fallback) {
    if (!root.contains(key)) return fallback;
    const json& v = root[key];
    // A plain number becomes a range with equal ends, which the emitter's Uniform returns as it
    // is.
    if (v.is_number()) return {v.get<float>(), v.get<float>()};
    // A reversed pair such as [3, 1] is rejected, so a range read from the asset has min no
    // greater than max.
    if (v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number() && v[0].get<float>() <= v[1].get<float>())
        return {v[0].get<float>(), v[1].get<float>()};
    throw Malformed(fmt::format("\"{}\" must be a number or [min, max]", key));
}

Vec2 PairOf(const json& root, const char* key) {
    if (!root.contains(key)) return {};
    const json& v = root[key];
    if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
        throw Malformed(fmt::format("\"{}\" must be [x, y]", key));
    return {v[0].get<float>(), v[1].get<float>()};
}

// Keys spread evenly over [0, 1], sampled piecewise linearly.
template <typename T>
T Sample(const std::vector<T>& keys, float life) {
    // A single key has no neighbour to blend with, and the size minus 2 below would wrap around to
    // a huge index.
    if (keys.size() == 1) return keys.front();
    const float at = std::clamp(life, 0.f, 1.f) * static_cast<float>(keys.size() - 1);
    // With 3 keys, life 0.75 gives at = 1.5, so i = 1 and the result lies halfway between the
    // second and third key. At life 1, at is 2; the limit holds i at 1 and the blend factor
    // becomes 1, which gives the last key without reading past the end.
    const size_t i = std::min(static_cast<size_t>(at), keys.size() - 2);
    return Lerp(keys[i], keys[i + 1], at - static_cast<float>(i));
}

}  // namespace

std::shared_ptr<const ParticlePreset> ParticlePreset::Parse(std::string_view assetName, std::string_view text,
                                                            const SpriteResolver& sprites) {
    auto preset = std::make_shared<ParticlePreset>();
    try {
        std::string why;
        const std::optional<json> parsed = JsonReader::Parse(text, &why);
        if (!parsed) throw Malformed(why);
        const json& root = *parsed;
        if (!root.is_object()) throw Malformed("the asset must be a JSON object");
        preset->rate = NonNegative(root, "rate", preset->rate);
        preset->burst = CountOf(root, "burst", 0);
        preset->maxCount = CountOf(root, "maxCount", preset->maxCount);
        preset->duration = NonNegative(root, "duration", 0);
        preset->lifetime = RangeOf(root, "lifetime", preset->lifetime);
        // The emitter divides a particle's age by its lifetime, so zero must not get through.
        // Checking min is enough, as RangeOf refuses a max below it.
        if (!(preset->lifetime.min > 0)) throw Malformed("\"lifetime\" must be positive");
        preset->speed = RangeOf(root, "speed", preset->speed);
        preset->direction = Number(root, "direction", preset->direction);
        preset->spread = NonNegative(root, "spread", 0);
        preset->gravity = PairOf(root, "gravity");
        preset->area = PairOf(root, "area");
        // An empty list is refused because Sample needs at least one key.
        if (root.contains("size")) {
            const json& size = root["size"];
            if (size.is_number()) preset->sizes = {size.get<float>()};
            else if (size.is_array() && !size.empty() && std::all_of(size.begin(), size.end(), [](const json& v) { return v.is_number(); }))
                preset->sizes = size.get<std::vector<float>>();
            else throw Malformed("\"size\" must be a number or a list of numbers");
        }
        if (root.contains("color")) {
            const json& color = root["color"];
            // A single colour is wrapped into a list of one, so both forms go through the same
            // loop.
            std::vector<json> keys = color.is_array() ? color.get<std::vector<json>>() : std::vector<json>{color};
            if (keys.empty()) throw Malformed("\"color\" must name at least one colour");
            // Colours from the asset replace the defaults; without this they would be appended
            // after them.
            preset->colors.clear();
            for (const json& key : keys) {
                auto c = key.is_string() ? Color::FromHex(key.get<std::string>()) : std::nullopt;
                if (!c) throw Malformed("\"color\" keys must be \"#RRGGBB\" or \"#RRGGBBAA\"");
                preset->colors.push_back(*c);
            }
        }
        if (root.contains("sprite")) {
            if (!root["sprite"].is_string()) throw Malformed("\"sprite\" must be a sprite name");
            const std::string name = root["sprite"].get<std::string>();
            // With no resolver the sprite stays unset too, and Render falls back to filled squares
            // in the sampled colour.
            preset->sprite = sprites ? sprites(name) : std::nullopt;
            if (!preset->sprite) Log::Error("particle preset {}: sprite \"{}\" not found; drawing squares", assetName, name);
        }
    } catch (const std::exception& e) {  // nlohmann's parse and type errors, and ours
        Log::Error("particle preset {} is malformed: {}", assetName, e.what());
        return nullptr;
    }
    return preset;
}

// Here life is the share of the lifetime already spent, 0 at birth; Sample clamps values outside
// [0, 1] to the first or last key.
float ParticlePreset::SizeAt(float life) const { return Sample(sizes, life); }
Color ParticlePreset::ColorAt(float life) const { return Sample(colors, life); }

}  // namespace eng
