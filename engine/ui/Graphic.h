#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Color.h"
#include "engine/render/Geometry.h"

namespace eng {

class Renderer;
class Texture;
struct RenderContext;

// Where a widget's rectangle lands on the canvas: the unrotated box in pixels, the pivot it
// turns about and the clockwise angle. Parts are given in widget units from the top-left
// corner of the rectangle and scaled to pixels.
class GraphicQuad {
public:
    GraphicQuad(Renderer& renderer, Rect box, Vec2 scale, Vec2 pivot, float angle)
        : renderer_(renderer), box_(box), scale_(scale), pivot_(pivot), angle_(angle) {}

    // src in texels (w == 0: the whole texture). A joined piece meets others edge to edge
    // (nine slices, repeats); turned, it overlaps them by a pixel so that no seam opens.
    void DrawTexture(const Texture& texture, const Rect& src, const Rect& part, Color tint, bool joined = false) const;
    void Fill(const Rect& part, Color color) const;
    Vec2 Scale() const { return scale_; }
    // A point of the widget's own space (origin at its pivot, y up) in canvas pixels.
    Vec2 LocalToPixel(Vec2 local) const;
    Renderer& GetRenderer() const { return renderer_; }

private:
    bool Place(const Rect& part, bool joined, Rect& dst, Vec2& pivot) const;

    Renderer& renderer_;
    Rect box_;     // pixels
    Vec2 scale_;   // pixels per widget unit
    Vec2 pivot_;   // pixels
    float angle_;  // clockwise degrees
};

// The base of every drawn widget: a colour, whether it catches the pointer, and the drawing
// of its rectangle in canvas order. Subclasses draw their content in DrawGraphic.
class Graphic : public Component {
public:
    bool raycastTarget = true;

    Color GetColor() const { return color_; }
    void SetColor(Color color);
    // Multiplies the colour while a button shows a state (pressed, disabled...).
    void SetTransitionTint(Color tint);

    // The colour drawn: with the state tint and the alpha of every canvas group above.
    Color DrawnColor() const;
    // Whether a screen point (reference pixels, origin bottom left) falls in the rectangle.
    bool ContainsScreenPoint(Vec2 screen) const;
    // Whether the pointer may reach this widget at all (target flag, groups, raycaster).
    bool CatchesPointer() const;
    int64_t DrawOrderKey() const override;

    // Every active, enabled widget of the loaded scenes, back to front.
    static std::vector<Graphic*> InDrawOrder();

protected:
    void Render(RenderContext& ctx) override;
    virtual void DrawGraphic(const GraphicQuad& quad, Color color) = 0;
    void Changed() const;

private:
    Color color_;
    Color transitionTint_;
};

}  // namespace eng
