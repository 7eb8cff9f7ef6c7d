// The fate shop opened by taps from the start menu over a save of the shipped tables: the card
// tab's offer, a purchase paid with fate and saved (and refused when fate is short), the bought-up
// shop, the before/after switch, the job tab's levels and refusals, and the shop's pictures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/data/setting/ItemTreeSetting.h"
#include "game/framework/SettingConstant.h"
#include "game/home/EventHappenPanel.h"
#include "game/home/StartPanel.h"
#include "game/story/FateItemTreeSingle.h"
#include "game/story/FateJobSingle.h"
#include "game/story/FatePanel.h"
#include "tests/screens/RunSetUpFixture.h"

namespace {

// The shipped save outside a run, the start menu's version check passed.
class FatePanelTest : public RunSetUpFixture {
protected:
    // The base set-up runs first and the rest builds on it. A fixed seed makes the shop's random
    // offers the same on each run.
    void SetUp() override {
        RunSetUpFixture::SetUp();
        SettingConstant::LatestVersion = std::string(DataManager::ApplicationVersion());
        GameRandom::SetSeed(5);
        screentest::InstallInlineSprites();
    }
    // The inline sprites and LatestVersion are global and would reach the next test if they
    // stayed, so both are dropped before the base tears down.
    void TearDown() override {
        eng::Text::SetInlineSprites({});
        SettingConstant::LatestVersion.reset();
        RunSetUpFixture::TearDown();
    }

