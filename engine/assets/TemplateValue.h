#pragma once
#include <nlohmann/json.hpp>

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

#include "engine/render/Color.h"
#include "engine/render/Geometry.h"
#include "engine/assets/AssetKind.h"
#include "engine/motion/SpriteResolver.h"
#include "engine/render/Sprite.h"

namespace eng {

class AssetStore;

// One property value of a template, read as the type a setter needs. Each reader gives
// nullopt when the value is not of that form; Problem() then may say more than "bad value"
// (a picture that is not in its bundle, say).
class TemplateValue {
public:
    TemplateValue(const nlohmann::json& json, AssetStore* store) : json_(json), store_(store) {}

    const nlohmann::json& Json() const { return json_; }
    // Where pictures, controllers and presets come from (may be null).
    AssetStore* Store() const { return store_; }
    std::optional<bool> Bool() const;
    std::optional<float> Float() const;
    std::optional<int> Int() const;
    std::optional<std::string> String() const;
    // [x, y]
    std::optional<Vec2> Vector() const;
    // [x, y, w, h]
    std::optional<Rect> Rectangle() const;
    // [[x, y], ...]
    std::optional<std::vector<Vec2>> Points() const;
    // "#RRGGBB", "#RRGGBBAA", a colour name, or [r, g, b] / [r, g, b, a] in 0..1.
    std::optional<Color> Colour() const;
    // "bundle:asset"; the empty text is "no picture".
    std::optional<Sprite> Picture() const;
    // An asset of another kind by "bundle:asset", read as text (a controller, a preset), with
    // its sprites found by name in the same bundle or as "bundle:asset".
    std::optional<std::string> AssetText(AssetKind kind, std::string* bundle, std::string* asset) const;
    SpriteResolver SpritesOf(const std::string& bundle) const;
    // One of the names given.
    template <typename E>
    std::optional<E> Choice(std::initializer_list<std::pair<const char*, E>> names) const {
        if (json_.is_string())
            for (const auto& [name, value] : names)
                if (json_.get<std::string>() == name) return value;
        std::string list;
        for (const auto& [name, value] : names) list += (list.empty() ? "" : ", ") + std::string(name);
        problem_ = "expected one of " + list;
        return std::nullopt;
    }

    const std::string& Problem() const { return problem_; }

private:
    const nlohmann::json& json_;
    AssetStore* store_;
    mutable std::string problem_;
};

}  // namespace eng
