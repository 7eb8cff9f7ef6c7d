// The rewarded video's overlay rendered from the shipped template and art, two seconds into a
// five-second video, kept in the build tree (screenshots/video_overlay.png).
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "engine/core/Camera.h"
#include "engine/platform/Application.h"
#include "engine/render/Renderer.h"
#include "framework/ScreenFixture.h"
#include "game/framework/PanelManager.h"
#include "game/framework/RewardVideoPanel.h"
#include "support/HeadlessEngine.h"
#include "support/TestPaths.h"

TEST(RewardVideoPanelTest, TheOverlayShowsTheVideoItsCountdownAndTheBarFillingFromTheLeft) {
    testsupport::HeadlessEngine engine;
    const std::string assets = testsupport::BuiltAssets().string();
    std::string error;
    ASSERT_TRUE(eng::Application::SetFolders(assets, assets, &error)) << error;
    PanelManager& manager = PanelManager::Instance();
    auto* overlay = manager.OpenPanel<RewardVideoPanel>(manager.GetParentOfPanel(PanelType::HitPanel), true,
                                                        RewardVideoPanel::MakeArgs(5, {}, {}));
    ASSERT_NE(overlay, nullptr);
    engine.Step(120, 1.f / 60);
    EXPECT_EQ(overlay->txt_countdown->GetText(), "3");
    screentest::ExpectTextsFit(overlay->GetNode());
    engine->RenderFrame();
    const std::filesystem::path shots = testsupport::BuiltAssets().parent_path() / "screenshots";
    std::filesystem::create_directories(shots);
    ASSERT_TRUE(engine->GetRenderer().SavePng((shots / "video_overlay.png").string()));

    const eng::Renderer::Pixels pixels = engine->GetRenderer().ReadPixels();
    const auto rgb = [&](int x, int y) {
        const uint32_t p = pixels.At(x, y);
        return std::array<int, 3>{static_cast<int>(p >> 24 & 0xff), static_cast<int>(p >> 16 & 0xff),
                                  static_cast<int>(p >> 8 & 0xff)};
    };
    // A point of a widget's rect, in picture pixels, at fractions of its width and height.
    const auto at = [&](eng::Component* widget, float fx, float fy) {
        const auto corners = widget->Transform().WorldCorners();
        const eng::Vec3 world{corners[0].x + (corners[2].x - corners[0].x) * fx,
                              corners[0].y + (corners[2].y - corners[0].y) * fy, 0};
        const eng::Vec3 screen = eng::Camera::Main()->WorldToScreenPoint(world);
        return rgb(static_cast<int>(screen.x), pixels.h - 1 - static_cast<int>(screen.y));
    };
    const auto edge = rgb(20, 1900);
    EXPECT_LT((edge[0] + edge[1] + edge[2]) / 3, 30) << "everything behind is covered";
    const auto filled = at(overlay->img_progress, 0.2f, 0.5f);
    const auto empty = at(overlay->img_progress, 0.8f, 0.5f);
    EXPECT_GT(filled[0], filled[2] + 80) << "the watched part of the bar is ember";
    EXPECT_GT(empty[2], empty[0]) << "the rest is steel";
    eng::Node* video = overlay->GetNode()->Find("content/img_video");
    ASSERT_NE(video, nullptr);
    const auto flame = at(video->GetComponent<eng::Image>(), 0.5f, 1 - 320.f / 480);
    EXPECT_GT(flame[0], flame[2] + 80) << "the video's stove glows";
}
