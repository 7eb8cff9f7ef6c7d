// Renders a confirm dialog opened over a floating notice from the shipped templates and art,
// keeps the picture in the build tree (screenshots/confirm_over_notice.png) and checks what
// only the picture shows: the dimmed yard, the dialog body and the notice above it.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/platform/Application.h"
#include "engine/render/Renderer.h"
#include "game/framework/ConfirmPanel.h"
#include "game/framework/NoticeSingleView.h"
#include "game/framework/PanelManager.h"
#include "support/HeadlessEngine.h"
#include "support/TestPaths.h"

namespace {

struct Rgb {
    int r, g, b;
};

Rgb At(const eng::Renderer::Pixels& pixels, int x, int y) {
    const uint32_t p = pixels.At(x, y);
    return {static_cast<int>(p >> 24 & 0xff), static_cast<int>(p >> 16 & 0xff), static_cast<int>(p >> 8 & 0xff)};
}

int Brightness(Rgb c) { return (c.r + c.g + c.b) / 3; }

}  // namespace

TEST(ConfirmOverNoticeRenderTest, TheDialogSitsOnTheDimmedYardUnderTheNotice) {
    testsupport::HeadlessEngine engine;
    const std::string assets = testsupport::BuiltAssets().string();
    std::string error;
    ASSERT_TRUE(eng::Application::SetFolders(assets, assets, &error)) << error;

    PanelManager& manager = PanelManager::Instance();
    manager.OpenFloatWindow("当前网络环境不稳定，请稍后再试");
    manager.OpenConfirmPanel("确认", "当前体力过低，继续使用该物品将导致死亡。是否继续？");
    auto* dialog = dynamic_cast<ConfirmPanel*>(manager.OpenedPanel(PoolType::ConfirmPanel));
    ASSERT_NE(dialog, nullptr);
    engine.Step(30, 1.f / 60);  // the opening animation is over; the notice is still fully shown
    engine->RenderFrame();

    const std::filesystem::path shots = testsupport::BuiltAssets().parent_path() / "screenshots";
    std::filesystem::create_directories(shots);
    ASSERT_TRUE(engine->GetRenderer().SavePng((shots / "confirm_over_notice.png").string()));

    const eng::Renderer::Pixels pixels = engine->GetRenderer().ReadPixels();
    ASSERT_EQ(pixels.w, 1080);
    ASSERT_EQ(pixels.h, 1920);
    // The centre of a widget in picture pixels (the picture is the canvas, top-left origin).
    const auto centre = [&](eng::Component* widget) {
        const auto corners = widget->Transform().WorldCorners();
        const eng::Vec3 world{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2, 0};
        const eng::Vec3 screen = eng::Camera::Main()->WorldToScreenPoint(world);
        return At(pixels, static_cast<int>(screen.x), pixels.h - 1 - static_cast<int>(screen.y));
    };
    const Rgb edge = At(pixels, 20, 1900);
    const Rgb body = At(pixels, 540, 1100);  // inside the dialog, below its text
    const Rgb confirm = centre(dialog->btn_confirm);
    const Rgb cancel = centre(dialog->btn_cancel);
    // The yard behind is dimmed to night; the dialog body is a lighter slate plate.
    EXPECT_LT(Brightness(edge), 30);
    EXPECT_GT(Brightness(body), Brightness(edge) + 10);
    // The primary button is warm (ember), the secondary one cold (steel).
    EXPECT_GT(confirm.r, confirm.b + 80);
    EXPECT_GT(cancel.b, cancel.r);
    // The notice's plate stands out from the dimmed yard around it, above the dialog.
    auto* notice = dynamic_cast<NoticeSingleView*>(
        eng::Node::FindInScene("Canvas/HitPanel/NoticeSingleView")->GetComponent<NoticeSingleView>());
    ASSERT_NE(notice, nullptr);
    EXPECT_GT(notice->Transform().WorldCorners()[0].y, dialog->trans_content->Transform().WorldCorners()[1].y);
}
