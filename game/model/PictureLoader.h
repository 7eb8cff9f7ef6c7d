#pragma once
#include "engine/render/Sprite.h"

#include <memory>
#include <string>

namespace eng {
class AnimatorController;
}

// Loads the pictures the model keeps for the screens, and the figure animations made of them.
// Pictures need the engine's renderer: with no engine running (rule tests, tools, benchmarks)
// every picture is none, as is one that its bundle lacks (the bundle loader logs that). A tool
// that runs frames but shows nothing (the run simulator) turns pictures off, so that rebuilding
// the rule engine decodes none.
class PictureLoader {
public:
    using SpritePtr = std::shared_ptr<const eng::Sprite>;

    PictureLoader() = delete;

    // Whether pictures are loaded while an engine runs (on by default).
    static void SetEnabled(bool enabled) { enabled_ = enabled; }

    // Asset `name` of `bundle`.
    static SpritePtr FromBundle(const std::string& bundle, const std::string& name);
    // The animator controller `name` of `bundle`, its frames pictures of that bundle; none
    // without an engine, as for pictures.
    static std::shared_ptr<const eng::AnimatorController> AnimatorFromBundle(const std::string& bundle, const std::string& name);
    // A picture file of the writable data folder, by its path inside that folder; none when the
    // file is missing (quietly) or does not decode (logged).
    static SpritePtr FromDataFile(const std::string& relativePath);

private:
    static bool Wanted();
    static inline bool enabled_ = true;
};
