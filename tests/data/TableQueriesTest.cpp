/*
 * Checks the weighted picks and row lookups of DataManager against small hand-written tables, with
 * the random draws scripted so that each result can be worked out on paper. A test writes its
 * tables, loads them through InitialData, then changes the save or the bonuses, and scripts its
 * draws before it queries. The tables must be in the folder before the load. Draws are used up in
 * call order, so the sequence of queries is part of the expected result.
 */
#include "engine/core/Log.h"
#include "game/data/GameRandom.h"
#include "game/model/DymanicProxy.h"
#include "tests/data/DataFixture.h"
#include "tests/data/ScriptedRandom.h"

#include <gtest/gtest.h>

namespace {

class TableQueriesTest : public DataFixture {
protected:
    // GameRandom is reached through static calls, so a source installed by Script is not tied to
    // the lifetime of the fixture. Reseeding comes before the base class takes its own part down.
    void TearDown() override {
        GameRandom::SetSeed(1);
        DataFixture::TearDown();
    }

    // A failed assertion in here leaves only this helper; the calling test runs on.
    void Load() { ASSERT_TRUE(Data().InitialData()); }

    // Each call installs a new source, so draws left over from an earlier script are dropped, not
    // carried on. Values and indices are separate queues: one answers Value(), the other Range(),
    // and drawing from an empty one throws. Draws left unused are not noticed.
    static void Script(std::deque<float> values, std::deque<int32_t> indices = {}) {
        GameRandom::SetSource(std::make_unique<ScriptedRandom>(std::move(values), std::move(indices)));
    }

    ProtoBuf::WorldModel& World() { return *Data().saveData()->mutable_worldmodel(); }

