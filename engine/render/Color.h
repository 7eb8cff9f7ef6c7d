#pragma once
#include <SDL2/SDL_pixels.h>

#include <cstdint>
#include <optional>
#include <string_view>

namespace eng {

// A colour with straight (not premultiplied) alpha, each channel in [0, 1].
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // "#RRGGBB" or "#RRGGBBAA", hex digits in either case; nullopt for anything else.
    static std::optional<Color> FromHex(std::string_view hex);
    // A named colour by its lower-case name ("red", "white", "clear", ...), as rich text writes it.
    static std::optional<Color> FromName(std::string_view name);

    static Color White() { return {1, 1, 1, 1}; }
    static Color Black() { return {0, 0, 0, 1}; }
    static Color Red() { return {1, 0, 0, 1}; }
    static Color Green() { return {0, 1, 0, 1}; }
    static Color Blue() { return {0, 0, 1, 1}; }
    static Color Yellow() { return {1, 1, 0, 1}; }
    static Color Cyan() { return {0, 1, 1, 1}; }
    static Color Magenta() { return {1, 0, 1, 1}; }
    static Color Grey() { return {0.5f, 0.5f, 0.5f, 1}; }
    static Color Clear() { return {0, 0, 0, 0}; }

    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    // Channel-wise product, as a tint applies to a picture.
    Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    bool operator==(const Color&) const = default;

    // Channels clamped to [0, 1] and rounded to 8 bits.
    SDL_Color ToSdl() const;
    // 0xRRGGBBAA of ToSdl(), the form Renderer::Pixels holds.
    uint32_t ToRgba8() const;
};

}  // namespace eng
