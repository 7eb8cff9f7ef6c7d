/*
 * Steps one timer per frame; a finished, killed, orphaned or paused timer returns before any
 * callback.
 */
#include "game/framework/TimeHandler.h"

#include <utility>

TimeHandler::TimeHandler(float maxTime, Callback onComplete, ProgressCallback onUpdate,
                         std::optional<eng::NodeRef> gameObject)
    : _maxTime(maxTime),
      _onComplete(std::move(onComplete)),
      _onUpdate(std::move(onUpdate)),
      _gameObject(gameObject.value_or(eng::NodeRef{})),
      _isMono(gameObject.has_value()) {}

void TimeHandler::Advance(float dt) {
    if (IsDone() || _isKill) return;
    if (_isMono && !_gameObject.Alive()) {
        Kill();
        return;
    }
    if (_isPause) return;
    // With a duration of 1 and steps of 0.5 this reports 0, then 0.5, never 1.
    if (_onUpdate) _onUpdate(_delayTime / _maxTime);
    _delayTime += dt;
    // onUpdate may have killed the timer, which cancels the completion.
    if (IsDone() && !_isKill && _onComplete) _onComplete();
}
