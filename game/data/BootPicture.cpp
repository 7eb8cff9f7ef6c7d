/*
 * Paints the start-up picture afresh at each Render from two filled areas and two centred lines of
 * text, and keeps no state between calls.
 */
#include "game/data/BootPicture.h"

#include "engine/core/Engine.h"
#include "engine/core/RenderContext.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextPainter.h"

void BootPicture::Render(eng::RenderContext& ctx) {
    const float w = ctx.canvasWidth, h = ctx.canvasHeight;
    ctx.renderer.FillRect({0, 0, w, h}, {0.09f, 0.12f, 0.17f, 1});
    // Starts at 72% of the height and is 28% high: on a canvas 1000 high it covers 720 to 1000.
    ctx.renderer.FillRect({0, h * 0.72f, w, h * 0.28f}, {0.82f, 0.86f, 0.9f, 1});  // snow on the yard
    eng::TextPainter& text = eng::Engine::Get().Painter();
    eng::TextStyle title;
    title.size = 180;
    title.color = {0.9f, 0.95f, 1, 1};
    title.horizontal = eng::HorizontalAlign::Center;
    title.vertical = eng::VerticalAlign::Middle;
    text.Draw(kTitle, {0, h * 0.28f, w, 260}, title);
    eng::TextStyle subtitle = title;
    subtitle.size = 48;
    subtitle.color = {0.62f, 0.7f, 0.8f, 1};
    text.Draw(kSubtitle, {0, h * 0.28f + 300, w, 80}, subtitle);
}
