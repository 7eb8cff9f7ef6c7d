#pragma once
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/motion/SpriteResolver.h"
#include "engine/render/Sprite.h"

namespace eng {

// An animator's asset: float parameters with their defaults and sprite-frame clips, each
// chosen while the parameters lie in its ranges. Written as JSON:
//   {"parameters": {"status": 0},
//    "clips": [{"name": "talk", "frames": ["fig_talk_0", "fig_talk_1"], "fps": 8, "loop": true,
//               "when": {"status": {"min": 0.5}}, "events": [{"frame": 1, "name": "Close"}]},
//              {"name": "idle", "frames": ["fig_idle_0"]}]}
// The first clip whose every range holds is played ("min" inclusive, "max" exclusive, either
// may be left out; a clip without "when" always holds). "fps" defaults to 12, "loop" to true.
class AnimatorController {
public:
    struct Range {
        std::string parameter;
        std::optional<float> min, max;
        bool Holds(float value) const { return (!min || value >= *min) && (!max || value < *max); }
    };
    struct Event {
        int frame;
        std::string name;
    };
    struct Clip {
        std::string name;
        std::vector<Sprite> frames;
        float fps = 12;
        bool loop = true;
        std::vector<Range> when;
        std::vector<Event> events;
    };

    // The controller, or nullptr and one error line naming the asset when the text is
    // malformed. A frame whose sprite cannot be found stays as an empty frame, with an error.
    static std::shared_ptr<const AnimatorController> Parse(std::string_view assetName, std::string_view json,
                                                           const SpriteResolver& sprites);

    const std::string& Name() const { return name_; }
    const std::map<std::string, float>& Parameters() const { return parameters_; }
    const std::vector<Clip>& Clips() const { return clips_; }
    // The clip the parameter values choose; nullptr when none does.
    const Clip* Choose(const std::map<std::string, float>& values) const;

private:
    std::string name_;
    std::map<std::string, float> parameters_;
    std::vector<Clip> clips_;
};

}  // namespace eng
