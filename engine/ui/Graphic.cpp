/*
 * Places widget rectangles in pixels, draws them and answers pointer tests. Render works out the
 * colour, box, scale and pivot and hands a GraphicQuad to the subclass's DrawGraphic; the quad's
 * drawing calls go through Place, which snaps or overlaps each piece. InDrawOrder sorts by
 * DrawOrderKey, so hit tests can follow the same order.
 */
#include "engine/ui/Graphic.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/core/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/RectTransformUtility.h"

namespace eng {

bool GraphicQuad::Place(const Rect& part, bool joined, Rect& dst, Vec2& pivot) const {
    dst = {box_.x + part.x * scale_.x, box_.y + part.y * scale_.y, part.w * scale_.x, part.h * scale_.y};
    if (angle_ == 0) {
        // Edges on whole pixels: pieces that share an edge (nine slices, runs of text) meet
        // without a seam at any scale, and glyphs stay sharp.
        const float left = std::round(dst.x), top = std::round(dst.y);
        // Both edges are rounded, not the width: a piece from 10.4 to 15.6 covers 10 to 16, and
        // its neighbour from 15.6 starts at 16.
        dst = {left, top, std::round(dst.x + dst.w) - left, std::round(dst.y + dst.h) - top};
    } else if (joined) {
        // Turned pieces cannot share whole-pixel edges; a pixel of overlap closes the seams.
        dst = {dst.x - 1, dst.y - 1, dst.w + 2, dst.h + 2};
    }
    // Pieces rounded down to nothing are skipped, which also keeps the divisions below away from
    // zero.
    if (dst.w <= 0 || dst.h <= 0) return false;
    // The pivot as a fraction of this piece. It may lie outside 0 to 1, so that every piece turns
    // about the widget's one pivot.
    pivot = {(pivot_.x - dst.x) / dst.w, (pivot_.y - dst.y) / dst.h};
    return true;
}

void GraphicQuad::DrawTexture(const Texture& texture, const Rect& src, const Rect& part, Color tint, bool joined) const {
    Rect dst;
    Vec2 pivot;
    if (Place(part, joined, dst, pivot)) renderer_.DrawTexture(texture, src, dst, tint, angle_, pivot);
}

void GraphicQuad::Fill(const Rect& part, Color color) const {
    Rect dst;
    Vec2 pivot;
    if (Place(part, false, dst, pivot)) renderer_.FillRect(dst, color, angle_, pivot);
}

Vec2 GraphicQuad::LocalToPixel(Vec2 local) const {
    const float rad = angle_ * std::numbers::pi_v<float> / 180.f;
    // Local y runs up and pixel y down, hence the minus. At 90 degrees and scale 2, local (1, 0)
    // lands 2 pixels below the pivot, a clockwise turn.
    const float x = local.x * scale_.x, y = -local.y * scale_.y;
    return {pivot_.x + x * std::cos(rad) - y * std::sin(rad), pivot_.y + x * std::sin(rad) + y * std::cos(rad)};
}

void Graphic::SetColor(Color color) {
    if (color == color_) return;
    color_ = color;
    Changed();
}

void Graphic::SetTransitionTint(Color tint) {
    if (tint == transitionTint_) return;
    transitionTint_ = tint;
    Changed();
}

void Graphic::Changed() const {
    if (GetNode()) GetNode()->MarkChanged();
}

Color Graphic::DrawnColor() const {
    Color c = color_ * transitionTint_;
    c.a *= CanvasGroup::AlphaAt(GetNode());
    return c;
}

int64_t Graphic::DrawOrderKey() const { return Canvas::SortingKey(GetNode()); }

void Graphic::Render(RenderContext& ctx) {
    const Color color = DrawnColor();
    // Full transparency skips the drawing only; CatchesPointer does not look at alpha.
    if (color.a <= 0) return;
    const RectTransform& t = Transform();
    const Rect local = t.LocalRect();
    const Vec2 pivot = ctx.WorldToPixel(t.Position());
    const Vec2 lossy = t.LossyScale();
    // Absolute values keep a negative scale from giving the box a negative size.
    const Vec2 scale{std::abs(lossy.x) * ctx.pixelsPerUnit, std::abs(lossy.y) * ctx.pixelsPerUnit};
    const Vec2 size{local.w * scale.x, local.h * scale.y};
    const Vec2 pivotFraction = t.Pivot();
    // The renderer's y runs down: the pivot's share of the height is measured from the top.
    const Rect box{pivot.x - pivotFraction.x * size.x, pivot.y - (1 - pivotFraction.y) * size.y, size.x, size.y};
    // GraphicQuad takes a clockwise angle, so the rotation changes sign.
    DrawGraphic(GraphicQuad(ctx.renderer, box, scale, pivot, -t.Rotation()), color);
}

bool Graphic::ContainsScreenPoint(Vec2 screen) const {
    return RectTransformUtility::RectangleContainsScreenPoint(Transform(), screen);
}

bool Graphic::CatchesPointer() const {
    if (!raycastTarget || !CanvasGroup::RaycastsAllowedAt(GetNode())) return false;
    const Canvas* canvas = Canvas::Nearest(GetNode());
    return !canvas || EnabledOn<GraphicRaycaster>(*canvas->GetNode()) != nullptr;
}

std::vector<Graphic*> Graphic::InDrawOrder() {
    std::vector<std::pair<int64_t, Graphic*>> found;
    if (!Engine::Exists()) return {};
    for (Scene* scene : Engine::Get().Scenes().LoadedScenes())
        for (Node* root : scene->Roots())
            for (Graphic* g : root->GetComponentsInChildren<Graphic>())
                if (g->Enabled()) found.emplace_back(g->DrawOrderKey(), g);
    // A stable sort keeps widgets with equal keys in the order of the walk: by scene, then by
    // root, then as GetComponentsInChildren returns them.
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<Graphic*> graphics;
    graphics.reserve(found.size());
    for (const auto& f : found) graphics.push_back(f.second);
    return graphics;
}

}  // namespace eng
