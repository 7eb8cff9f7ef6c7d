#pragma once
#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"

namespace eng {

// A whole texture in the widget's rectangle, showing the part of it named by a uv rectangle
// (0..1, origin bottom left). The texture repeats outside 0..1, so moving the rectangle
// scrolls it endlessly.
class RawImage : public Graphic {
    ENG_COMPONENT(RawImage)
public:
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    void SetTexture(std::shared_ptr<Texture> texture);
    Rect UvRect() const { return uvRect_; }
    void SetUvRect(Rect uv);

protected:
    void DrawGraphic(const GraphicQuad& quad, Color color) override;

private:
    std::shared_ptr<Texture> texture_;
    Rect uvRect_{0, 0, 1, 1};
};

}  // namespace eng
