// The link to another game over a yard of the shipped run with two recommended games, the first
// with its downloaded pictures: the path from the yard's link button by taps, the store page
// opened and the game taken off the list, the fate bonus by the achievement's counter, and
// closing without following.
#include <fstream>
#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "game/framework/ABManager.h"
#include "game/framework/AchieveType.h"
#include "game/framework/GameSettings.h"
#include "game/home/EventHappenPanel.h"
#include "game/story/LinkPanel.h"
#include "tests/screens/MarketYardFixture.h"

namespace {

// The id also ends up in the expected store address as app_id=7, so changing it means changing
// that string too.
constexpr int32_t kShown = 7;
constexpr int32_t kNext = 8;  // no pictures yet

class LinkPanelTest : public MarketYardFixture {
protected:
    // Addresses handed to the URL opener, in order. The opener in SetUp records them here instead
    // of passing them on, so a test can compare the exact text.
    std::vector<std::string> links;

    void SetUp() override {
        MarketYardFixture::SetUp();
        const std::string file = (dir.Path() / "settings.json").string();
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before GameSettings::Load reads it. Keep it unnamed, or close it by hand.
        std::ofstream(file) << R"({"links": {"storeScheme": "yardstore", "storeHost": "store.example"}})";
        GameSettings::Load(file);
        // The callback captures this and writes to links, so it must not outlive the fixture;
        // TearDown replaces it with an empty one. Returning true reports the page as opened.
        eng::Application::SetUrlOpener([this](std::string_view url) {
            links.emplace_back(url);
            return true;
        });
        ListGames();
        DymanicProxy& pictures = *DataManager::DymanicProxy;
        // Both tables are keyed by game id and only kShown gets entries. That gap for kNext is
        // what hides the yard's link button once kShown has left the list.
        pictures.LinkUIIconDic[kShown] = ABManager::Instance().LoadResource<eng::Sprite>("pic/ui/startui", "btn_happy");
        pictures.LinkUIBGDic[kShown] = ABManager::Instance().LoadResource<eng::Sprite>("pic/ui/startui", "img_happy_card");
    }
    void TearDown() override {
        eng::Application::SetUrlOpener({});
        GameSettings::Load((dir.Path() / "defaults.json").string());
        MarketYardFixture::TearDown();
    }
    static ProtoBuf::PlayerModel& Player() { return *DataManager::GetPlayerModel(); }
    // Clears the followed list as well as the offered one, so it can be called again between
    // cases. The order matters: the yard offers kShown because it is added first.
    static void ListGames() {
        Player().clear_sharegametaptapid();
        Player().clear_alreadysharegameid();
        Player().add_sharegametaptapid(kShown);
        Player().add_sharegametaptapid(kNext);
    }
    // Gives a reference into the player's own record, so a test can set the count before a follow
    // and read the new one afterwards through the same call.
    static ProtoBuf::AchieveData& Counter() {
        return *DataManager::PlayerProxy->ReturnAchievementInfo(AchieveType::这TM是彩蛋);
    }
    LinkPanel* Link() { return dynamic_cast<LinkPanel*>(manager.OpenedPanel(PoolType::LinkPanel)); }
    // Goes through the yard's button rather than the panel manager, so it returns null whenever
    // the yard refuses the tap. The last test uses this to show that the lock is gone.
    LinkPanel* OpenFromTheYard(MarketPanel* market) {
        market->btn_shareGame->Click();
        Run(0.6f);
        return Link();
    }
    EventHappenPanel* Popup() { return dynamic_cast<EventHappenPanel*>(manager.OpenedPanel(PoolType::EventHappenPanel)); }
    float Fate() const { return DataManager::PlayerProxy->FateCount(); }
};

}  // namespace

