#pragma once
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace eng {

// A sprite in the widget's rectangle: stretched (simple), nine-sliced by the sprite's
// borders (sliced), or cut to a share of its width (filled). Without a sprite it is a plain
// rectangle in its colour.
class Image : public Graphic {
    ENG_COMPONENT(Image)
public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillOrigin { Left, Right };

    FillOrigin fillOrigin = FillOrigin::Left;

    const Sprite& GetSprite() const { return sprite_; }
    void SetSprite(const Sprite& sprite);
    bool HasSprite() const { return sprite_.texture != nullptr; }
    Type GetType() const { return type_; }
    void SetType(Type type);
    // The share shown in filled mode, kept within 0 to 1.
    float FillAmount() const { return fillAmount_; }
    void SetFillAmount(float amount);
    // Sizes the rectangle to the sprite's own size.
    void SetNativeSize();

protected:
    void DrawGraphic(const GraphicQuad& quad, Color color) override;

private:
    void DrawSliced(const GraphicQuad& quad, Color color, Vec2 size) const;
    void DrawFilled(const GraphicQuad& quad, Color color, Vec2 size) const;
    Rect SourceRect() const;

    Sprite sprite_;
    Type type_ = Type::Simple;
    float fillAmount_ = 1;
};

}  // namespace eng
