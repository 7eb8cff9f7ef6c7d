#include "engine/core/Input.h"

namespace eng {

void Input::PushDown(Vec2 position) {
    position_ = position;
    pressed_ = true;
    events_.push_back({PointerEventKind::Down, position});
}

void Input::PushMove(Vec2 position) {
    position_ = position;
    events_.push_back({PointerEventKind::Move, position});
}

void Input::PushUp(Vec2 position) {
    position_ = position;
    pressed_ = false;
    events_.push_back({PointerEventKind::Up, position});
}

}  // namespace eng