    // Adding 0.5 before the cast rounds to the nearest frame, as a product just under a whole
    // number would otherwise lose one: 0.1 s gives 6 frames and 0.6 s gives 36.
    void Run(float seconds) { engine.Step(static_cast<int>(seconds * 60.f + 0.5f), 1.f / 60); }
    ProtoBuf::FateData& Fate() { return *Player().mutable_fatedata(); }
    void SetFate(float fate) { Player().set_fatecount(fate); }
    // Replaces the saved offer outright. Call it before the shop opens, which then shows this
    // offer instead of drawing one. The same id may be given more than once.
    void Offer(std::initializer_list<int32_t> ids) {
        Fate().clear_itemtreecardlist();
        for (int32_t id : ids) Fate().add_itemtreecardlist(id);
    }
    // The result is dereferenced unchecked, so the id must be one the player's data holds.
    ProtoBuf::JobData& Job(int32_t id) { return *DataManager::PlayerProxy->ReturnJobData(id); }
    // Null when no fate shop is open, which the tests also use to prove that it has closed.
    FatePanel* Shop() { return dynamic_cast<FatePanel*>(manager.OpenedPanel(PoolType::FatePanel)); }
    // The start menu, then its fate button, as a player taps them.
    FatePanel* OpenFromTheStartMenu() {
        // The menu gets the role record inside the save itself, so what is done from here on acts
        // on the data the tests read back.
        auto* menu = manager.OpenPanel<StartPanel>(manager.GetParentOfPanel(PanelType::MainPanel), true,
                                                   StartPanel::MakeArgs(Save().mutable_rolemodel()->mutable_role()));
        if (!menu) return nullptr;
        menu->btn_Fate->Click();
        Run(0.6f);
        return Shop();
    }
    // Only open cards count, so a closed one still under the content is left out. The order is
    // that of the node tree, which lets a test match card i with offer entry i.
    static std::vector<FateItemTreeSingle*> Cards(FatePanel* shop) {
        std::vector<FateItemTreeSingle*> open;
        for (auto* card : shop->cardShowUpContent->GetComponentsInChildren<FateItemTreeSingle>())
            if (card->IsOpen()) open.push_back(card);
        return open;
    }
    // Works as Cards does, for the job list. Index 0 is the job selected at first and index 1 is
    // job 1002.
    static std::vector<FateJobSingle*> Jobs(FatePanel* shop) {
        std::vector<FateJobSingle*> open;
        for (auto* job : shop->jobButtonContent->GetComponentsInChildren<FateJobSingle>())
            if (job->IsOpen()) open.push_back(job);
        return open;
    }
    static std::string SpriteOf(const eng::Image* image) { return image->GetSprite().name; }
    static float X(const eng::Component* widget) { return widget->GetNode()->Transform().AnchoredPosition().x; }
    static float X(const eng::Node* node) { return node->Transform().AnchoredPosition().x; }
};

TEST_F(FatePanelTest, TheStartMenuOpensTheCardTabWithAFreeOfferOfThreeThatIsKept) {
    // The fraction tells cutting from rounding: the label must read 12, not 13, while the balance
    // keeps its 0.7.
    SetFate(12.7f);
    FatePanel* shop = OpenFromTheStartMenu();
    ASSERT_NE(shop, nullptr);
    EXPECT_TRUE(Player().isshowfatebtn());
    EXPECT_EQ(shop->txt_fateCount->GetText(), "12");
    EXPECT_FLOAT_EQ(Player().fatecount(), 12.7f) << "the first offer is free";
    EXPECT_TRUE(shop->cardContent->ActiveSelf());
    EXPECT_FALSE(shop->jobContent->ActiveSelf());
    EXPECT_FALSE(shop->btn_CardContent->IsInteractable());
    // The chosen tab stands at 0 and the other at its own rest offset; the job tab test checks the
    // same pair the other way round.
    EXPECT_FLOAT_EQ(X(shop->btn_CardContent), 0.f);
    EXPECT_FLOAT_EQ(X(shop->btn_JobContent), FatePanel::JobTabRestX);

    ASSERT_EQ(Fate().itemtreecardlist_size(), 3);
    // A copy, because the list in the save is compared with it after the shop has been closed and
    // opened again.
    const std::vector<int32_t> offer(Fate().itemtreecardlist().begin(), Fate().itemtreecardlist().end());
    const std::vector<FateItemTreeSingle*> cards = Cards(shop);
    ASSERT_EQ(cards.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(cards[i]->configId, offer[i]);
        const ItemTreeSetting& row = *DataManager::ReturnSettingByid<ItemTreeSetting>(offer[i]);
        // The expected price comes from the same cost function the purchase rules use, so the
        // check holds whichever three cards the seed draws.
        EXPECT_EQ(shop->txt_chooseList[i]->GetText(), std::to_string(DataManager::PlayerProxy->ItemTreeCost(row)));
        // The label names the level a purchase would lead to, so a card not yet bought reads 1.
        EXPECT_EQ(cards[i]->txt_level->GetText(), "Lv.1");
        EXPECT_EQ(cards[i]->txt_des->GetText(), row.influenceDes.value_or(""));
    }
    EXPECT_TRUE(shop->priceContent->ActiveSelf());
    EXPECT_FALSE(shop->maxCount->ActiveSelf());

    shop->btn_close->Click();
    // The close needs frames to finish; only then is the panel gone and the menu opened afresh.
    Run(0.6f);
    EXPECT_EQ(Shop(), nullptr);
    shop = OpenFromTheStartMenu();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(std::vector<int32_t>(Fate().itemtreecardlist().begin(), Fate().itemtreecardlist().end()), offer)
        << "the saved offer is shown again";
}

TEST_F(FatePanelTest, ABuyIsPaidWithFateSavedAndMakesANewOfferWhileTooLittleFateIsRefused) {
    // 4 is below the price of 10. Filling all three places with card 16 makes the price and the
    // card bought the same whichever button is tapped.
    SetFate(4);
    Offer({16, 16, 16});  // a card upgrade with the single price 10
    FatePanel* shop = OpenFromTheStartMenu();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->txt_chooseList[1]->GetText(), "10");
    shop->btn_chooseList[1]->Click();
    EXPECT_EQ(screentest::OpenNotices(), std::vector<std::string>{"命运之砂数量不足！无法强化！"});
    EXPECT_FLOAT_EQ(Player().fatecount(), 4.f);
    // A card never bought has no record at all, so a refused purchase must not leave one with a
    // count of 0.
    EXPECT_EQ(DataManager::PlayerProxy->ReturnItemTreeData(16), nullptr);
    EXPECT_EQ(Fate().itemtreecardlist_size(), 3);

