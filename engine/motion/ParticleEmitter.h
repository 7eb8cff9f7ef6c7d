#pragma once
#include "engine/ui/Canvas.h"
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "engine/core/Component.h"
#include "engine/motion/BusyRegistration.h"
#include "engine/motion/ParticlePreset.h"

namespace eng {

// Emits and draws particles by a preset, around its node's pivot and in its local units.
// Nothing plays until Play; without a preset it does nothing.
class ParticleEmitter : public Component {
    ENG_COMPONENT(ParticleEmitter)
public:
    struct Particle {
        Vec2 position, velocity;
        float age = 0, lifetime = 1;
    };

    ParticleEmitter();

    void SetPreset(std::shared_ptr<const ParticlePreset> preset) { preset_ = std::move(preset); }
    const std::shared_ptr<const ParticlePreset>& Preset() const { return preset_; }
    // Starts emitting (the burst at once, then the rate) for the preset's duration.
    void Play();
    // Stops emitting; the particles already out live their lives unless cleared.
    void Stop(bool clear = false);
    bool IsEmitting() const { return emitting_; }
    // Emitting, or particles still alive.
    bool IsPlaying() const { return emitting_ || !particles_.empty(); }
    size_t ParticleCount() const { return particles_.size(); }
    const std::vector<Particle>& Particles() const { return particles_; }
    void SetSeed(uint32_t seed) { random_.seed(seed); }

protected:
    void OnEnable() override { busy_.Set([this] { return IsPlaying(); }); }
    void OnDisable() override { busy_.Clear(); }
    void Update() override;
    void Render(RenderContext& ctx) override;
    // Draws with the canvas it lies in, so a lifted canvas lifts its particles too.
    int64_t DrawOrderKey() const override { return Canvas::SortingKey(GetNode()); }

private:
    void Emit(int count);
    float Uniform(float min, float max);

    std::shared_ptr<const ParticlePreset> preset_;
    std::vector<Particle> particles_;
    std::mt19937 random_;
    float owed_ = 0;      // particles due by the rate but not emitted yet
    float emitTime_ = 0;  // seconds since Play
    bool emitting_ = false;
    BusyRegistration busy_;  // keeps the window drawing while particles fly
};

}  // namespace eng
