/*
 * Converts colours between text, float channels and 8-bit channels. Parsing yields nullopt for bad
 * input, while the conversions to bytes accept any float and clamp it.
 */
#include "engine/render/Color.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

namespace eng {
namespace {

// Rounds to the nearest step: 0.5 gives 127.5, which becomes 128, and anything above 1 gives 255.
uint8_t ToByte(float channel) {
    if (!(channel > 0)) return 0;  // NaN and negatives
    return static_cast<uint8_t>(std::lround(std::min(channel, 1.0f) * 255.0f));
}

std::optional<uint8_t> HexByte(std::string_view two) {
    unsigned value = 0;
    auto [end, ec] = std::from_chars(two.data(), two.data() + two.size(), value, 16);
    // from_chars stops at the first non-digit and still reports success, so "1g" is caught only by
    // the end check.
    if (ec != std::errc() || end != two.data() + two.size()) return std::nullopt;
    return static_cast<uint8_t>(value);
}

}  // namespace

std::optional<Color> Color::FromHex(std::string_view hex) {
    if (hex.size() != 7 && hex.size() != 9) return std::nullopt;
    if (hex.front() != '#') return std::nullopt;
    // Alpha starts at 1, so the six-digit form is opaque.
    std::array<float, 4> channels{0, 0, 0, 1};
    // Seven characters give three passes, at offsets 1, 3 and 5; nine add a fourth at 7 for alpha.
    for (size_t i = 0; i * 2 + 1 < hex.size(); ++i) {
        auto byte = HexByte(hex.substr(1 + i * 2, 2));
        if (!byte) return std::nullopt;
        channels[i] = *byte / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

std::optional<Color> Color::FromName(std::string_view name) {
    static const std::pair<std::string_view, Color> kNamed[] = {
        {"white", White()}, {"black", Black()},     {"red", Red()},   {"green", Green()},
        {"blue", Blue()},   {"yellow", Yellow()},   {"cyan", Cyan()}, {"magenta", Magenta()},
        {"grey", Grey()},   {"gray", Grey()},       {"clear", Clear()},
    };
    for (const auto& [key, color] : kNamed) {
        if (key == name) return color;
    }
    return std::nullopt;
}

SDL_Color Color::ToSdl() const { return SDL_Color{ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }

uint32_t Color::ToRgba8() const {
    SDL_Color c = ToSdl();
    // Red goes in the highest byte whatever the machine's byte order: opaque red is 0xFF0000FF.
    return (uint32_t(c.r) << 24) | (uint32_t(c.g) << 16) | (uint32_t(c.b) << 8) | c.a;
}

}  // namespace eng
