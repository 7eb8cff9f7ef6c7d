/*
 * Works out a node's size, position, rotation and scale on demand from its own stored layout
 * values and its parent's, keeping no derived result. World queries climb the parent chain
 * recursively, so their cost grows with depth and a change to an ancestor shows in the next read.
 * Setters store local values and then report through Changed; those that take a size or a world
 * value first undo the parent's contribution.
 */
#include "engine/core/RectTransform.h"

#include <cmath>
#include <numbers>

#include "engine/core/Node.h"

namespace eng {

// The product applies the right-hand map first: a move by 10 in x times a scale by 2 takes x = 1
// to 2, then to 12.
Affine Affine::operator*(const Affine& o) const {
    return {a * o.a + c * o.b, b * o.a + d * o.b, a * o.c + c * o.d, b * o.c + d * o.d,
            a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty, tz + o.tz};
}

Vec3 Affine::Apply(Vec3 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty, p.z + tz}; }

Affine Affine::Inverse() const {
    const float det = a * d - b * c;
    // A zero scale on either axis makes the determinant 0; the result then sends each point to x =
    // 0, y = 0 instead of dividing by zero.
    if (det == 0) return {0, 0, 0, 0, 0, 0, -tz};
    const float ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
    return {ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty), -tz};
}

// owner_ stays as it is, so the copied values are resolved against this node's own parent.
void RectTransform::CopyFrom(const RectTransform& o) {
    anchorMin_ = o.anchorMin_;
    anchorMax_ = o.anchorMax_;
    pivot_ = o.pivot_;
    anchoredPosition_ = o.anchoredPosition_;
    sizeDelta_ = o.sizeDelta_;
    localScale_ = o.localScale_;
    localRotationZ_ = o.localRotationZ_;
    localZ_ = o.localZ_;
    Changed();
}

void RectTransform::SetAnchorMin(Vec2 v) { anchorMin_ = v, Changed(); }
void RectTransform::SetAnchorMax(Vec2 v) { anchorMax_ = v, Changed(); }
void RectTransform::SetAnchors(Vec2 min, Vec2 max) { anchorMin_ = min, anchorMax_ = max, Changed(); }
void RectTransform::SetPivot(Vec2 v) { pivot_ = v, Changed(); }
void RectTransform::SetAnchoredPosition(Vec2 v) { anchoredPosition_ = v, Changed(); }
void RectTransform::SetSizeDelta(Vec2 v) { sizeDelta_ = v, Changed(); }
void RectTransform::SetLocalScale(Vec2 v) { localScale_ = v, Changed(); }
void RectTransform::SetLocalRotationZ(float degrees) { localRotationZ_ = degrees, Changed(); }
void RectTransform::SetLocalZ(float z) { localZ_ = z, Changed(); }

const RectTransform* RectTransform::ParentTransform() const {
    Node* parent = owner_ ? owner_->Parent() : nullptr;
    return parent ? &parent->Transform() : nullptr;
}

Vec2 RectTransform::ParentSize() const {
    const RectTransform* parent = ParentTransform();
    return parent ? parent->Size() : Vec2{};
}

// Anchors claim a share of the parent and sizeDelta is added: with anchors 0 to 1, a parent 800
// wide and a sizeDelta of -40, the width is 760. Equal anchors make sizeDelta the whole size.
Vec2 RectTransform::Size() const {
    const Vec2 p = ParentSize();
    return {(anchorMax_.x - anchorMin_.x) * p.x + sizeDelta_.x, (anchorMax_.y - anchorMin_.y) * p.y + sizeDelta_.y};
}

void RectTransform::SetSize(Vec2 size) {
    const Vec2 p = ParentSize();
    SetSizeDelta({size.x - (anchorMax_.x - anchorMin_.x) * p.x, size.y - (anchorMax_.y - anchorMin_.y) * p.y});
}

Rect RectTransform::LocalRect() const {
    const Vec2 s = Size();
    return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

// Takes the point at the pivot's fraction between the anchors. Anchors 0 to 1 and pivot 0.25 in an
// 800-wide parent whose rectangle starts at -400 give -400 + 0.25 * 800 = -200.
Vec2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentTransform();
    if (!parent) return {};
    const Rect pr = parent->LocalRect();
    const float ax = anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x;
    const float ay = anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y;
    return {pr.x + ax * pr.w, pr.y + ay * pr.h};
}

Vec3 RectTransform::LocalPosition() const {
    const Vec2 ref = AnchorReference();
    return {ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, localZ_};
}

void RectTransform::SetLocalPosition(Vec3 p) {
    const Vec2 ref = AnchorReference();
    anchoredPosition_ = {p.x - ref.x, p.y - ref.y};
    localZ_ = p.z;
    Changed();
}

// Scales, then rotates, then moves: at 90 degrees with scale (2, 1), the point (1, 0) lands at (0,
// 2) before the offset is added.
Affine RectTransform::LocalToParent() const {
    const float rad = localRotationZ_ * std::numbers::pi_v<float> / 180.f;
    const float cs = std::cos(rad), sn = std::sin(rad);
    const Vec3 t = LocalPosition();
    return {cs * localScale_.x, sn * localScale_.x, -sn * localScale_.y, cs * localScale_.y, t.x, t.y, t.z};
}

Affine RectTransform::LocalToWorld() const {
    const RectTransform* parent = ParentTransform();
    return parent ? parent->LocalToWorld() * LocalToParent() : LocalToParent();
}

Vec3 RectTransform::Position() const { return LocalToWorld().Apply({}); }

void RectTransform::SetPosition(Vec3 p) {
    const RectTransform* parent = ParentTransform();
    SetLocalPosition(parent ? parent->InverseTransformPoint(p) : p);
}

float RectTransform::Rotation() const {
    const RectTransform* parent = ParentTransform();
    return (parent ? parent->Rotation() : 0.f) + localRotationZ_;
}

void RectTransform::SetRotation(float degrees) {
    const RectTransform* parent = ParentTransform();
    SetLocalRotationZ(degrees - (parent ? parent->Rotation() : 0.f));
}

// Multiplies per axis and leaves rotation out, so beneath a rotated ancestor with unequal scales
// it only approximates the true scale.
Vec2 RectTransform::LossyScale() const {
    const RectTransform* parent = ParentTransform();
    const Vec2 ps = parent ? parent->LossyScale() : Vec2{1, 1};
    return {ps.x * localScale_.x, ps.y * localScale_.y};
}

std::array<Vec3, 4> RectTransform::WorldCorners() const {
    const Rect r = LocalRect();
    const Affine m = LocalToWorld();
    return {m.Apply({r.x, r.y, 0}), m.Apply({r.x, r.y + r.h, 0}), m.Apply({r.x + r.w, r.y + r.h, 0}),
            m.Apply({r.x + r.w, r.y, 0})};
}

void RectTransform::Changed() {
    if (owner_) owner_->MarkChanged();
}

}  // namespace eng
