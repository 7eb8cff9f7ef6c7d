/*
 * Draws an arrow that follows the pointer by rebuilding it on each update. Opening registers
 * UpdateArraw, which turns the pointer into main-layer space and hands it to PointTo; that closes
 * the old segments, measures length and angle, and opens new ones. The head lives on the main
 * layer while the arrow is open, so closing must take back the updater, the segments and the head.
 */
#include "game/home/ArrowSingle.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "game/framework/GameUpdateMgr.h"
#include "game/framework/PanelManager.h"
#include "game/home/ArrowNodeSingle.h"

namespace {

constexpr float kDegreesPerRadian = 180 / 3.1415927f;

PanelManager& Manager() { return PanelManager::Instance(); }

// Adding and removing both build their updater here, so the two name the same object and method.
GameUpdateMgr::Updater Updater(ArrowSingle* arrow) { return GameUpdateMgr::Updater::Bind(arrow, &ArrowSingle::UpdateArraw); }

}  // namespace

eng::Vec3 ArrowSingle::ToMainLayer(eng::Vec2 screen) {
    const eng::EngineOptions& options = eng::Engine::Get().Options();
    return {screen.x - static_cast<float>(options.canvasWidth / 2), screen.y - static_cast<float>(options.canvasHeight / 2), 0};
}

eng::Args ArrowSingle::MakeArgs(eng::Vec3 start, eng::Node* card) { return {start, card}; }

void ArrowSingle::DataInit(const eng::Args& args) { startPoint = eng::Arg<eng::Vec3>(args, 0, "ArrowSingle"); }

void ArrowSingle::OnOpenIng() {
    SingleViewBase::OnOpenIng();
    GameUpdateMgr::Instance().AddUpdater(Updater(this), GameUpdateMgr::UpdaterType::Update);
    Initial();
}

void ArrowSingle::OnCloseIng() {
    SingleViewBase::OnCloseIng();
    GameUpdateMgr::Instance().RemoveUpdater(Updater(this), GameUpdateMgr::UpdaterType::Update);
    CloseSegments();
    originNode = nullptr;
    // Initial moved the head out of this node; left there, it would stay on the main layer after
    // the close.
    arrowHead->SetParent(GetNode(), false);
}

void ArrowSingle::Initial() {
    // A starter piece 25 wide, shown until the first PointTo closes the segments.
    originNode = Manager().OpenSingleView<ArrowNodeSingle>(nodeContent, true, ArrowNodeSingle::MakeArgs(startNodeSize, 1));
    if (originNode) arrowNodes.push_back(originNode);
    arrowHead->SetParent(Manager().GetParentOfPanel(PanelType::MainPanel), false);
}

void ArrowSingle::UpdateArraw() {
    if (eng::Engine::Exists()) PointTo(ToMainLayer(eng::Engine::Get().GetInput().PointerPosition()));
}

void ArrowSingle::PointTo(eng::Vec3 end) {
    CloseSegments();
    content->Transform().SetLocalPosition(startPoint);
    endPoint = end;
    const float dx = endPoint.x - startPoint.x, dy = endPoint.y - startPoint.y;
    arrowPostion = {(startPoint.x + endPoint.x) / 2, (startPoint.y + endPoint.y) / 2, 0};
    arrowLength = std::sqrt(dx * dx + dy * dy);
    arrowTheta = std::atan2(dy, dx);
    arrowHead->Transform().SetLocalPosition(endPoint);
    const float headHalf = arrowHead->Transform().SizeDelta().x / 2;
    // The body stops short of the end point by half the head's width. With a length of 400 and a
    // head 60 wide it is 370, which gives 370 / 77 = 4 segments at alpha 1, 0.9, 0.8 and 0.7; the
    // remaining 62 units get none.
    const int bodyLength = static_cast<int>(arrowLength - headHalf);
    if (arrowLength > startNodeSize + headHalf && bodyLength >= SegmentWidth) {
        const int segments = bodyLength / static_cast<int>(SegmentWidth);
        for (int i = 0; i < segments; ++i) {
            const float alpha = 1 - SegmentAlphaStep * static_cast<float>(i);
            if (auto* node = Manager().OpenSingleView<ArrowNodeSingle>(nodeContent, true, ArrowNodeSingle::MakeArgs(SegmentWidth, alpha)))
                arrowNodes.push_back(node);
        }
    }
    bg->Transform().SetSizeDelta({arrowLength, bg->Transform().SizeDelta().y});
    const float degrees = arrowTheta * kDegreesPerRadian;
    content->Transform().SetLocalRotationZ(degrees);
    arrowHead->Transform().SetLocalRotationZ(degrees);
}

void ArrowSingle::CloseSegments() {
    Manager().CloseAllSingleViewFromSelf(nodeContent);
    arrowNodes.clear();
}

void ArrowSingle::BindFields(TemplateBinder& binder) {
    SingleViewBase::BindFields(binder);
    content = binder.RequiredNode("content");
    bg = binder.RequiredNode("bg");
    nodeContent = binder.RequiredNode("nodeContent");
    arrowHead = binder.RequiredNode("arrowHead");
}