TEST_F(LinkPanelTest, TheYardsLinkOpensTheGamesPageCountsTheFollowAndTakesTheGameOffTheList) {
    // From 0 the follow raises the counter to 1 and pays nothing, which the checks on the count,
    // the fate and the popup below depend on.
    Counter().set_count(0);
    MarketPanel* market = OpenMarket();
    ASSERT_NE(market, nullptr);
    Run(0.6f);
    ASSERT_TRUE(market->obj_shareGame->ActiveSelf());
    LinkPanel* link = OpenFromTheYard(market);
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->shareGameId, kShown);
    EXPECT_TRUE(SettingConstant::isSelected);
    // The picture comes from LinkUIBGDic, not LinkUIIconDic, although the field is called
    // img_icon.
    EXPECT_EQ(link->img_icon->GetSprite().name, "img_happy_card");
    screentest::ExpectTextsFit(link->GetNode());

    const float fate = Fate();
    link->btn_link->Click();
    Run(0.6f);
    // The scheme and host come from the settings written in SetUp and the id from kShown.
    EXPECT_EQ(links, std::vector<std::string>{"yardstore://store.example/app?app_id=7&source=outer"});
    EXPECT_EQ(DataManager::PlayerProxy->CurShareGameId(), std::vector<int32_t>{kNext});
    ASSERT_EQ(Player().alreadysharegameid_size(), 1);
    EXPECT_EQ(Player().alreadysharegameid(0), kShown);
    EXPECT_EQ(Counter().count(), 1);
    EXPECT_FLOAT_EQ(Fate(), fate) << "a first follow pays nothing";
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(Link(), nullptr);
    EXPECT_FALSE(SettingConstant::isSelected);
    EXPECT_FALSE(market->obj_shareGame->ActiveSelf()) << "the next game has no pictures yet";
}

// The counter is the value before the tap. At 1 the follow still pays nothing and at 2 it pays 5,
// so the limit lies between them; 6 pays the same 5, so the bonus does not grow with the counter.
TEST_F(LinkPanelTest, AFollowPaysFiveFateOnlyWhenTheCounterStoodAboveOne) {
    struct Case {
        int32_t counter;
        float paid;
    };
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{2, 5}, Case{6, 5}}) {
        SCOPED_TRACE(c.counter);
        // The follow in the previous pass took kShown off the list, so both lists are rebuilt
        // before the panel opens for it again.
        ListGames();
        Counter().set_count(c.counter);
        Counter().set_status(0);
        LinkPanel* link = manager.OpenPanel<LinkPanel>(manager.GetParentOfPanel(PanelType::MainPanel), true,
                                                       LinkPanel::MakeArgs(kShown));
        ASSERT_NE(link, nullptr);
        const float fate = Fate();
        link->btn_link->Click();
        Run(0.6f);
        EXPECT_FLOAT_EQ(Fate(), fate + c.paid);
        // Only a paying follow brings up the popup. It is closed here so that the check below and
        // the next case both start without one.
        if (c.paid > 0) {
            ASSERT_NE(Popup(), nullptr);
            EXPECT_EQ(Popup()->txt_content->GetText(), "获得奖励");
            Popup()->Closed();
            Run(0.6f);
        }
        EXPECT_EQ(Popup(), nullptr);
    }
}

TEST_F(LinkPanelTest, ClosingWithoutFollowingKeepsTheGameAndReleasesTheYard) {
    MarketPanel* market = OpenMarket();
    ASSERT_NE(market, nullptr);
    Run(0.6f);
    LinkPanel* link = OpenFromTheYard(market);
    ASSERT_NE(link, nullptr);
    link->btn_close->Click();
    Run(0.6f);
    EXPECT_EQ(Link(), nullptr);
    EXPECT_FALSE(SettingConstant::isSelected);
    EXPECT_TRUE(links.empty());
    // The list must keep both its games and their order, unlike after a follow, where only kNext
    // remains.
    EXPECT_EQ(DataManager::PlayerProxy->CurShareGameId(), (std::vector<int32_t>{kShown, kNext}));
    EXPECT_TRUE(market->obj_shareGame->ActiveSelf());
    EXPECT_NE(OpenFromTheYard(market), nullptr) << "the yard takes taps again";
}
