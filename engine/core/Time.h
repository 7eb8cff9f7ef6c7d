#pragma once
#include <cstdint>

namespace eng {

// The frame clock. The engine advances it once a frame: from the wall clock in the window,
// by the step given to Engine::Step when headless.
class Time {
public:
    static float DeltaTime() { return delta_; }
    static float UnscaledDeltaTime() { return unscaledDelta_; }
    static float TimeScale() { return scale_; }
    static void SetTimeScale(float scale) { scale_ = scale < 0 ? 0 : scale; }
    static float FixedDeltaTime() { return fixedDelta_; }
    static void SetFixedDeltaTime(float dt) { fixedDelta_ = dt > 0 ? dt : fixedDelta_; }
    static uint64_t FrameCount() { return frame_; }
    static double Now() { return now_; }  // game seconds since start (scaled)
    static double RealtimeSinceStartup() { return real_; }  // monotonic, unscaled

    // Called by the engine at the start of a frame.
    static void Advance(float unscaledDelta);
    static void Reset();

private:
    static inline float delta_ = 0, unscaledDelta_ = 0, scale_ = 1, fixedDelta_ = 0.02f;
    static inline uint64_t frame_ = 0;
    static inline double now_ = 0, real_ = 0;
};

}  // namespace eng
