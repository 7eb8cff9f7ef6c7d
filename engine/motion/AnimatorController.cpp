/*
 * Builds a controller from JSON text and picks a clip for given parameter values. Parse reads the
 * parameters before the clips, because a clip's ranges may name declared parameters alone. The
 * helpers throw on a wrong field; Parse catches that at its end, logs the reason and returns
 * nullptr, so a caller gets a whole controller or none. Choose works on values held by the caller
 * and leaves the controller unchanged.
 */
#include "engine/motion/AnimatorController.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <stdexcept>

#include "engine/core/JsonReader.h"
#include "engine/core/Log.h"

namespace eng {
namespace {

using nlohmann::json;

struct Malformed : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// The kind check is passed as a pointer to one of json's own member functions, so one helper
// serves all kinds. The reference returned points into `object` and is good for as long as that
// lives.
const json& Require(const json& object, const char* key, bool (json::*isKind)() const noexcept, const char* kind) {
    auto it = object.find(key);
    if (it == object.end() || !((*it).*isKind)()) throw Malformed(fmt::format("\"{}\" must be {}", key, kind));
    return *it;
}

// A missing key gives the fallback, but a present key of the wrong kind still throws: an "fps" of
// "8" in quotes rejects the asset instead of playing at 12.
template <typename T>
T Optional(const json& object, const char* key, bool (json::*isKind)() const noexcept, const char* kind, T fallback) {
    if (!object.contains(key)) return fallback;
    return Require(object, key, isKind, kind).get<T>();
}

// An absent bound stays unset and leaves that side open. An unknown parameter is refused here
// because Choose would find no value for it, and the range could not hold.
AnimatorController::Range ParseRange(const std::string& parameter, const json& bounds,
                                     const std::map<std::string, float>& parameters) {
    if (!parameters.contains(parameter)) throw Malformed("\"when\" names the unknown parameter \"" + parameter + "\"");
    if (!bounds.is_object()) throw Malformed("the range of \"" + parameter + "\" must be an object");
    AnimatorController::Range range{parameter, {}, {}};
    if (bounds.contains("min")) range.min = Require(bounds, "min", &json::is_number, "a number").get<float>();
    if (bounds.contains("max")) range.max = Require(bounds, "max", &json::is_number, "a number").get<float>();
    return range;
}

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorController::Parse(std::string_view assetName, std::string_view text,
                                                                    const SpriteResolver& sprites) {
    auto controller = std::make_shared<AnimatorController>();
    controller->name_ = std::string(assetName);
    try {
        std::string why;
        const std::optional<json> parsed = JsonReader::Parse(text, &why);
        if (!parsed) throw Malformed(why);
        const json& root = *parsed;
        if (!root.is_object()) throw Malformed("the asset must be a JSON object");
        if (root.contains("parameters")) {
            for (const auto& [name, value] : Require(root, "parameters", &json::is_object, "an object").items()) {
                if (!value.is_number()) throw Malformed("parameter \"" + name + "\" must be a number");
                controller->parameters_[name] = value.get<float>();
            }
        }
        for (const json& entry : Require(root, "clips", &json::is_array, "an array")) {
            if (!entry.is_object()) throw Malformed("every clip must be an object");
            Clip clip;
            clip.name = Require(entry, "name", &json::is_string, "a text").get<std::string>();
            clip.fps = Optional<float>(entry, "fps", &json::is_number, "a number", 12.f);
            // Animator multiplies its clip time by fps to find the step, so zero would freeze the
            // clip on its first frame.
            if (!(clip.fps > 0)) throw Malformed("clip \"" + clip.name + "\" needs a positive fps");
            clip.loop = Optional<bool>(entry, "loop", &json::is_boolean, "true or false", true);
            const json& frames = Require(entry, "frames", &json::is_array, "an array");
            for (const json& frame : frames) {
                if (!frame.is_string()) throw Malformed("clip \"" + clip.name + "\" has a frame that is not a sprite name");
                const std::string spriteName = frame.get<std::string>();
                // Without a resolver each sprite counts as not found, and the clip still keeps its
                // frame count.
                auto sprite = sprites ? sprites(spriteName) : std::nullopt;
                if (!sprite) {
                    // An empty frame keeps the clip's timing and its events in place.
                    Log::Error("animator controller {}: sprite \"{}\" of clip \"{}\" not found", assetName, spriteName, clip.name);
                    sprite = Sprite{spriteName, nullptr, {}, {0.5f, 0.5f}, {}};
                }
                clip.frames.push_back(*sprite);
            }
            if (entry.contains("when")) {
                for (const auto& [parameter, bounds] : Require(entry, "when", &json::is_object, "an object").items())
                    clip.when.push_back(ParseRange(parameter, bounds, controller->parameters_));
            }
            if (entry.contains("events")) {
                for (const json& event : Require(entry, "events", &json::is_array, "an array")) {
                    if (!event.is_object()) throw Malformed("every event must be an object");
                    const int frame = Require(event, "frame", &json::is_number_integer, "a whole number").get<int>();
                    // Frames count from 0: a clip of 2 frames takes events on 0 and 1, while an
                    // event on 2 would wait for a frame that is never shown.
                    if (frame < 0 || frame >= static_cast<int>(frames.size()))
                        throw Malformed("an event of clip \"" + clip.name + "\" lies outside its frames");
                    clip.events.push_back({frame, Require(event, "name", &json::is_string, "a text").get<std::string>()});
                }
            }
            controller->clips_.push_back(std::move(clip));
        }
    } catch (const std::exception& e) {  // nlohmann's parse and type errors, and ours
        Log::Error("animator controller {} is malformed: {}", assetName, e.what());
        return nullptr;
    }
    return controller;
}

// Clips are tried in asset order, so a clip without ranges hides those after it. With the header's
// sample, status 0.5 gives "talk" and 0.4 falls through to "idle", whose empty range list holds
// for any values. The pointer leads into clips_ and must not be used after the controller is gone.
const AnimatorController::Clip* AnimatorController::Choose(const std::map<std::string, float>& values) const {
    for (const Clip& clip : clips_) {
        const bool holds = std::all_of(clip.when.begin(), clip.when.end(), [&](const Range& r) {
            auto it = values.find(r.parameter);
            return it != values.end() && r.Holds(it->second);
        });
        if (holds) return &clip;
    }
    return nullptr;
}

}  // namespace eng