    // Order and repeats are kept, because the order of the picks and a row picked twice are both
    // part of what NewsPick expects.
    static std::vector<int32_t> NewsIds(const std::vector<ProtoBuf::NewsData>& news) {
        std::vector<int32_t> ids;
        for (const auto& entry : news) ids.push_back(entry.newsid());
        return ids;
    }
};

TEST_F(TableQueriesTest, TraderPick) {
    struct Case {
        const char* name;
        const char* traders;
        float score;
        // The first is stored as QiangDaoShowUpRate and shifts trader 101, the second as
        // AJieShowUpRate and shifts trader 103. Trader 102 is moved by neither, so it serves as
        // the plain neighbour in the cases.
        float bonus716, bonus711;
        std::vector<float> draws;
        std::vector<std::string> expected;  // the picked trader per draw, "" for none
    };
    // Shares are weights over the total before any bonus, added up until the sum reaches the draw.
    // With bonus -1, trader 101 has 0/2 and trader 102 has 1/2: draw 0 is reached by 101 at once,
    // 0.5 by 102, and 0.6 lies past the last sum of 0.5, so no trader is picked.
    const Case cases[] = {
        {"score limits the candidates; a draw equal to the share is reached",
         R"([{"id":"1","showUpScore":"0","proba":"1"},{"id":"2","showUpScore":"10","proba":"1"},
             {"id":"3","showUpScore":"20","proba":"100"}])",
         10, 0, 0, {0.f, 0.5f, 0.5001f, 1.f}, {"1", "1", "2", "2"}},
        // Bonus 1 on trader 101: shares 1.0 and 0.5, so 101 is reached by every draw.
        {"a positive bonus is added to the weight only",
         R"([{"id":"101","showUpScore":"0","proba":"1"},{"id":"102","showUpScore":"0","proba":"1"}])",
         0, 1, 0, {0.f, 0.9f, 1.f}, {"101", "101", "101"}},
        {"a negative bonus can leave a draw unreached",
         R"([{"id":"101","showUpScore":"0","proba":"1"},{"id":"102","showUpScore":"0","proba":"1"}])",
         0, -1, 0, {0.f, 0.5f, 0.6f}, {"101", "102", ""}},
        {"trader 103 gets the other bonus",
         R"([{"id":"102","showUpScore":"0","proba":"1"},{"id":"103","showUpScore":"0","proba":"1"}])",
         0, 5, 1, {0.5f, 0.51f}, {"102", "103"}},
        {"no candidate at this score", R"([{"id":"1","showUpScore":"50","proba":"1"}])", 10, 0, 0, {0.f}, {""}},
        {"a zero total picks nothing without a bonus",
         R"([{"id":"101","showUpScore":"0","proba":"0"},{"id":"102","showUpScore":"0","proba":""}])",
         0, 0, 0, {0.f, 1.f}, {"", ""}},
        {"a positive bonus over a zero total picks that trader",
         R"([{"id":"102","showUpScore":"0","proba":"0"},{"id":"101","showUpScore":"0","proba":"0"}])",
         0, 1, 0, {0.f, 1.f}, {"101", "101"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new hub per case, so the rows and the save loaded for the case before do not mix with
        // this one.
        DataManager::Instance() = DataManager{};
        WriteTable("SwitchNPCSetting", c.traders);
        Load();
        // Both entries are written in each case, zeros included, so a bonus from an earlier case
        // cannot carry over.
        DataManager::DymanicProxy->WorldHiddenDic[WorldHiddenValue::QiangDaoShowUpRate] = c.bonus716;
        DataManager::DymanicProxy->WorldHiddenDic[WorldHiddenValue::AJieShowUpRate] = c.bonus711;
        // One value per expected pick: a pick that drew twice would run the queue dry and throw.
        Script({c.draws.begin(), c.draws.end()});
        for (size_t i = 0; i < c.draws.size(); ++i) {
            const SwitchNPCSetting* trader = Data().ReturnSwitchNPCBySwitchScore(c.score);
            EXPECT_EQ(trader ? *trader->id : "", c.expected[i]) << "draw " << c.draws[i];
        }
    }
}

// Headlines are the rows of type 0, here 1 and 3. Row 2 has an unused kind and a weight, yet it
// must not step in once both headlines are gone.
TEST_F(TableQueriesTest, HeadlinePickSkipsUsedKindsAndMayFindNone) {
    WriteTable("NewsSetting", R"([{"id":"1","type":"0","proba":"1","newsTypeId":"10"},
                                  {"id":"2","type":"1","proba":"1","newsTypeId":"20"},
                                  {"id":"3","type":"0","proba":"1","newsTypeId":"30"}])");
    Load();
    Script({0.f, 1.f, 0.f});
    auto first = Data().ReturnTopNews();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->newsid(), 1);
    EXPECT_EQ(first->newstypeid(), 10);
    // The list holds kinds (newsTypeId), not news ids. The test adds the kind by hand; with 10
    // used up only row 3 is left, so even a draw of 1 gives 3.
    World().add_isnorepeatnewslist(10);
    EXPECT_EQ(Data().ReturnTopNews()->newsid(), 3);
    World().add_isnorepeatnewslist(30);
    EXPECT_FALSE(Data().ReturnTopNews());  // no headline left: none, not an empty entry
}

// Each pass picks a section with one draw and a row of that section with the next. A pass whose
// section has nothing left to give adds no entry, so the result can be shorter than the count.
TEST_F(TableQueriesTest, NewsPick) {
    // Oddities 4, jokes 3, hot news 1, missing persons 2; kind 40 is used up.
    const char* news = R"([
        {"id":"1","type":"4","proba":"1","newsTypeId":"41"},
        {"id":"2","type":"3","proba":"1","newsTypeId":"31"},
        {"id":"3","type":"3","proba":"1","newsTypeId":"32"},
        {"id":"4","type":"1","proba":"1","newsTypeId":"40"},
        {"id":"5","type":"1","proba":"1","newsTypeId":"11"},
        {"id":"6","type":"2","proba":"1","newsTypeId":"40"},
        {"id":"7","type":"2","proba":"1","newsTypeId":"40"},
        {"id":"8","type":"9","proba":"1","newsTypeId":"90"},
        {"id":"9","type":"0","proba":"1","newsTypeId":"1"}])";
    struct Case {
        const char* name;
        int32_t count;
        std::vector<float> draws;  // section draw, then walk draw, per pass
        std::vector<int32_t> expected;
    };
    // In the first case 0.1, 0.3 and 0.2 all fall into the oddities, whose single row goes out
    // once, so three passes give one entry. In the second both passes land in the jokes with walk
    // draw 0.5: row 3 comes first, being last in the table, and row 2 follows because row 3 is not
    // taken again. Missing persons ignore both the walk draw and the used-up kind, hence 7 twice.
    const Case cases[] = {
        {"an oddity is picked at most once per call", 3, {0.1f, 0.f, 0.3f, 1.f, 0.2f, 0.5f}, {1}},
        {"the walk starts at the last row of the bucket", 2, {0.5f, 0.5f, 0.6f, 0.5f}, {3, 2}},
        {"a used-up kind is not in its bucket", 2, {0.7f, 0.f, 0.9f, 1.f}, {5}},
        {"the last missing-person row, whatever its kind, more than once", 2, {0.95f, 0.2f, 1.f, 1.f}, {7, 7}},
        {"no passes", 0, {}, {}},
        {"negative count", -2, {}, {}},
    };
    WriteTable("NewsSetting", news);
    Load();
    // Set once for all cases. Kind 40 takes row 4 out of the hot news and leaves row 5, while rows
    // 6 and 7 share that kind and still count as missing persons.
    World().add_isnorepeatnewslist(40);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Script({c.draws.begin(), c.draws.end()});
        EXPECT_EQ(NewsIds(Data().ReturnNews(c.count)), c.expected);
    }
}

