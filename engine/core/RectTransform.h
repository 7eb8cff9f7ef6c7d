#pragma once
#include <array>

#include "engine/core/Vec3.h"
#include "engine/render/Geometry.h"

namespace eng {

class Node;

// 2D affine map (x' = a x + c y + tx, y' = b x + d y + ty) with a z offset.
struct Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0, tz = 0;
    Affine operator*(const Affine& o) const;
    Vec3 Apply(Vec3 p) const;
    Affine Inverse() const;
};

// The placement of a node inside its parent's rectangle: anchors, pivot, anchored position,
// size, scale and a rotation about z. Nodes without a sized parent behave as plain
// transforms: their anchored position is their local position.
class RectTransform {
public:
    explicit RectTransform(Node* owner) : owner_(owner) {}
    RectTransform(const RectTransform&) = delete;
    RectTransform& operator=(const RectTransform&) = delete;
    void CopyFrom(const RectTransform& other);
    Node* Owner() const { return owner_; }

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    Vec2 SizeDelta() const { return sizeDelta_; }
    Vec2 LocalScale() const { return localScale_; }
    float LocalRotationZ() const { return localRotationZ_; }
    float LocalZ() const { return localZ_; }
    void SetAnchorMin(Vec2 v);
    void SetAnchorMax(Vec2 v);
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 v);
    void SetAnchoredPosition(Vec2 v);
    void SetSizeDelta(Vec2 v);
    void SetLocalScale(Vec2 v);
    void SetLocalRotationZ(float degrees);
    void SetLocalZ(float z);

    // The rectangle's size, from the anchors and the parent's size.
    Vec2 Size() const;
    // Sets the size keeping the anchors (changes sizeDelta).
    void SetSize(Vec2 size);
    // The rectangle in local space: its pivot is at the origin.
    Rect LocalRect() const;

    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 p);
    Vec3 Position() const;
    void SetPosition(Vec3 p);
    float Rotation() const;  // world rotation about z, in degrees
    void SetRotation(float degrees);
    Vec2 LossyScale() const;

    Affine LocalToParent() const;
    Affine LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld().Apply(local); }
    Vec3 InverseTransformPoint(Vec3 world) const { return LocalToWorld().Inverse().Apply(world); }
    // Bottom-left, top-left, top-right, bottom-right, in world space.
    std::array<Vec3, 4> WorldCorners() const;

private:
    const RectTransform* ParentTransform() const;
    Vec2 ParentSize() const;
    Vec2 AnchorReference() const;  // where the pivot sits, in parent space, before anchoredPosition
    void Changed();

    Node* owner_;
    Vec2 anchorMin_{0.5f, 0.5f}, anchorMax_{0.5f, 0.5f}, pivot_{0.5f, 0.5f};
    Vec2 anchoredPosition_{}, sizeDelta_{}, localScale_{1, 1};
    float localRotationZ_ = 0, localZ_ = 0;
};

}  // namespace eng
