// The challenge offer over a run of the shipped game: each class's heading, task and rewarded
// status with its calendar picture, accepting that changes nothing, the re-roll to another
// challenge of the same class, refusing, and the picture of a week's challenge.
#include <set>
#include <string>

#include "game/data/setting/RoleStatusSetting.h"
#include "game/data/setting/SpecialEventSetting.h"
#include "game/market/SpecialEvtPanel.h"
#include "game/model/SpecialEventManager.h"
#include "tests/screens/MarketYardFixture.h"

namespace {

// Asks SpecialEventManager for a challenge by id, runs the engine for 0.6 s and then picks up the
// open offer from the panel manager. Tests compare its widgets with the challenge row, or the
// serialized save before and after a click. An offer pointer is good only until the next click
// that may replace the panel, which is why it is looked up again after a re-roll.
class SpecialEvtPanelTest : public MarketYardFixture {
protected:
    SpecialEvtPanel* Offer() { return dynamic_cast<SpecialEvtPanel*>(manager.OpenedPanel(PoolType::SpecialEvtPanel)); }
    // The offer of that challenge as the developer control opens it, settled.
    SpecialEvtPanel* OpenOffer(int32_t id) {
        SpecialEventManager::Instance().GetSpecialEvt(id);
        Run(0.6f);
        return Offer();
    }
    // The whole save as bytes, so that a change in any stored field shows up without naming the
    // field.
    static std::string Serialized() { return DataManager::Instance().saveData()->SerializeAsString(); }
};

TEST_F(SpecialEvtPanelTest, EachChallengeShowsItsTaskAndTheStatusItRewards) {
    for (const SpecialEventSetting& row : DataManager::Instance().specialEvtList) {
        SCOPED_TRACE(row.id.value_or(""));
        SpecialEvtPanel* offer = OpenOffer(CommonUtil::ToInt32(row.id));
        ASSERT_NE(offer, nullptr);
        // Compares addresses: the panel points into specialEvtList itself, so that list must not
        // be rebuilt while an offer is open.
        EXPECT_EQ(offer->config, &row);
        // Class 102 words its reward as a possible one, the other classes as a certain one.
        EXPECT_EQ(offer->txt_rewardTitle->GetText(), row.classi == "102" ? "可能获得的奖励" : "将会获得的奖励");
        EXPECT_EQ(offer->txt_eventContent->GetText(), row.eventContent.value());
        EXPECT_EQ(offer->txt_conditionContent->GetText(), row.conditionContent.value());
        const RoleStatusSetting* status = DataManager::Instance().ReturnStatusByStatusName(row.reward.value());
        ASSERT_NE(status, nullptr);
        EXPECT_EQ(offer->txt_statusName->GetText(), status->statusName.value());
        EXPECT_EQ(offer->txt_statusDes->GetText(), status->description.value());
        // The picture is looked up by class, not by challenge, so all rows of one class share it.
        const auto picture = DataManager::DymanicProxy->GetSpecialEvtModel(
            static_cast<SpecialEvtType>(CommonUtil::ToInt32(row.classi)));
        ASSERT_TRUE(picture);
        EXPECT_EQ(offer->img_evtModel->GetSprite().texture, picture->texture);
        screentest::ExpectTextsFit(offer->GetNode());
    }
}

TEST_F(SpecialEvtPanelTest, AcceptingChangesNothingAndTheOfferStays) {
    SpecialEvtPanel* offer = OpenOffer(1004);
    ASSERT_NE(offer, nullptr);
    // Taken after the offer has opened, so anything the opening itself stores is not blamed on the
    // click.
    const std::string before = Serialized();
    offer->btn_accept->Click();
    Run(0.6f);
    EXPECT_EQ(Offer(), offer);
    EXPECT_EQ(Serialized(), before);
}

TEST_F(SpecialEvtPanelTest, TheReRollOffersAnotherChallengeOfTheSameClass) {
    for (const int32_t id : {1001, 1004, 1006}) {
        SpecialEvtPanel* offer = OpenOffer(id);
        ASSERT_NE(offer, nullptr);
        // Copied out, because the offer's config changes with each roll.
        const std::string classi = offer->config->classi.value();
        std::set<const SpecialEventSetting*> shown;
        // The challenge first shown is not counted as reached, so it has to come back too. A class
        // of two passes with A, then B, then A; six rolls must be enough for the largest class
        // tried here.
        for (int roll = 0; roll < 6; ++roll) {
            const SpecialEventSetting* current = offer->config;
            offer->btn_random->Click();
            Run(0.6f);
            offer = Offer();
            ASSERT_NE(offer, nullptr) << id;
            EXPECT_NE(offer->config, current) << id;
            EXPECT_EQ(offer->config->classi, classi) << id;
            EXPECT_EQ(offer->txt_eventContent->GetText(), offer->config->eventContent.value());
            shown.insert(offer->config);
        }
        std::set<const SpecialEventSetting*> ofClass;
        for (const SpecialEventSetting& row : DataManager::Instance().specialEvtList)
            if (row.classi == classi) ofClass.insert(&row);
        EXPECT_EQ(shown, ofClass) << "the re-rolls reach every challenge of class " << classi;
    }
}

TEST_F(SpecialEvtPanelTest, RefusingLeaves) {
    SpecialEvtPanel* offer = OpenOffer(1002);
    ASSERT_NE(offer, nullptr);
    const std::string before = Serialized();
    offer->btn_refuse->Click();
    Run(0.6f);
    // Refusing closes the panel, while accepting leaves the same one open; neither writes to the
    // save.
    EXPECT_EQ(Offer(), nullptr);
    EXPECT_EQ(Serialized(), before);
}

TEST_F(SpecialEvtPanelTest, TheOfferOfAWeeksChallenge) {
    SpecialEvtPanel* offer = OpenOffer(1004);
    ASSERT_NE(offer, nullptr);
    screentest::ExpectTextsFit(offer->GetNode());
    // The picture is kept for people to look at; the test itself only requires that it is not
    // empty.
    const eng::Renderer::Pixels pixels = screentest::RenderAndKeep(*engine, "challenge_offer.png");
    EXPECT_GT(pixels.w, 0);
}

}  // namespace
