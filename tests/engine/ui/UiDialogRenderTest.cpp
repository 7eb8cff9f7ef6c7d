/*
 * Builds a dialog from sliced images, texts and buttons, renders it and checks exact pixel colours
 * at computed places. The same dialog is then shrunk and afterwards turned, with a new frame
 * rendered and read back after each change. Pixel rows count down from the top while widget y
 * grows upward, so a row is 960 minus the canvas y.
 */
#include "UiFixture.h"

#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace {

using eng::Alignment;
using eng::Node;

// These are compared bit for bit as RGBA. kWarm has to stay equal to the #E4404C colour tag in the
// paragraph, or its pixel count drops to zero.
constexpr uint32_t kFrameEdge = 0x6B4A2BFFu, kIcon = 0x3FA9F5FFu, kWarm = 0xE4404CFFu;

class UiDialogRender : public uitest::UiTest {
protected:
    eng::Text* Label(Node* parent, const std::string& text, int size, Alignment alignment, float y, float w, float h) {
        auto* t = Widget("txt", 0, y, w, h, parent)->AddComponent<eng::Text>();
        t->SetFontSize(size);
        t->SetAlignment(alignment);
        t->SetText(text);
        return t;
    }

    // The caption serves both as the node's name and as the label, which is a child and so is
    // drawn over the button's image.
    Node* DialogButton(Node* parent, const std::string& caption, float x, const eng::Sprite& sprite) {
        Node* node = Widget(caption, x, -250, 300, 110, parent);
        auto* image = node->AddComponent<eng::Image>();
        image->SetSprite(sprite);
        image->SetType(eng::Image::Type::Sliced);
        node->AddComponent<eng::Button>();
        Label(node, caption, 44, Alignment::MiddleCenter, 0, 300, 110)->SetColor(eng::Color::White());
        return node;
    }

    // Counts exact matches only, so blended edge pixels are left out. The right and bottom bounds
    // are exclusive.
    size_t CountPixels(const eng::Renderer::Pixels& pixels, uint32_t rgba, eng::Rect area) {
        size_t n = 0;
        for (int y = int(area.y); y < int(area.y + area.h); ++y)
            for (int x = int(area.x); x < int(area.x + area.w); ++x) n += pixels.At(x, y) == rgba;
        return n;
    }
};

TEST_F(UiDialogRender, ASampleDialogDrawsFrameTitleParagraphAndButtons) {
    // The paragraph's <sprite=0> tag picks its picture from this list by index.
    eng::Text::SetInlineSprites({SolidSprite(32, 32, kIcon, 4, 0xFFFFFFFFu)});
    Node* dialog = Widget("dialog", 0, 0, 860, 760);
    auto* frame = dialog->AddComponent<eng::Image>();
    frame->SetSprite(SolidSprite(64, 64, 0xEFE6D2FFu, 14, kFrameEdge));
    frame->SetType(eng::Image::Type::Sliced);
    Label(dialog, "寒夜将至", 60, Alignment::MiddleCenter, 290, 700, 90)->SetColor(eng::Color::Black());
    eng::Text* paragraph = Label(dialog,
                                 "今晚的寒风格外刺骨，<sprite=0>温度将下降<color=#E4404C>5</color>点。"
                                 "你可以烧掉一些木柴取暖，也可以裹紧<color=#55CC89>棉衣</color>，熬过这漫长的一夜。",
                                 40, Alignment::UpperLeft, 40, 720, 380);
    paragraph->SetColor({0.2f, 0.2f, 0.2f, 1});
    const eng::Sprite buttonSprite = SolidSprite(48, 48, 0x4E7D5BFFu, 8, 0x2F4A36FFu);
    DialogButton(dialog, "确定", -180, buttonSprite);
    DialogButton(dialog, "取消", 180, buttonSprite);

    engine->RenderFrame();
    ASSERT_TRUE(engine->GetRenderer().SavePng(::testing::TempDir() + "ui_dialog.png"));
    const auto pixels = engine->GetRenderer().ReadPixels();
    EXPECT_GE(paragraph->Lines().size(), 3u);
    // The frame's edge keeps its 14 texels at the left and top edges of the 860 x 760 dialog.
    EXPECT_EQ(pixels.At(540 - 430 + 7, 960), kFrameEdge);
    // The dialog's top edge is at row 960 - 380 = 580, and 7 more is the middle of the 14 pixel
    // border. In the next check, 20 pixels in from the left is already past the border, on the
    // face.
    EXPECT_EQ(pixels.At(540, 960 - 380 + 7), kFrameEdge);
    EXPECT_EQ(pixels.At(540 - 430 + 20, 960), 0xEFE6D2FFu);
    // The paragraph holds the inline sprite and the warm-coloured number.
    const eng::Rect paragraphArea{540 - 360, 960 - 40 - 190, 720, 380};
    EXPECT_GT(CountPixels(pixels, kIcon, paragraphArea), 200u);
    EXPECT_GT(CountPixels(pixels, kWarm, paragraphArea), 20u);
    // Shrunk (as while it opens), the nine slices still meet without seams.
    dialog->Transform().SetLocalScale({0.6f, 0.6f});
    engine->RenderFrame();
    const auto shrunk = engine->GetRenderer().ReadPixels();
    // At 0.6 a button's centre moves from (180, -250) to (108, -150) and its half size from 150 x
    // 55 to 90 x 33. The area stays 2 pixels inside that, so any pixel of the face colour in it
    // comes through a gap.
    for (float x : {540.f - 108, 540.f + 108})
        EXPECT_EQ(CountPixels(shrunk, 0xEFE6D2FFu, {x - 88, 960 + 150 - 31, 176, 62}), 0u) << "button at " << x;
    // Turned as well, no seam opens between them either: no pixel inside a button (a few pixels from its turned edges) shows
    // the dialog's face through it.
    dialog->Transform().SetLocalRotationZ(15);
    engine->RenderFrame();
    const auto turned = engine->GetRenderer().ReadPixels();
    const float cs = std::cos(15 * 3.14159265f / 180), sn = std::sin(15 * 3.14159265f / 180);
    for (float bx : {-108.f, 108.f}) {
        // Rotates the shrunk centre (bx, -150) by 15 degrees about the dialog's centre; for bx =
        // 108 this gives about (683, 1077).
        const float cx = 540 + bx * cs + 150 * sn, cy = 960 - (bx * sn - 150 * cs);  // the button's centre
        size_t seams = 0;
        for (int y = int(cy) - 60; y < int(cy) + 60; ++y) {
            for (int x = int(cx) - 100; x < int(cx) + 100; ++x) {
                // Measured from the pixel's centre, with y flipped to point up like the canvas.
                const float dx = float(x) + 0.5f - cx, dy = cy - float(y) - 0.5f;
                // The inverse rotation, so the turned button can be tested as an upright
                // rectangle. The limits 85 and 28 leave 5 pixels to its half size of 90 x 33.
                const float u = dx * cs + dy * sn, v = -dx * sn + dy * cs;  // in the button's frame
                seams += std::abs(u) < 85 && std::abs(v) < 28 && turned.At(x, y) == 0xEFE6D2FFu;
            }
        }
        EXPECT_EQ(seams, 0u) << "turned button at " << bx;
    }
}

}  // namespace
