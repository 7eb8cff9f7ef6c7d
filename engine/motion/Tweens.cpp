/*
 * Builds the node tweens as pairs of a getter and a setter over one transform property. The public
 * factories pass such a pair to OnNode, which guards it against the node's destruction and hands
 * it to To, where the tween is made and registered with the manager. Single-axis variants read the
 * whole value, change one part and write it back. The handles returned are weak, so the manager's
 * list is what keeps a tween running.
 */
#include "engine/motion/Tweens.h"

#include <cmath>

namespace eng {

// Wraps both accessors around a NodeRef instead of the raw pointer, so they can be called after
// the node is gone: the getter then yields T{} and the setter does nothing. The node is also
// passed on as the tween's target, which is how Kill finds it.
template <typename T>
Tween Tweens::OnNode(Node* node, std::function<T(Node&)> get, std::function<void(Node&, T)> set, T to, float duration) {
    if (!node) return Tween{};
    NodeRef ref = node->Ref();
    return To<T>([ref, get] { return ref ? get(*ref.Get()) : T{}; },
                 [ref, set](T value) { if (ref) set(*ref.Get(), value); }, to, duration, node);
}

Tween Tweens::Move(Node* node, Vec3 to, float duration) {
    return OnNode<Vec3>(node, [](Node& n) { return n.Transform().Position(); },
                        [](Node& n, Vec3 p) { n.Transform().SetPosition(p); }, to, duration);
}

namespace {

// Positions in world or local space, and one axis (0 x, 1 y) of a point.
Vec3 PositionIn(const Node& n, bool world) { return world ? n.Transform().Position() : n.Transform().LocalPosition(); }
void SetPositionIn(Node& n, bool world, Vec3 p) { world ? n.Transform().SetPosition(p) : n.Transform().SetLocalPosition(p); }
// Any axis other than 0 means y. The result refers into the argument, so callers need a named copy
// that outlives its use.
float& AxisOf(Vec3& v, int axis) { return axis == 0 ? v.x : v.y; }
float& AxisOf(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

}  // namespace

// The world flag is captured by both accessors, so reading and writing stay in the same space.
Tween Tweens::MoveAxis(Node* node, bool world, int axis, float to, float duration) {
    return OnNode<float>(node, [world, axis](Node& n) { Vec3 p = PositionIn(n, world); return AxisOf(p, axis); },
                         [world, axis](Node& n, float v) {
                             // Read afresh at each step, so only the chosen axis is overwritten
                             // and an x and a y tween can run on the same node together.
                             Vec3 p = PositionIn(n, world);
                             AxisOf(p, axis) = v;
                             SetPositionIn(n, world, p);
                         },
                         to, duration);
}

Tween Tweens::LocalMove(Node* node, Vec3 to, float duration) {
    return OnNode<Vec3>(node, [](Node& n) { return n.Transform().LocalPosition(); },
                        [](Node& n, Vec3 p) { n.Transform().SetLocalPosition(p); }, to, duration);
}

Tween Tweens::AnchorPos(Node* node, Vec2 to, float duration) {
    return OnNode<Vec2>(node, [](Node& n) { return n.Transform().AnchoredPosition(); },
                        [](Node& n, Vec2 p) { n.Transform().SetAnchoredPosition(p); }, to, duration);
}

Tween Tweens::AnchorPosAxis(Node* node, int axis, float to, float duration) {
    return OnNode<float>(node, [axis](Node& n) { Vec2 p = n.Transform().AnchoredPosition(); return AxisOf(p, axis); },
                         [axis](Node& n, float v) {
                             // As in MoveAxis, the current position is fetched at each step to
                             // preserve what others did to the other axis.
                             Vec2 p = n.Transform().AnchoredPosition();
                             AxisOf(p, axis) = v;
                             n.Transform().SetAnchoredPosition(p);
                         },
                         to, duration);
}

Tween Tweens::Scale(Node* node, Vec2 to, float duration) {
    return OnNode<Vec2>(node, [](Node& n) { return n.Transform().LocalScale(); },
                        [](Node& n, Vec2 s) { n.Transform().SetLocalScale(s); }, to, duration);
}

Tween Tweens::ScaleX(Node* node, float to, float duration) {
    // Takes y from the transform at every step, so a change to it during the tween survives.
    return OnNode<float>(node, [](Node& n) { return n.Transform().LocalScale().x; },
                         [](Node& n, float x) { n.Transform().SetLocalScale({x, n.Transform().LocalScale().y}); }, to,
                         duration);
}

// Degrees are treated as an ordinary number; nothing here picks the shorter way round.
Tween Tweens::Rotate(Node* node, float to, float duration) {
    return OnNode<float>(node, [](Node& n) { return n.Transform().Rotation(); },
                         [](Node& n, float degrees) { n.Transform().SetRotation(degrees); }, to, duration);
}

Tween Tweens::LocalRotate(Node* node, float to, float duration) {
    return OnNode<float>(node, [](Node& n) { return n.Transform().LocalRotationZ(); },
                         [](Node& n, float degrees) { n.Transform().SetLocalRotationZ(degrees); }, to, duration);
}

Tween Tweens::Size(Node* node, Vec2 to, float duration) {
    return OnNode<Vec2>(node, [](Node& n) { return n.Transform().SizeDelta(); },
                        [](Node& n, Vec2 s) { n.Transform().SetSizeDelta(s); }, to, duration);
}

// The sequence is registered while still empty and has zero duration, so it would complete at its
// first update. Children therefore have to be placed before the tween phase next runs.
Sequence Tweens::NewSequence() {
    auto sequence = std::make_shared<SequenceTweener>();
    TweenManager::Instance().Add(sequence);
    return Sequence(sequence);
}

// Turns the animated float into a whole character count: 2.5 gives 2, while 2.99995 gives 3.
// Values at or below zero are caught first, because a negative float cannot be converted to size_t
// with a defined result. A count beyond the text's length is harmless, since Prefix then returns
// the full text.
size_t Tweens::RevealedCount(float chars) {
    // A hair of slack so the last character shows exactly at the end.
    return chars <= 0 ? 0 : static_cast<size_t>(std::floor(chars + 1e-4f));
}

}  // namespace eng
