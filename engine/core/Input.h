#pragma once
#include <vector>

#include "engine/render/Geometry.h"

namespace eng {

// The pointer (mouse as the finger) in screen space: reference-canvas pixels, origin at the
// bottom left, y up. The backend (or a test) feeds events; the UI reads them once a frame.
class Input {
public:
    enum class PointerEventKind { Down, Move, Up };
    struct PointerEvent {
        PointerEventKind kind;
        Vec2 position;
    };

    void PushDown(Vec2 position);
    void PushMove(Vec2 position);
    void PushUp(Vec2 position);

    // Events since the last frame, oldest first; the engine clears them after the input phase.
    const std::vector<PointerEvent>& Events() const { return events_; }
    void ClearEvents() { events_.clear(); }
    Vec2 PointerPosition() const { return position_; }

private:
    void Push(PointerEventKind kind, Vec2 position);

    std::vector<PointerEvent> events_;
    Vec2 position_;
};

}  // namespace eng
