/*
 * Simulates particles in the node's local units and draws them as squares in pixels. Play puts out
 * the burst and starts the rate; each Update ages and moves the living particles, removes the
 * expired ones and then emits what the rate owes. Emit reads the preset unchecked, so its callers
 * return first when there is none.
 */
#include "engine/motion/ParticleEmitter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Node.h"
#include "engine/core/RenderContext.h"
#include "engine/core/Time.h"
#include "engine/render/Renderer.h"

namespace eng {

ParticleEmitter::ParticleEmitter() : random_(std::random_device{}()) {}

void ParticleEmitter::Play() {
    if (!preset_) return;
    emitting_ = preset_->rate > 0;  // a burst alone is over once it is out
    emitTime_ = 0;
    owed_ = 0;
    Emit(preset_->burst);
}

void ParticleEmitter::Stop(bool clear) {
    emitting_ = false;
    if (clear) particles_.clear();
}

float ParticleEmitter::Uniform(float min, float max) {
    // The distribution needs min not above max; a fixed value, where both are equal, comes back
    // without drawing a random number.
    return min >= max ? min : std::uniform_real_distribution<float>(min, max)(random_);
}

void ParticleEmitter::Emit(int count) {
    const ParticlePreset& p = *preset_;
    // The cap counts living particles. With no room left, or fewer than none after a change to a
    // smaller preset, the count is zero or negative and the loop does not run.
    count = std::min(count, p.maxCount - static_cast<int>(particles_.size()));
    for (int i = 0; i < count; ++i) {
        // The spread is centred on the direction: direction 90 with spread 30 gives angles from 75
        // to 105 degrees.
        const float radians = (p.direction + Uniform(-p.spread / 2, p.spread / 2)) * std::numbers::pi_v<float> / 180;
        const float speed = Uniform(p.speed.min, p.speed.max);
        particles_.push_back({{Uniform(-p.area.x / 2, p.area.x / 2), Uniform(-p.area.y / 2, p.area.y / 2)},
                              {std::cos(radians) * speed, std::sin(radians) * speed},
                              0,
                              Uniform(p.lifetime.min, p.lifetime.max)});
    }
}

void ParticleEmitter::Update() {
    if (!preset_) return;
    const float dt = Time::DeltaTime();
    const Vec2 gravity = preset_->gravity;
    for (Particle& particle : particles_) {
        particle.age += dt;
        particle.velocity += gravity * dt;
        particle.position += particle.velocity * dt;
    }
    // Expired particles go before emission, which makes room under the cap.
    std::erase_if(particles_, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (!emitting_) return;
    emitTime_ += dt;
    owed_ += preset_->rate * dt;
    const int due = static_cast<int>(owed_);
    // The fraction is carried over, so low rates work at any frame rate: 10 a second over a 0.25 s
    // frame owes 2.5, emits 2 and keeps 0.5. Particles that the cap turns away are not owed again.
    owed_ -= static_cast<float>(due);
    Emit(due);
    if (preset_->duration > 0 && emitTime_ >= preset_->duration) emitting_ = false;
}

void ParticleEmitter::Render(RenderContext& ctx) {
    if (!preset_ || particles_.empty()) return;
    const RectTransform& transform = Transform();
    // The absolute value keeps the side from turning negative when the node is mirrored by a
    // negative x scale.
    const float scale = std::abs(transform.LossyScale().x) * ctx.pixelsPerUnit;
    const std::optional<Sprite>& sprite = preset_->sprite;
    for (const Particle& particle : particles_) {
        const float life = particle.age / particle.lifetime;
        const float side = preset_->SizeAt(life) * scale;
        const Vec2 centre = ctx.WorldToPixel(transform.TransformPoint({particle.position.x, particle.position.y, 0}));
        const Rect dst{centre.x - side / 2, centre.y - side / 2, side, side};
        if (sprite && sprite->texture) ctx.renderer.DrawTexture(*sprite->texture, sprite->rect, dst, preset_->ColorAt(life));
        else ctx.renderer.FillRect(dst, preset_->ColorAt(life));
    }
}

}  // namespace eng
