// The achievement toasts over a shipped run: a reached tier earned on the home screen toasts once
// however often the screen refreshes; toasts reached together stack and leave on their own
// timers; a toast already leaving when another comes still leaves and closes.
#include <gtest/gtest.h>

#include <vector>

#include "game/framework/CommonUtil.h"
#include "game/framework/EventCenter.h"
#include "game/story/AchieveCompletePanel.h"
#include "game/story/AchieveCompleteSingle.h"
#include "tests/screens/HomeScreenFixture.h"

namespace {

constexpr float kFrame = 1.f / 60;

class AchieveCompletePanelTest : public HomeScreenFixture {
protected:
    AchieveCompletePanel* overlay = nullptr;

    void SetUp() override {
        HomeScreenFixture::SetUp();
        if (HasFatalFailure()) return;
        // As the boot screen opens it: on the top layer, for the whole session.
        overlay = manager.OpenPanel<AchieveCompletePanel>(manager.GetParentOfPanel(PanelType::HitPanel), true, {});
        ASSERT_NE(overlay, nullptr);
    }
    void Seconds(float seconds) { engine.Step(static_cast<int>(seconds / kFrame + 0.5f), kFrame); }
    static void Reached(int32_t id) { EventCenter::Call(EventDef::AchievementComplete, eng::Args{id}); }
    // The toasts' places, oldest first.
    std::vector<eng::Vec2> Places() const {
        std::vector<eng::Vec2> places;
        for (const AchieveCompleteSingle* toast : overlay->_singleList) places.push_back(toast->rectContent->Transform().AnchoredPosition());
        return places;
    }
};

}  // namespace

TEST_F(AchieveCompletePanelTest, MoneyOnTheHomeScreenToastsItsAchievementOnceInARun) {
    RoleRecord().set_money(1000);
    ASSERT_NE(Open(), nullptr);
    for (int refresh = 0; refresh < 3; ++refresh) EventCenter::Call(EventDef::RoleDataChange);
    ASSERT_EQ(overlay->_singleList.size(), 1u);
    AchieveCompleteSingle* toast = overlay->_singleList.front();
    EXPECT_EQ(toast->txt_title->GetText(), "省钱达人");
    EXPECT_EQ(toast->rectContent->Transform().AnchoredPosition(), (eng::Vec2{400, 200})) << "it starts outside, to the right";
    screentest::ExpectTextsFit(toast->GetNode());
    Seconds(0.6f);
    EXPECT_EQ(Places(), (std::vector<eng::Vec2>{{0, 200}}));
    const ProtoBuf::AchieveData& entry = *DataManager::PlayerProxy->ReturnAchievementInfo(AchieveType::省钱达人);
    EXPECT_EQ(entry.count(), 1);
    EXPECT_EQ(entry.status(), -1);
    Seconds(6);
    EXPECT_TRUE(overlay->_singleList.empty());
    EXPECT_FALSE(toast->IsOpen());
    EXPECT_TRUE(overlay->IsOpen()) << "the overlay stays";
}

TEST_F(AchieveCompletePanelTest, ToastsReachedTogetherStackAndEachLeavesAfterItsOwnFiveSeconds) {
    for (int32_t id : {1013, 1014, 1015}) Reached(id);
    Seconds(0.6f);
    EXPECT_EQ(Places(), (std::vector<eng::Vec2>{{0, 500}, {0, 350}, {0, 200}})) << "the newest lowest";
    const eng::Renderer::Pixels pixels = screentest::RenderAndKeep(*engine, "toasts.png");
    const auto rim = screentest::ColourAt(pixels, overlay->_singleList.back()->rectContent, 0.5f, 0.9f);
    EXPECT_GT(rim[0], rim[2] + 60) << "the newest toast's gold rim shows";
    Seconds(4.8f);
    EXPECT_EQ(overlay->_singleList.size(), 3u) << "5.4 s after they came";
    Seconds(0.6f);
    EXPECT_TRUE(overlay->_singleList.empty()) << "gone by 6 s";

    // One leaving when the next comes keeps leaving, higher up, and still closes.
    Reached(1016);
    Seconds(5.7f);
    AchieveCompleteSingle* leaving = overlay->_singleList.front();
    ASSERT_TRUE(leaving->isCLosing);
    Reached(1017);
    Seconds(0.6f);
    EXPECT_FALSE(leaving->IsOpen());
    EXPECT_EQ(Places(), (std::vector<eng::Vec2>{{0, 200}}));
    EXPECT_EQ(overlay->_singleList.front()->txt_title->GetText(), "六黄");
}

TEST_F(AchieveCompletePanelTest, EveryShippedTitleFitsItsToast) {
    for (const AchieveSetting& row : DataManager::Instance().achieveList) Reached(CommonUtil::ToInt32(row.id));
    ASSERT_EQ(overlay->_singleList.size(), DataManager::Instance().achieveList.size());
    screentest::ExpectTextsFit(overlay->GetNode());
}
