#pragma once
#include <concepts>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Node.h"
#include "engine/core/Vec3.h"
#include "engine/motion/RichTextReveal.h"
#include "engine/motion/Sequence.h"
#include "engine/motion/Tween.h"
#include "engine/motion/TweenManager.h"
#include "engine/motion/ValueTweener.h"
#include "engine/render/Color.h"

namespace eng {

// Anything with a colour: an image, a text.
template <typename G>
concept ColorTarget = std::derived_from<G, Component> && requires(G g, const G cg, eng::Color c) {
    { cg.GetColor() } -> std::convertible_to<eng::Color>;
    g.SetColor(c);
};

// Anything showing a text.
template <typename T>
concept TextTarget = std::derived_from<T, Component> && requires(T t, std::string s) { t.SetText(s); };

// Makes tweens. Every tween starts in the frame it is made (the time of that frame counts as
// its start), runs in the engine's tween phase, eases out-quad unless told otherwise, and is
// killed without its callback when its target node is destroyed. Node tweens take the node
// as target; a null node gives an inert handle.
class Tweens {
public:
    // World position, local position and anchored position (also one axis at a time).
    static Tween Move(Node* node, Vec3 to, float duration);
    static Tween MoveX(Node* node, float to, float duration) { return MoveAxis(node, true, 0, to, duration); }
    static Tween MoveY(Node* node, float to, float duration) { return MoveAxis(node, true, 1, to, duration); }
    static Tween LocalMove(Node* node, Vec3 to, float duration);
    static Tween LocalMoveX(Node* node, float to, float duration) { return MoveAxis(node, false, 0, to, duration); }
    static Tween LocalMoveY(Node* node, float to, float duration) { return MoveAxis(node, false, 1, to, duration); }
    static Tween AnchorPos(Node* node, Vec2 to, float duration);
    static Tween AnchorPosX(Node* node, float to, float duration) { return AnchorPosAxis(node, 0, to, duration); }
    static Tween AnchorPosY(Node* node, float to, float duration) { return AnchorPosAxis(node, 1, to, duration); }
    // Local scale: uniform, per axis, x only.
    static Tween Scale(Node* node, float to, float duration) { return Scale(node, Vec2{to, to}, duration); }
    static Tween Scale(Node* node, Vec2 to, float duration);
    static Tween ScaleX(Node* node, float to, float duration);
    // Rotation about z in degrees, in world and local space (SetRelative() turns by `to`).
    static Tween Rotate(Node* node, float to, float duration);
    static Tween LocalRotate(Node* node, float to, float duration);
    // The rectangle's size delta.
    static Tween Size(Node* node, Vec2 to, float duration);

    template <ColorTarget G>
    static Tween ColorTo(G* graphic, eng::Color to, float duration) {
        if (!graphic) return Tween{};
        CompRef<G> ref(graphic);
        return To<eng::Color>([ref] { return ref ? eng::Color(ref->GetColor()) : eng::Color{}; },
                              [ref](eng::Color c) { if (ref) ref->SetColor(c); }, to, duration, NodeOf(graphic));
    }
    // The colour's alpha only.
    template <ColorTarget G>
    static Tween Fade(G* graphic, float alpha, float duration) {
        if (!graphic) return Tween{};
        CompRef<G> ref(graphic);
        return To<float>([ref] { return ref ? eng::Color(ref->GetColor()).a : 0.f; },
                         [ref](float a) { if (ref) ref->SetColor(eng::Color(ref->GetColor()).WithAlpha(a)); }, alpha,
                         duration, NodeOf(graphic));
    }
    // Types `text` into the target from empty over the duration, keeping rich-text tags whole.
    template <TextTarget T>
    static Tween TypeText(T* target, std::string text, float duration) {
        if (!target) return Tween{};
        CompRef<T> ref(target);
        auto reveal = std::make_shared<RichTextReveal>(std::move(text));
        auto shown = std::make_shared<size_t>(SIZE_MAX);
        return To<float>([] { return 0.f; },
                         [ref, reveal, shown](float chars) {
                             const size_t count = RevealedCount(chars);
                             if (!ref || count == *shown) return;
                             *shown = count;
                             ref->SetText(reveal->Prefix(count));
                         },
                         static_cast<float>(reveal->Length()), duration, NodeOf(target));
    }

    // Any value through a getter and a setter; the target (optional) ties it to a node.
    template <typename T>
    static Tween To(std::function<T()> getter, std::function<void(T)> setter, T to, float duration,
                    const Node* target = nullptr) {
        auto tween = std::make_shared<ValueTweener<T>>(std::move(getter), std::move(setter), to, duration);
        tween->SetTarget(target);
        TweenManager::Instance().Add(tween);
        return Tween(tween);
    }

    static Sequence NewSequence();

    // Kills every tween whose target is `node`, completing them first when asked; returns
    // how many there were.
    static int Kill(const Node* node, bool complete = false) { return TweenManager::Instance().KillTarget(node, complete); }
    static int KillAll(bool complete = false) { return TweenManager::Instance().KillAll(complete); }
    static size_t RunningCount() { return TweenManager::Instance().RunningCount(); }

private:
    static const Node* NodeOf(const Component* c) { return c ? c->GetNode() : nullptr; }
    static size_t RevealedCount(float chars);
    static Tween MoveAxis(Node* node, bool world, int axis, float to, float duration);
    static Tween AnchorPosAxis(Node* node, int axis, float to, float duration);
    template <typename T>
    static Tween OnNode(Node* node, std::function<T(Node&)> get, std::function<void(Node&, T)> set, T to, float duration);
};

}  // namespace eng
