// The rewarded video's overlay rendered from the shipped template and art, two seconds into a
// five-second video, kept in the build tree (screenshots/video_overlay.png).
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/Application.h"
#include "framework/ScreenFixture.h"
#include "game/framework/PanelManager.h"
#include "game/framework/RewardVideoPanel.h"
#include "support/HeadlessEngine.h"
#include "support/TestPaths.h"

// Steps a five-second video to its second second on a headless engine, then checks the countdown's
// text and samples colours from one rendered picture. The asset folders have to be set before the
// panel is opened, as its template and art come from there.
TEST(RewardVideoPanelTest, TheOverlayShowsTheVideoItsCountdownAndTheBarFillingFromTheLeft) {
    testsupport::HeadlessEngine engine;
    const std::string assets = testsupport::BuiltAssets().string();
    std::string error;
    ASSERT_TRUE(eng::Application::SetFolders(assets, assets, &error)) << error;
    PanelManager& manager = PanelManager::Instance();
    auto* overlay = manager.OpenPanel<RewardVideoPanel>(manager.GetParentOfPanel(PanelType::HitPanel), true,
                                                        RewardVideoPanel::MakeArgs(5, {}, {}));
    ASSERT_NE(overlay, nullptr);
    // 120 frames of 1/60 make 2 seconds, so 3 of the 5 are left and the bar is filled to 2/5. The
    // samples at 0.2 and 0.8 of its width lie on either side of that 0.4.
    engine.Step(120, 1.f / 60);
    EXPECT_EQ(overlay->txt_countdown->GetText(), "3");
    screentest::ExpectTextsFit(overlay->GetNode());
    const eng::Renderer::Pixels pixels = screentest::RenderAndKeep(*engine, "video_overlay.png");
    const auto at = [&](const eng::Component* widget, float fx, float fy) { return screentest::ColourAt(pixels, widget, fx, fy); };
    const auto edge = at(overlay, 0.02f, 0.01f);
    EXPECT_LT((edge[0] + edge[1] + edge[2]) / 3, 30) << "everything behind is covered";
    const auto filled = at(overlay->img_progress, 0.2f, 0.5f);
    const auto empty = at(overlay->img_progress, 0.8f, 0.5f);
    EXPECT_GT(filled[0], filled[2] + 80) << "the watched part of the bar is ember";
    EXPECT_GT(empty[2], empty[0]) << "the rest is steel";
    eng::Node* video = overlay->GetNode()->Find("content/img_video");
    ASSERT_NE(video, nullptr);
    // 1 - 320/480 is about 0.33: a height measured from one edge of the picture, turned into a
    // fraction from the other.
    const auto flame = at(video->GetComponent<eng::Image>(), 0.5f, 1 - 320.f / 480);
    EXPECT_GT(flame[0], flame[2] + 80) << "the video's stove glows";
}