// The four section draws 0.1, 0.4, 0.7 and 0.95 visit each section once. Three of them have no row
// at all, and the hot news has one row of weight 0, which must not be picked either.
TEST_F(TableQueriesTest, NewsPickWithEmptyBucketsAddsNothing) {
    WriteTable("NewsSetting", R"([{"id":"1","type":"1","proba":"0","newsTypeId":"1"}])");
    Load();
    Script({0.1f, 0.5f, 0.4f, 0.5f, 0.7f, 0.5f, 0.95f, 0.5f});
    EXPECT_TRUE(Data().ReturnNews(4).empty());
}

TEST_F(TableQueriesTest, BlindBoxBudgetPick) {
    WriteTable("ThiefProbaSetting", R"([{"id":"1","value":"5","proba":"1"},{"id":"2","value":"10","proba":"3"},
                                        {"id":"3","value":"20","proba":"1"},{"id":"4","value":"80","proba":"1"},
                                        {"id":"5","value":"200","proba":"1"}])");
    Load();
    // Running totals 1, 4, 5, 6, 7 out of 7.
    Script({0.f, 1.f / 7.f, 0.15f, 1.f, 0.f, 0.8f, 1.f});
    EXPECT_EQ(Data().ReturnThiefValue(false), 5.f);
    // A draw equal to a share still belongs to that row: 1/7 gives budget 5, while 0.15, just
    // above 0.1429, moves on to 10.
    EXPECT_EQ(Data().ReturnThiefValue(false), 5.f);
    EXPECT_EQ(Data().ReturnThiefValue(false), 10.f);
    EXPECT_EQ(Data().ReturnThiefValue(false), 200.f);
    // With a video the budgets 5, 20 and 80 are left out: totals 3, 4 out of 4.
    EXPECT_EQ(Data().ReturnThiefValue(true), 10.f);
    // The first share is now 3/4, so 0.8 falls to the row of 200. Over the full total of 7 the
    // sums would end at 4/7 and 0.8 would reach nothing, so the total has to be taken after the
    // exclusion.
    EXPECT_EQ(Data().ReturnThiefValue(true), 200.f);
    EXPECT_EQ(Data().ReturnThiefValue(true), 200.f);
}

// With a video both rows drop out, and the answer is 0 rather than a budget from an excluded row.
TEST_F(TableQueriesTest, BlindBoxBudgetWithOnlyExcludedRowsIsZero) {
    WriteTable("ThiefProbaSetting", R"([{"id":"1","value":"5","proba":"1"},{"id":"3","value":"20","proba":"1"}])");
    Load();
    Script({0.f});
    EXPECT_EQ(Data().ReturnThiefValue(true), 0.f);
}

