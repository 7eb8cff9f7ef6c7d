#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/motion/AnimatorController.h"
#include "engine/motion/BusyRegistration.h"

namespace eng {

// Plays the sprite-frame clips of a controller on its node: the parameters choose the clip,
// each frame is handed to the sprite setter (by default the node's image), and the events of
// a frame reach every IAnimationEventReceiver on the node when the frame is shown. Without a
// controller it does nothing.
class Animator : public Component {
    ENG_COMPONENT(Animator)
public:
    // Swaps the controller; its parameters start at their defaults and its clip from the start.
    void SetController(std::shared_ptr<const AnimatorController> controller);
    const std::shared_ptr<const AnimatorController>& Controller() const { return controller_; }
    // Where frames go; replaces the node's image.
    void SetSpriteSetter(std::function<void(const Sprite&)> setter) { spriteSetter_ = std::move(setter); }

    // Changing a parameter may choose another clip, which starts from its first frame; after
    // Stop, setting a parameter starts the chosen clip again.
    void SetFloat(const std::string& name, float value);
    float GetFloat(const std::string& name) const;
    // Holds the current frame until a parameter is set or Play is called.
    void Stop();
    // Plays the chosen clip from its first frame.
    void Play();
    bool IsPlaying() const { return playing_; }
    // The name of the clip on show; empty when none.
    std::string CurrentClip() const { return clip_ ? clip_->name : std::string(); }
    int CurrentFrame() const { return frame_; }

protected:
    void OnEnable() override;
    void OnDisable() override { busy_.Clear(); }
    void Update() override;

private:
    void StartClip(const AnimatorController::Clip* clip);
    void ShowFrame(int frame);
    // False once this animator was destroyed or disabled by a receiver.
    bool DeliverEvents(int frame);

    std::shared_ptr<const AnimatorController> controller_;
    std::map<std::string, float> values_;
    std::function<void(const Sprite&)> spriteSetter_;
    const AnimatorController::Clip* clip_ = nullptr;
    double time_ = 0;           // seconds into the clip
    long long shownStep_ = -1;  // frames shown since the clip started, minus one
    uint64_t starts_ = 0;       // counts clip starts, so a receiver's change is noticed
    int frame_ = -1;
    bool playing_ = false;
    BusyRegistration busy_;  // keeps the window drawing while a clip plays
};

}  // namespace eng