    // The balance changes while the shop stays open, and the next tap must go by the new value: 25
    // - 10 = 15.
    SetFate(25);
    shop->btn_chooseList[1]->Click();
    EXPECT_FLOAT_EQ(Player().fatecount(), 15.f);
    // The first purchase creates the record and sets its count to 1.
    ASSERT_NE(DataManager::PlayerProxy->ReturnItemTreeData(16), nullptr);
    EXPECT_EQ(DataManager::PlayerProxy->ReturnItemTreeData(16)->levelupcount(), 1);
    auto* popup = dynamic_cast<EventHappenPanel*>(manager.OpenedPanel(PoolType::EventHappenPanel));
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->txt_content->GetText(), "卡牌升级成功！");
    EXPECT_EQ(shop->txt_fateCount->GetText(), "15");
    // The new offer is random and may contain card 16 again, so only its size is checked.
    ASSERT_EQ(Fate().itemtreecardlist_size(), 3);
    EXPECT_EQ(Cards(shop).size(), 3u);

    // A few frames pass before the stored save is read. The checks below look at that save and not
    // at the player in memory, so a purchase that was never written would fail here.
    Run(0.1f);
    const ProtoBuf::SaveData saved = SavedGame();
    EXPECT_FLOAT_EQ(saved.playermodel().fatecount(), 15.f);
    ASSERT_EQ(saved.playermodel().fatedata().itemtreelist_size(), 1);
    EXPECT_EQ(saved.playermodel().fatedata().itemtreelist(0).itemtreeid(), 16);
    EXPECT_EQ(saved.playermodel().fatedata().itemtreelist(0).levelupcount(), 1);
    EXPECT_EQ(saved.playermodel().fatedata().itemtreecardlist_size(), 3) << "the new offer is kept";
}

TEST_F(FatePanelTest, AnUpgradeOneBuyFromItsMaximumIsLabelledMaxAndABoughtUpShopShowsTheBadge) {
    ProtoBuf::ItemTreeData& nearly = *Fate().add_itemtreelist();
    nearly.set_itemtreeid(16);  // at most 3
    // Two of three levels are bought, so the next one is the last and the label reads max instead
    // of Lv.3. The price is still shown, since the card can still be bought.
    nearly.set_levelupcount(2);
    Offer({16, 16, 16});
    FatePanel* shop = OpenFromTheStartMenu();
    ASSERT_NE(shop, nullptr);
    for (FateItemTreeSingle* card : Cards(shop)) EXPECT_EQ(card->txt_level->GetText(), "Lv.max");
    EXPECT_EQ(shop->txt_chooseList[0]->GetText(), "10");

    // Half a unit is less than a new draw costs. The refusal keeps the offer of three 16s, which
    // the last purchase below relies on.
    SetFate(0.5f);
    shop->btn_random->Click();
    EXPECT_EQ(screentest::OpenNotices(), std::vector<std::string>{"命运之砂数量不足！"});
    EXPECT_FLOAT_EQ(Player().fatecount(), 0.5f);

    // Everything else bought up: the last purchase leaves nothing to offer.
    Fate().clear_itemtreelist();
    for (const ItemTreeSetting& row : Data().itemTreeList) {
        ProtoBuf::ItemTreeData& entry = *Fate().add_itemtreelist();
        entry.set_itemtreeid(CommonUtil::ToInt32(row.id));
        // Each row is put at its maximum except card 16, which stays one short: 3 - 1 = 2. The
        // purchase of card 16 is then the one that empties the shop.
        entry.set_levelupcount(CommonUtil::ToInt32(row.maxCount) - (entry.itemtreeid() == 16 ? 1 : 0));
    }
    // Exactly the price: a balance equal to the cost is enough and ends at 0.
    SetFate(10);
    shop->btn_chooseList[2]->Click();
    EXPECT_FLOAT_EQ(Player().fatecount(), 0.f);
    EXPECT_TRUE(Fate().itemtreecardlist().empty());
    EXPECT_TRUE(Cards(shop).empty());
    EXPECT_TRUE(shop->maxCount->ActiveSelf());
    EXPECT_FALSE(shop->priceContent->ActiveSelf());
    // With nothing left to draw, the button for a new offer is switched off along with the prices.
    EXPECT_FALSE(shop->btn_random->IsInteractable());
}

