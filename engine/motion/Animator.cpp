/*
 * Turns scaled game time into sprite frames and frame events for one clip at a time. StartClip is
 * where a clip begins, whether for a new controller, a changed parameter, Play or enabling: it
 * resets the counters and shows frame 0. Update then walks through the whole steps that have
 * passed, showing each and delivering its events, while starts_ tells it that a receiver restarted
 * a clip in between.
 */
#include "engine/motion/Animator.h"

#include <cmath>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/motion/IAnimationEventReceiver.h"
#include "engine/ui/Image.h"

namespace eng {

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    values_ = controller_ ? controller_->Parameters() : std::map<std::string, float>{};
    clip_ = nullptr;
    Play();
}

void Animator::SetFloat(const std::string& name, float value) {
    if (!controller_) return;
    auto it = values_.find(name);
    if (it == values_.end()) {
        Log::Warn("animator controller {} has no parameter \"{}\"", controller_->Name(), name);
        return;
    }
    it->second = value;
    const AnimatorController::Clip* chosen = controller_->Choose(values_);
    // A clip that is already playing carries on undisturbed when it is chosen again; a stopped or
    // finished one starts over.
    if (chosen != clip_ || !playing_) StartClip(chosen);
}

float Animator::GetFloat(const std::string& name) const {
    auto it = values_.find(name);
    return it == values_.end() ? 0.f : it->second;
}

void Animator::Stop() { playing_ = false; }

void Animator::Play() {
    if (controller_) StartClip(controller_->Choose(values_));
    else StartClip(nullptr);
}

void Animator::OnEnable() {
    busy_.Set([this] { return playing_; });
    Play();
}

void Animator::StartClip(const AnimatorController::Clip* clip) {
    clip_ = clip;
    time_ = 0;
    // Stays at -1 although frame 0 is put on show below, so the next Update normally still passes
    // through step 0 and delivers its events; ShowFrame then returns early because frame_ is
    // already 0.
    shownStep_ = -1;
    frame_ = -1;
    ++starts_;
    playing_ = clip && !clip->frames.empty();
    if (playing_) ShowFrame(0);
}

void Animator::ShowFrame(int frame) {
    if (frame == frame_) return;
    frame_ = frame;
    const Sprite& sprite = clip_->frames[static_cast<size_t>(frame)];
    if (spriteSetter_) spriteSetter_(sprite);
    else if (Image* image = GetComponent<Image>()) image->SetSprite(sprite);
}

void Animator::Update() {
    if (!playing_) return;
    const long long total = static_cast<long long>(clip_->frames.size());
    time_ += Time::DeltaTime();
    long long step = static_cast<long long>(std::floor(time_ * clip_->fps));
    if (!clip_->loop) step = std::min(step, total - 1);
    // With 4 frames, shownStep_ at 1 and step at 11, the walk resumes from 7 and shows steps 8 to
    // 11, which are frames 0 to 3.
    shownStep_ = std::max(shownStep_, step - total);  // a long stall plays at most one round
    const uint64_t starts = starts_;
    while (shownStep_ < step) {
        ++shownStep_;
        const int frame = static_cast<int>(shownStep_ % total);
        ShowFrame(frame);
        if (!DeliverEvents(frame) || starts != starts_) return;
    }
    if (!clip_->loop && step == total - 1) playing_ = false;  // a once clip holds its last frame
}

bool Animator::DeliverEvents(int frame) {
    // Collected before the first call, since a receiver may add or remove components and so upset
    // a walk over the live list.
    std::vector<std::pair<CompRef<Component>, IAnimationEventReceiver*>> receivers;
    for (const auto& c : GetNode()->Components())
        if (auto* r = dynamic_cast<IAnimationEventReceiver*>(c.get())) receivers.emplace_back(c.get(), r);
    const CompRef<Animator> self(this);
    const AnimatorController::Clip* clip = clip_;
    for (const AnimatorController::Event& event : clip->events) {
        if (event.frame != frame) continue;
        for (const auto& [ref, receiver] : receivers) {
            if (ref) receiver->OnAnimationEvent(event.name);
            if (!self || !IsActiveAndEnabled()) return false;
        }
    }
    return true;
}

}  // namespace eng
