#pragma once
#include <span>
#include <string_view>

namespace eng {

// What an asset is; it fixes the entry's extension inside a bundle.
enum class AssetKind { Sprite, Sound, Template, AnimatorController, ParticlePreset, SpriteSet };

// The extensions an asset of this kind may have, in the order they are tried.
inline std::span<const std::string_view> AssetExtensions(AssetKind kind) {
    static constexpr std::string_view picture[] = {".png"};
    static constexpr std::string_view sound[] = {".wav", ".ogg"};
    static constexpr std::string_view json[] = {".json"};
    switch (kind) {
        case AssetKind::Sprite: return picture;
        case AssetKind::Sound: return sound;
        default: return json;
    }
}

inline std::string_view AssetKindName(AssetKind kind) {
    switch (kind) {
        case AssetKind::Sprite: return "picture";
        case AssetKind::Sound: return "sound clip";
        case AssetKind::Template: return "template";
        case AssetKind::AnimatorController: return "animator controller";
        case AssetKind::ParticlePreset: return "particle preset";
        case AssetKind::SpriteSet: return "sprite set";
    }
    return "asset";
}

// The side file of a picture "x.png": "x.sprite.json" with its pivot and nine-slice borders.
inline constexpr std::string_view kSpriteSideExtension = ".sprite.json";

}  // namespace eng