TEST_F(TableQueriesTest, TipsAndCrimeTips) {
    WriteTable("TipsSetting", R"([{"id":"1","content":"多喝热水"},{"id":"2","content":"早点睡"}])");
    Load();
    // Index 1 is the second row, counted from 0. The single index is used up by the first query,
    // so a later Range() call would throw, and with no values scripted so would Value().
    Script({}, {1});
    EXPECT_EQ(Data().ReturnTipsContent(), "早点睡");
    EXPECT_EQ(Data().ReturnTodayCrimeTips(), std::nullopt);  // an empty table gives no tip, draws nothing
    // During a riot the tip is a fixed text and the table is not consulted; no draw is left for
    // it.
    World().set_isinbaodong(true);
    EXPECT_EQ(Data().ReturnTipsContent(), "暴动！暴动！暴动！");
}

// Names are compared exactly, trailing space included, and the first of several equal rows wins.
// Talk groups are more lenient: " 2" counts as 2, and a row without the member belongs to None.
TEST_F(TableQueriesTest, RowsByNameGroupAndClass) {
    WriteTable("RoleStatusSetting", R"([{"id":"1","statusName":"发烧"},{"id":"2","statusName":"发烧 "},
                                        {"id":"3","statusName":"发烧"}])");
    WriteTable("MarketPlotSetting", R"([{"id":"1","talkGroup":"2"},{"id":"2","talkGroup":"1"},
                                        {"id":"3","talkGroup":" 2"},{"id":"4"}])");
    WriteTable("ItemSetting", R"([{"id":"101","itemType":"5","classis":"药","itemName":"止痛片"},
                                  {"id":"102","itemType":"2","classis":"食物","itemName":"面包"},
                                  {"id":"103","itemType":"5 ","classis":"食物","itemName":"罐头"}])");
    Load();

    EXPECT_EQ(*Data().ReturnStatusByStatusName("发烧")->id, "1");
    EXPECT_EQ(*Data().ReturnStatusByStatusName("发烧 ")->id, "2");
    EXPECT_EQ(Data().ReturnStatusByStatusName("咳嗽"), nullptr);

    auto ids = [](const auto& rows) {
        std::vector<std::string> found;
        for (const auto* row : rows) found.push_back(*row->id);
        return found;
    };
    EXPECT_EQ(ids(Data().ReturnMarketPlotByTalkGroup(MarketTalkGroup::Thief)), (std::vector<std::string>{"1", "3"}));
    EXPECT_EQ(ids(Data().ReturnMarketPlotByTalkGroup(MarketTalkGroup::None)), (std::vector<std::string>{"4"}));

    // Capturing starts before the two queries because each returned row logs one line: one for the
    // pill and two for the food make the 3 counted below.
    eng::Log::Capture log;
    // Row 103 stays out: its itemType has a trailing space and its classis is 食物.
    EXPECT_EQ(ids(Data().ReturnSpecialListByScore("Pill")), (std::vector<std::string>{"101"}));
    EXPECT_EQ(ids(Data().ReturnSpecialListByScore("食物")), (std::vector<std::string>{"102", "103"}));
    EXPECT_EQ(log.Count("可随机物品"), 3);
    EXPECT_TRUE(log.Contains("可随机物品止痛片"));
}

TEST_F(TableQueriesTest, TheWeeksNewsOfOneItem) {
    WriteTable("NewsSetting", R"([{"id":"1","itemId":"101"},{"id":"2","itemId":""},{"id":"3","itemId":"102"},
                                  {"id":"4","itemId":"101"}])");
    Load();
    auto* paper = World().mutable_thisweeknews();
    // The result follows the order of the paper, not of the table. Of 4, 2, 99, 3, 1, entry 2
    // names no item, 99 has no row and 3 belongs to item 102, which leaves 4 and then 1.
    for (int32_t id : {4, 2, 99, 3, 1}) paper->add_thisweeknewslist()->set_newsid(id);

    std::vector<std::string> ids;
    for (const NewsSetting* row : Data().ReturnThisItemNews(101)) ids.push_back(*row->id);
    EXPECT_EQ(ids, (std::vector<std::string>{"4", "1"}));
    // Row 2 is in the paper with an empty itemId, and that must not be taken for item 0.
    EXPECT_TRUE(Data().ReturnThisItemNews(0).empty());
}

}  // namespace
