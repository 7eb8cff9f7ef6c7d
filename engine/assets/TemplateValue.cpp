/*
 * Converts one JSON value into the type a property setter asks for. Each reader tests the form
 * first and, when it does not fit, leaves a reason in the mutable problem_ and returns nullopt, so
 * the caller reads Problem() after a failure. Pictures and text assets go one step further and are
 * looked up in the asset store.
 */
#include "engine/assets/TemplateValue.h"

#include <cmath>

#include "engine/assets/AssetPath.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

// Both bounds are inclusive, and a single entry that is not a number rejects the whole list.
std::optional<std::vector<float>> Numbers(const nlohmann::json& json, size_t min, size_t max) {
    if (!json.is_array() || json.size() < min || json.size() > max) return std::nullopt;
    std::vector<float> numbers;
    for (const auto& n : json) {
        if (!n.is_number()) return std::nullopt;
        numbers.push_back(n.get<float>());
    }
    return numbers;
}

}  // namespace

std::optional<bool> TemplateValue::Bool() const {
    if (json_.is_boolean()) return json_.get<bool>();
    problem_ = "expected true or false";
    return std::nullopt;
}

std::optional<float> TemplateValue::Float() const {
    if (json_.is_number() && std::isfinite(json_.get<double>())) return json_.get<float>();
    problem_ = "expected a number";
    return std::nullopt;
}

// 3 is accepted but 3.0 is not, since the parser stores the latter as a floating-point number.
std::optional<int> TemplateValue::Int() const {
    if (json_.is_number_integer()) return json_.get<int>();
    problem_ = "expected a whole number";
    return std::nullopt;
}

std::optional<std::string> TemplateValue::String() const {
    if (json_.is_string()) return json_.get<std::string>();
    problem_ = "expected a text";
    return std::nullopt;
}

std::optional<Vec2> TemplateValue::Vector() const {
    if (auto n = Numbers(json_, 2, 2)) return Vec2{(*n)[0], (*n)[1]};
    problem_ = "expected [x, y]";
    return std::nullopt;
}

std::optional<Rect> TemplateValue::Rectangle() const {
    if (auto n = Numbers(json_, 4, 4)) return Rect{(*n)[0], (*n)[1], (*n)[2], (*n)[3]};
    problem_ = "expected [x, y, w, h]";
    return std::nullopt;
}

std::optional<std::vector<Vec2>> TemplateValue::Points() const {
    std::vector<Vec2> points;
    if (json_.is_array()) {
        for (const auto& p : json_) {
            const auto n = Numbers(p, 2, 2);
            if (!n) break;
            points.push_back({(*n)[0], (*n)[1]});
        }
        // A bad entry ends the loop early and leaves the count short: [[0, 0], [1]] yields one
        // point for two entries and fails. An empty list passes with no points.
        if (points.size() == json_.size()) return points;
    }
    problem_ = "expected a list of [x, y]";
    return std::nullopt;
}

std::optional<Color> TemplateValue::Colour() const {
    if (json_.is_string()) {
        const std::string text = json_.get<std::string>();
        if (auto c = text.starts_with("#") ? Color::FromHex(text) : Color::FromName(text)) return c;
    } else if (auto n = Numbers(json_, 3, 4)) {
        // Three numbers leave the colour opaque: [1, 0, 0] gets an alpha of 1.
        return Color{(*n)[0], (*n)[1], (*n)[2], n->size() == 4 ? (*n)[3] : 1.f};
    }
    problem_ = "expected \"#RRGGBB\", \"#RRGGBBAA\", a colour name or [r, g, b, a]";
    return std::nullopt;
}

std::optional<Sprite> TemplateValue::Picture() const {
    // The empty text succeeds with an empty sprite, even without a store, which differs from the
    // nullopt of a failure.
    if (json_.is_string() && json_.get<std::string>().empty()) return Sprite{};
    const auto ref = json_.is_string() ? AssetPath::ParseReference(json_.get<std::string>()) : std::nullopt;
    if (!ref) {
        problem_ = "expected a picture as \"bundle:asset\"";
        return std::nullopt;
    }
    if (!store_) {
        problem_ = "no asset store to load pictures from";
        return std::nullopt;
    }
    // Asked first so that a missing picture gives the template's error line alone.
    if (store_->HasAsset(ref->bundle, ref->asset, AssetKind::Sprite))
        if (auto sprite = store_->LoadSprite(ref->bundle, ref->asset)) return *sprite;
    // Reached when the store does not list the picture and also when loading it fails.
    problem_ = "the picture " + Log::Excerpt(json_.get<std::string>()) + " is not there";
    return std::nullopt;
}

// Fills bundle and asset only once the store is known to have the asset, so callers may use them
// only when a text comes back. Any kind but ParticlePreset is loaded as an animator controller.
std::optional<std::string> TemplateValue::AssetText(AssetKind kind, std::string* bundle, std::string* asset) const {
    const auto ref = json_.is_string() ? AssetPath::ParseReference(json_.get<std::string>()) : std::nullopt;
    if (!ref || !store_) {
        problem_ = store_ ? "expected \"bundle:asset\"" : "no asset store to load from";
        return std::nullopt;
    }
    if (!store_->HasAsset(ref->bundle, ref->asset, kind)) {
        problem_ = "the " + std::string(AssetKindName(kind)) + " " + Log::Excerpt(json_.get<std::string>()) + " is not there";
        return std::nullopt;
    }
    *bundle = ref->bundle;
    *asset = ref->asset;
    auto text = kind == AssetKind::ParticlePreset ? store_->LoadParticlePreset(ref->bundle, ref->asset)
                                                  : store_->LoadAnimatorController(ref->bundle, ref->asset);
    if (!text)
        problem_ = "the " + std::string(AssetKindName(kind)) + " " + Log::Excerpt(json_.get<std::string>()) + " does not read";
    return text;
}

SpriteResolver TemplateValue::SpritesOf(const std::string& bundle) const {
    // The resolver takes copies of the store pointer and the bundle name rather than this, so it
    // may outlive the TemplateValue but not the store. It uses the store unchecked; a prior
    // success of AssetText proves there is one.
    AssetStore* store = store_;
    return [store, bundle](const std::string& name) -> std::optional<Sprite> {
        // A name with a colon is a full reference; a bare one is looked up in the bundle given.
        auto sprite = name.find(':') != std::string::npos ? store->LoadSpriteReference(name) : store->LoadSprite(bundle, name);
        if (!sprite) return std::nullopt;
        return *sprite;
    };
}

}  // namespace eng
