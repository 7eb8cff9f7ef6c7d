#pragma once
#include <optional>

#include "engine/core/Delegate.h"
#include "engine/core/NodeRef.h"

// A countdown run by the frame dispatcher: it reports its progress every frame and calls
// its completion once its time is up. A timer bound to a scene object stops, without
// calling anything, as soon as that object is gone.
class TimeHandler {
public:
    using Callback = eng::Delegate<void()>;
    using ProgressCallback = eng::Delegate<void(float)>;

    TimeHandler(float maxTime, Callback onComplete, ProgressCallback onUpdate, std::optional<eng::NodeRef> gameObject);

    bool IsDone() const { return _maxTime <= _delayTime; }
    bool IsPlaying() const { return !IsDone() && !_isKill; }
    bool IsKilled() const { return _isKill; }
    void Kill() { _isKill = true; }
    void Pause(bool pause) { _isPause = pause; }

    // One frame of `dt` seconds: progress (elapsed / duration, before the step) to the
    // update callback, then the step, then the completion once the time is up.
    void Advance(float dt);

private:
    float _maxTime;
    float _delayTime = 0;
    Callback _onComplete;
    ProgressCallback _onUpdate;
    eng::NodeRef _gameObject;
    bool _isMono;
    bool _isPause = false;
    bool _isKill = false;
};
