/*
 * Drives particle emitters through a headless engine at a fixed step and checks how many particles
 * are alive, how they move and what gets drawn. The emitter tests share a fixture that parses a
 * JSON preset, attaches it and seeds the emitter; they then call Play, step some frames and read
 * the particle list. The preset tests at the end check the parser without that fixture, and close
 * with an emitter that was given no preset.
 */
#include "engine/motion/ParticleEmitter.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/Node.h"
#include "engine/render/Renderer.h"
#include "support/HeadlessEngine.h"

namespace {

// Ten frames make one second, so a rate of 10 releases one particle a frame.
constexpr float kFrame = 0.1f;

// Falling snow over the canvas width, a storm driven sideways, and a burst of light.
constexpr const char* kSnow = R"({"rate": 10, "maxCount": 300, "lifetime": 1, "speed": [80, 120],
  "direction": -90, "spread": 20, "area": [1080, 0], "size": [24, 12], "color": ["#FFFFFFFF", "#FFFFFF00"]})";
constexpr const char* kStorm = R"({"rate": 100, "maxCount": 30, "lifetime": [1, 2], "speed": 400,
  "direction": -150, "gravity": [-200, -100], "area": [1400, 200], "size": 16})";
constexpr const char* kLight = R"({"rate": 0, "burst": 20, "lifetime": 0.5, "speed": 0, "size": 200,
  "color": ["#FFFFFF"], "sprite": "glow"})";

// Finds no sprite for any name, so presets parse without picture files; a preset that names a
// sprite ends up with an empty one.
eng::SpriteResolver NoSprites() {
    return [](const std::string&) { return std::optional<eng::Sprite>{}; };
}

struct EmitterFixture : ::testing::Test {
    // Members are built in order of declaration: the engine has to exist before the node can be
    // placed under a scene path.
    testsupport::HeadlessEngine engine;
    eng::Node* node = eng::Node::Create("ps", eng::Node::FindInScene("Canvas/MainPanel"));
    eng::ParticleEmitter* emitter = node->AddComponent<eng::ParticleEmitter>();
    void Use(const char* preset) {
        emitter->SetPreset(eng::ParticlePreset::Parse("ps_test", preset, NoSprites()));
        ASSERT_NE(emitter->Preset(), nullptr);
        // With a fixed seed the random draws repeat, so a check on bounds gives the same result in
        // every run.
        emitter->SetSeed(7);
    }
    void Frames(int n) { engine.Step(n, kFrame); }
};

}  // namespace

TEST_F(EmitterFixture, RateFillsUpToTheLifetimeAndStopLetsParticlesLiveOut) {
    Use(kSnow);
    Frames(3);
    EXPECT_EQ(emitter->ParticleCount(), 0u);  // nothing before Play
    emitter->Play();
    Frames(5);
    EXPECT_EQ(emitter->ParticleCount(), 5u);
    Frames(15);  // lifetime 1 s at 10 a second: a steady 10
    EXPECT_NEAR(static_cast<double>(emitter->ParticleCount()), 10, 1);
    for (const auto& p : emitter->Particles()) {
        EXPECT_LT(p.velocity.y, 0);  // falling
        // The area is 1080 wide and centred on the node, which puts the starting points within 540
        // on either side.
        EXPECT_LE(std::abs(p.position.x), 540.f + 1);
    }
    emitter->Stop();
    // Stop ends the emission but not the particles in flight. The emitter counts as playing until
    // the last one has lived its 1 s, which 11 frames cover.
    EXPECT_TRUE(emitter->IsPlaying());
    Frames(11);
    EXPECT_EQ(emitter->ParticleCount(), 0u);
    EXPECT_FALSE(emitter->IsPlaying());
}

TEST_F(EmitterFixture, MaxCountCapsAStormAndStopCanClear) {
    Use(kStorm);
    emitter->Play();
    // A rate of 100 over 1 s would release 100 particles; maxCount holds the number alive at 30.
    Frames(10);
    EXPECT_EQ(emitter->ParticleCount(), 30u);
    for (const auto& p : emitter->Particles()) EXPECT_LT(p.velocity.x, 0);  // blown to the left
    emitter->Stop(true);
    EXPECT_EQ(emitter->ParticleCount(), 0u);
}

