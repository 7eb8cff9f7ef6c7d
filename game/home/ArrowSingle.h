#pragma once
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/Vec3.h"
#include "engine/render/Geometry.h"
#include "game/framework/SingleViewBase.h"

class ArrowNodeSingle;

// The arrow of a bag card's drag on the main layer: a body from the card's start point to the
// pointer, made of 77-wide segments fading by 0.1 each, and a head at the pointer, both turned
// towards the pointer. Redrawn every frame while open.
class ArrowSingle : public SingleViewBase {
    ENG_COMPONENT(ArrowSingle)
public:
    static constexpr float SegmentWidth = 77;
    static constexpr float SegmentAlphaStep = 0.1f;

    eng::Node* content = nullptr;  // the body, turned about the start point
    eng::Node* bg = nullptr;       // the body's background, as long as the arrow
    eng::Node* nodeContent = nullptr;
    eng::Node* arrowHead = nullptr;
    eng::Vec3 startPoint{};
    eng::Vec3 endPoint{};
    eng::Vec3 arrowPostion{};
    float arrowLength = 0;
    float arrowTheta = 0;  // radians
    std::vector<ArrowNodeSingle*> arrowNodes;
    ArrowNodeSingle* originNode = nullptr;
    float startNodeSize = 25;

    // A screen point (reference pixels, origin bottom left) in the main layer's space: less half
    // the screen's width and height, the halves taken as whole numbers.
    static eng::Vec3 ToMainLayer(eng::Vec2 screen);

    // [Vec3 start point in the main layer, the card's node (not used)]
    static eng::Args MakeArgs(eng::Vec3 start, eng::Node* card);
    void DataInit(const eng::Args& args) override;
    void OnOpenIng() override;
    void OnCloseIng() override;
    // The first segment; the head moves to the main layer.
    void Initial();
    // Points the arrow from the start point to the pointer.
    void UpdateArraw();
    // Points the arrow from the start point to `end` (main-layer space).
    void PointTo(eng::Vec3 end);

protected:
    void BindFields(TemplateBinder& binder) override;

private:
    void CloseSegments();
};