TEST_F(FatePanelTest, TheBeforeAfterSwitchIsSavedAndSlidesTheCurrentCardOut) {
    FatePanel* shop = OpenFromTheStartMenu();
    ASSERT_NE(shop, nullptr);
    ASSERT_TRUE(Player().gamesetting().isshowupitemtreeolddes()) << "a new save shows both";
    // The descriptions must have come to rest before their position is measured.
    Run(0.6f);
    // The height of the description block tells the two states apart: OldDesShownY while the old
    // text is shown too, 0 once it is hidden.
    const auto y = [](FateItemTreeSingle* card) { return card->desContent->Transform().AnchoredPosition().y; };
    for (FateItemTreeSingle* card : Cards(shop)) EXPECT_FLOAT_EQ(y(card), FateItemTreeSingle::OldDesShownY);
    shop->btn_showUpDesContent->Click();
    Run(0.6f);
    EXPECT_FALSE(Player().gamesetting().isshowupitemtreeolddes());
    for (FateItemTreeSingle* card : Cards(shop)) EXPECT_FLOAT_EQ(y(card), 0.f);
}

TEST_F(FatePanelTest, TheJobTabLevelsAnUnlockedJobForItsPriceAndRefusesALockedOneOrTooLittleFate) {
    // Enough for the first level-up at 100 but not for the next: 250 - 100 = 150, which is below
    // 200.
    SetFate(250);
    FatePanel* shop = OpenFromTheStartMenu();
    ASSERT_NE(shop, nullptr);
    shop->btn_JobContent->Click();
    Run(0.2f);
    EXPECT_TRUE(shop->jobContent->ActiveSelf());
    EXPECT_FALSE(shop->cardContent->ActiveSelf());
    EXPECT_FLOAT_EQ(X(shop->btn_JobContent), 0.f);
    EXPECT_FLOAT_EQ(X(shop->btn_CardContent), FatePanel::CardTabRestX);
    const std::vector<FateJobSingle*> jobs = Jobs(shop);
    ASSERT_EQ(jobs.size(), Data().jobList.size()) << "every shipped job is listed";

    // The first job of a new save is at the top level: every bar lit, the price shown, no level-up.
    EXPECT_EQ(shop->unlockCount, 4);
    // The price follows the job's present level: 100 at level 1, 200 at level 2 and 400 here at
    // level 4.
    EXPECT_EQ(shop->txt_cost->GetText(), "400");
    EXPECT_FALSE(shop->btn_UnlockOrLevelUp->IsInteractable());
    // In the sprite name the first number is 1 for a lit bar and 0 for a dark one, and the second
    // is the bar's index.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(SpriteOf(shop->skillImageList[i]), "bg_myzs_tiao_1_" + std::to_string(i));
    EXPECT_FALSE(jobs[0]->obj_lock->ActiveSelf());
    EXPECT_FLOAT_EQ(X(jobs[0]->jobRectContent), 0.f);
    EXPECT_FLOAT_EQ(X(jobs[1]->jobRectContent), FatePanel::JobButtonRestX);

    // A locked job: the notice, even with fate enough.
    ASSERT_TRUE(jobs[1]->obj_lock->ActiveSelf());
    jobs[1]->btn_chooseThis->Click();
    Run(0.2f);
    EXPECT_FLOAT_EQ(X(jobs[1]->jobRectContent), 0.f);
    EXPECT_FLOAT_EQ(X(jobs[0]->jobRectContent), FatePanel::JobButtonRestX);
    EXPECT_EQ(shop->txt_cost->GetText(), "100");
    // 250 covers the price of 100, so the refusal can only come from the lock.
    shop->btn_UnlockOrLevelUp->Click();
    EXPECT_EQ(screentest::OpenNotices(), std::vector<std::string>{"该职业尚未解锁，请在开始游戏页面解锁后方可升级"});
    EXPECT_FLOAT_EQ(Player().fatecount(), 250.f);
    EXPECT_EQ(Job(1002).unlockcount(), 1);

    // Unlocked (on the run set-up), it climbs to level 2 for 100; 200 more is too much.
    Job(1002).set_islock(false);
    jobs[1]->btn_chooseThis->Click();
    shop->btn_UnlockOrLevelUp->Click();
    EXPECT_EQ(Job(1002).unlockcount(), 2);
    EXPECT_FLOAT_EQ(Player().fatecount(), 150.f);
    EXPECT_EQ(shop->txt_cost->GetText(), "200");
    EXPECT_EQ(SpriteOf(shop->skillImageList[1]), "bg_myzs_tiao_1_1");
    EXPECT_EQ(SpriteOf(shop->skillImageList[2]), "bg_myzs_tiao_0_2");
    // The joints are numbered one higher than their index, so joint 0 is sprite 1. At level 2 only
    // that one is lit.
    EXPECT_EQ(SpriteOf(shop->skillGuanList[0]), "bg_myzs_guan_1_1");
    EXPECT_EQ(SpriteOf(shop->skillGuanList[1]), "bg_myzs_guan_0_2");
    shop->btn_UnlockOrLevelUp->Click();
    // The notice about the lock may still be open, so the newest one is taken from the end.
    EXPECT_EQ(screentest::OpenNotices().back(), "命运之砂数量不足！");
    EXPECT_EQ(Job(1002).unlockcount(), 2);

    Run(0.1f);
    const ProtoBuf::SaveData saved = SavedGame();
    EXPECT_FLOAT_EQ(saved.playermodel().fatecount(), 150.f);
    // The saved job is looked up by id, so the check does not depend on the order of the list.
    for (const ProtoBuf::JobData& job : saved.playermodel().fatedata().joblist()) {
        if (job.jobid() == 1002) {
            EXPECT_EQ(job.unlockcount(), 2);
        }
    }
}

TEST_F(FatePanelTest, TheShopsTwoTabsWithTheLongestShippedTexts) {
    SetFate(1234);
    FatePanel* shop = OpenFromTheStartMenu();
    ASSERT_NE(shop, nullptr);
    // Lets the opening and the slides end, so that the texts are measured and drawn in their final
    // places.
    Run(0.6f);
    screentest::ExpectTextsFit(shop->GetNode());
    const eng::Renderer::Pixels cards = screentest::RenderAndKeep(*engine, "fate_shop_cards.png");
    EXPECT_GT(cards.w, 0);

    shop->btn_JobContent->Click();
    // Selecting a job swaps the texts on the page, so the fit is checked after each tap and not
    // once for the tab.
    for (FateJobSingle* job : Jobs(shop)) {
        job->btn_chooseThis->Click();
        screentest::ExpectTextsFit(shop->GetNode());
    }
    // The picture is taken with the second job chosen, which is still locked in a new save.
    Jobs(shop)[1]->btn_chooseThis->Click();
    Run(0.3f);
    const eng::Renderer::Pixels jobs = screentest::RenderAndKeep(*engine, "fate_shop_jobs.png");
    EXPECT_GT(jobs.w, 0);
}

}  // namespace