TEST_F(EmitterFixture, MotionFollowsSpeedAndGravity) {
    Use(R"({"rate": 0, "burst": 1, "lifetime": 10, "speed": 100, "direction": 0, "gravity": [0, -10]})");
    emitter->Play();
    Frames(10);
    ASSERT_EQ(emitter->ParticleCount(), 1u);
    const auto& p = emitter->Particles().front();
    // After 1 s at 100 a second along x the particle is at 100, and gravity has brought its y
    // velocity to -10. The exact fall is 5, but steps of 0.1 s give 4.5 or 5.5, depending on
    // whether position or velocity is updated first; the bound of -4 accepts both.
    EXPECT_NEAR(p.position.x, 100, 1e-3);
    EXPECT_NEAR(p.velocity.y, -10, 1e-3);
    EXPECT_LT(p.position.y, -4);
}

TEST_F(EmitterFixture, ABurstOfLightIsDrawnAndFadesAway) {
    Use(kLight);
    EXPECT_FALSE(emitter->Preset()->sprite.has_value());  // reported, drawn as squares
    emitter->Play();
    // The burst is released inside Play, before any frame is stepped.
    EXPECT_EQ(emitter->ParticleCount(), 20u);
    engine->RenderFrame();
    const auto pixels = engine->GetRenderer().ReadPixels();
    EXPECT_EQ(pixels.At(540, 960), 0xFFFFFFFFu);  // the canvas centre, where the node sits
    Frames(6);
    EXPECT_EQ(emitter->ParticleCount(), 0u);
    EXPECT_FALSE(emitter->IsPlaying());
}

TEST_F(EmitterFixture, DurationEndsTheEmission) {
    Use(R"({"rate": 10, "duration": 0.5, "lifetime": 5})");
    emitter->Play();
    // Half a second at 10 a second gives 5 particles. Their lifetime of 5 s keeps them all alive
    // here, so emission can be seen to end before the particles do.
    Frames(10);
    EXPECT_FALSE(emitter->IsEmitting());
    EXPECT_EQ(emitter->ParticleCount(), 5u);
}

TEST(ParticlePreset, SizeAndColourFollowTheirKeysOverLife) {
    auto preset = eng::ParticlePreset::Parse("ps_keys", R"({"size": [10, 30, 20], "color": ["#000000", "#FFFFFF80"]})", NoSprites());
    ASSERT_NE(preset, nullptr);
    EXPECT_FLOAT_EQ(preset->SizeAt(0), 10);
    // Keys are spread evenly over the life: 10 at 0, 30 at 0.5 and 20 at 1. A quarter of the way
    // is midway between 10 and 30.
    EXPECT_FLOAT_EQ(preset->SizeAt(0.25f), 20);
    EXPECT_FLOAT_EQ(preset->SizeAt(0.5f), 30);
    EXPECT_FLOAT_EQ(preset->SizeAt(1), 20);
    EXPECT_NEAR(preset->ColorAt(0.5f).r, 0.5f, 1e-3);
    EXPECT_NEAR(preset->ColorAt(1).a, 128 / 255.f, 1e-3);
}

TEST(ParticlePreset, MalformedPresetsGiveOneErrorAndAnInertEmitter) {
    const char* cases[] = {
        "{", "3", R"({"rate": "fast"})", R"({"rate": -1})", R"({"lifetime": 0})", R"({"lifetime": [3, 1]})",
        R"({"gravity": [0]})", R"({"size": []})", R"({"color": ["white"]})", R"({"color": []})", R"({"sprite": 5})",
        R"({"burst": 1e30})", R"({"maxCount": 3e9})",  // counts beyond a whole number's range
    };
    for (const char* text : cases) {
        SCOPED_TRACE(text);
        // A new capture for each text, so the count of 1 covers that text alone.
        eng::Log::Capture log;
        EXPECT_EQ(eng::ParticlePreset::Parse("ps_bad", text, NoSprites()), nullptr);
        EXPECT_EQ(log.Count("ps_bad"), 1);
    }
    testsupport::HeadlessEngine engine;
    // Without a preset, Play, stepping and drawing must all pass with no effect.
    auto* emitter = eng::Node::Create("inert")->AddComponent<eng::ParticleEmitter>();
    emitter->Play();
    engine.Step(3, kFrame);
    engine->RenderFrame();
    EXPECT_FALSE(emitter->IsPlaying());
}
