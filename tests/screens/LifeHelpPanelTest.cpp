// The rescue pack over a run of the shipped game: opened from the home screen's button when a
// need would not last the night, its six cards in order, given for the video once a run, and
// turned down without a trace.
#include <fstream>
#include <numeric>
#include <string>
#include <utility>
#include <vector>

#include "game/data/SDKManager.h"
#include "game/framework/GameSettings.h"
#include "game/home/EventHappenItemSingle.h"
#include "game/story/LifeHelpPanel.h"
#include "tests/screens/HomeScreenFixture.h"

namespace {

using Cards = std::vector<std::pair<int32_t, int32_t>>;
const Cards kPack = {{103, 3}, {106, 3}, {109, 3}, {110, 1}, {111, 1}, {112, 1}};

class LifeHelpPanelTest : public HomeScreenFixture {
protected:
    void SetUp() override {
        HomeScreenFixture::SetUp();
        // Advertising off: the video is granted as the button asks for it.
        const std::string file = (dir.Path() / "settings.json").string();
        std::ofstream(file) << R"({"startup": {"isOpenAD": false}})";
        GameSettings::Load(file);
        // Food that will not last the night: the home screen offers the pack.
        SetNeeds(-DataManager::Instance().NightCosts()[0], 90, 90, 90);
        RoleRecord().set_jijiubao(true);
    }
    void TearDown() override {
        GameSettings::Load((dir.Path() / "defaults.json").string());
        HomeScreenFixture::TearDown();
    }
    void Run(float seconds) { engine.Step(static_cast<int>(seconds * 60.f + 0.5f), 1.f / 60); }
    LifeHelpPanel* Pack() { return dynamic_cast<LifeHelpPanel*>(manager.OpenedPanel(PoolType::LifeHelpPanel)); }
    // The home screen, and the pack opened by a tap on its button.
    LifeHelpPanel* OpenFromHome() {
        ScorePanel* home = Open();
        if (!home || !home->obj_hopital->ActiveSelf()) return nullptr;
        home->btn_hopital->Click();
        Run(0.5f);
        return Pack();
    }
    static Cards Shown(LifeHelpPanel* pack) {
        Cards shown;
        for (EventHappenItemSingle* card : Views<EventHappenItemSingle>(pack->cardContent))
            shown.emplace_back(card->itemId, card->count);
        return shown;
    }
    static int32_t Held(int32_t item) {
        const std::vector<int32_t> counts = Role().EntryCounts(item);
        return std::accumulate(counts.begin(), counts.end(), 0);
    }
    static Cards Bag() {
        Cards held;
        for (const auto& [item, count] : kPack) held.emplace_back(item, Held(item));
        return held;
    }
};

}  // namespace

TEST_F(LifeHelpPanelTest, TheHomeButtonOpensThePackAndTheVideoGivesItsCardsOnceARun) {
    LifeHelpPanel* pack = OpenFromHome();
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(Shown(pack), kPack);
    screentest::ExpectTextsFit(pack->GetNode());

    const Cards before = Bag();
    EventCenter::Call(EventDef::AdReward, SDKManager::MakeRewardArgs(ADRewardType::HappyPlay, std::nullopt));
    EXPECT_EQ(Bag(), before) << "another video's reward";
    const size_t listeners = EventCenter::ListenerCount(EventDef::AdReward);
    pack->btn_ad->Click();
    Run(0.5f);
    Cards expected = before;
    for (size_t i = 0; i < expected.size(); ++i) expected[i].second += kPack[i].second;
    EXPECT_EQ(Bag(), expected);
    EXPECT_FALSE(RoleRecord().jijiubao());
    EXPECT_EQ(Pack(), nullptr);
    EXPECT_EQ(EventCenter::ListenerCount(EventDef::AdReward), listeners - 1);
    ScorePanel* home = Home();
    ASSERT_NE(home, nullptr);
    EXPECT_FALSE(home->obj_hopital->ActiveSelf()) << "the home screen heard the change";

    home->Closed();
    Run(0.5f);
    SetNeeds(-DataManager::Instance().NightCosts()[0], 90, 90, 90);
    EXPECT_EQ(OpenFromHome(), nullptr) << "the button does not come back this run";
}

TEST_F(LifeHelpPanelTest, TurningThePackDownGivesNothingAndItOpensAgainWithTheSameCards) {
    const Cards before = Bag();
    LifeHelpPanel* pack = OpenFromHome();
    ASSERT_NE(pack, nullptr);
    pack->btn_cancel->Click();
    Run(0.5f);
    EXPECT_EQ(Pack(), nullptr);
    EventCenter::Call(EventDef::AdReward, SDKManager::MakeRewardArgs(ADRewardType::LifeHelp, std::nullopt));
    EXPECT_EQ(Bag(), before) << "a closed pack hears no video";
    EXPECT_TRUE(RoleRecord().jijiubao());

    Home()->Closed();
    Run(0.5f);
    pack = OpenFromHome();
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(Shown(pack), kPack) << "the cards of the last opening are gone";
}
