#include "engine/ui/RawImage.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Node.h"

namespace eng {
namespace {

// One stretch of a repeating texture: where it starts in the texture and on screen (both
// as fractions of one texture and of the widget).
struct Span {
    float texStart, texLength, dstStart;
};

// Cuts [start, start + length) in texture units at every whole number.
std::vector<Span> Spans(float start, float length) {
    std::vector<Span> spans;
    if (length <= 0) return spans;
    for (float at = start; at < start + length;) {
        const float next = std::min(std::floor(at) + 1, start + length);
        spans.push_back({at - std::floor(at), next - at, (at - start) / length});
        at = next;
    }
    return spans;
}

}  // namespace

void RawImage::SetTexture(std::shared_ptr<Texture> texture) {
    texture_ = std::move(texture);
    Changed();
}

void RawImage::SetUvRect(Rect uv) {
    if (uv == uvRect_) return;
    uvRect_ = uv;
    Changed();
}

void RawImage::DrawGraphic(const GraphicQuad& quad, Color color) {
    if (!texture_) return;
    const Vec2 size = Transform().Size();
    const float tw = static_cast<float>(texture_->Width()), th = static_cast<float>(texture_->Height());
    // uv y runs up from the bottom; texels and the widget's parts run down from the top.
    const float topV = -(uvRect_.y + uvRect_.h);
    for (const Span& u : Spans(uvRect_.x, uvRect_.w)) {
        for (const Span& v : Spans(topV, uvRect_.h)) {
            const Rect src{u.texStart * tw, v.texStart * th, u.texLength * tw, v.texLength * th};
            const Rect part{u.dstStart * size.x, v.dstStart * size.y, u.texLength / uvRect_.w * size.x,
                            v.texLength / uvRect_.h * size.y};
            quad.DrawTexture(*texture_, src, part, color, true);
        }
    }
}

}  // namespace eng
