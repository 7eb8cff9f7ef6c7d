#include "engine/core/Log.h"
#include "game/data/RandomSource.h"
#include "game/model/DymanicProxy.h"
#include "tests/model/WorldFixture.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <utility>

namespace {

using Ids = std::vector<int32_t>;

// Range draws come from a script and are checked against the bounds asked for, which are kept.
class BoundsRandom : public RandomSource {
public:
    explicit BoundsRandom(std::deque<int32_t> picks) : picks_(std::move(picks)) {}
    std::vector<std::pair<int32_t, int32_t>> bounds;

    float Value() override {
        ADD_FAILURE() << "the price tracks draw whole numbers only";
        return 0.f;
    }
    int32_t Range(int32_t min, int32_t max) override {
        bounds.emplace_back(min, max);
        if (picks_.empty()) throw std::logic_error("the test scripted too few random draws");
        const int32_t pick = picks_.front();
        picks_.pop_front();
        EXPECT_TRUE(pick >= min && pick < max) << pick << " outside " << min << ".." << max - 1;
        return pick;
    }

private:
    std::deque<int32_t> picks_;
};

// Stories: top stories 1 (kind 1, once a run, pushes 102 by 5..8, follow-up 101 or 102) and 2
// (repeatable, pushes 103 by -4 and the SSR card by 3, follow-up 103); follow-ups 101 to 105 (102
// hidden); hot news 201 (follow-up 104), 202 (follow-up 105 or a story that does not exist) and
// 203; a joke 301; oddities 401 and 402; the missing person 501, who may come back every week.
class WorldNewsTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        WriteTable("NewsSetting", R"([
            {"id":"1","type":"0","proba":"10","itemId":"102","influenceRate":"5,8","nextNewsId":"101|102","newsTypeId":"1","isRepeat":"0"},
            {"id":"2","type":"0","proba":"10","itemId":"103","influenceRate":"-4","nextNewsId":"103","newsTypeId":"2","isRepeat":"1"},
            {"id":"3","type":"0","proba":"0","itemId":"101","influenceRate":"3","newsTypeId":"3","isRepeat":"1"},
            {"id":"101","type":"","itemId":"102","influenceRate":"2","content":"续一","newsTypeId":"101","isRepeat":"0"},
            {"id":"102","type":"","content":"续二","isHidden":"1","newsTypeId":"102","isRepeat":"0"},
            {"id":"103","type":"","content":"续三","newsTypeId":"103","isRepeat":"0"},
            {"id":"104","type":"","content":"续四","newsTypeId":"104","isRepeat":"0"},
            {"id":"105","type":"","content":"续五","newsTypeId":"105","isRepeat":"0"},
            {"id":"201","type":"1","proba":"10","nextNewsId":"104","newsTypeId":"201","isRepeat":"0"},
            {"id":"202","type":"1","proba":"10","nextNewsId":"105|999","newsTypeId":"202","isRepeat":"0"},
            {"id":"203","type":"1","proba":"10","newsTypeId":"203","isRepeat":"0"},
            {"id":"301","type":"3","proba":"10","newsTypeId":"301","isRepeat":"0"},
            {"id":"401","type":"4","proba":"10","newsTypeId":"401","isRepeat":"0"},
            {"id":"402","type":"4","proba":"10","newsTypeId":"402","isRepeat":"0"},
            {"id":"501","type":"2","proba":"10","newsTypeId":"501","isRepeat":"1"}])");
        Install();
        DataManager::WorldProxy = std::make_unique<WorldProxy>(*Data().saveData());  // the real weekly jobs
    }

    static WorldProxy& Paper() { return *DataManager::WorldProxy; }

    void SetLastWeek(const Ids& stories) {
        auto& list = *World().mutable_thisweeknews()->mutable_thisweeknewslist();
        list.Clear();
        for (const int32_t id : stories) {
            ProtoBuf::NewsData& news = *list.Add();
            news.set_newsid(id);
            news.set_newstypeid(CommonUtil::ToInt32(Data().newsDic.at(id)->newsTypeId));
        }
    }
    Ids Stories() {
        Ids ids;
        for (const ProtoBuf::NewsData& news : World().thisweeknews().thisweeknewslist()) ids.push_back(news.newsid());
        return ids;
    }
    Ids NoRepeat() { return {World().isnorepeatnewslist().begin(), World().isnorepeatnewslist().end()}; }

    void SetTrack(int32_t itemId, Ids values) {
        ProtoBuf::StockData& track = *World().mutable_thisweeknews()->add_thisweekstocklist();
        track.set_itemid(itemId);
        track.mutable_perdayvaluelist()->Add(values.begin(), values.end());
    }
    std::map<int32_t, Ids> Tracks() {
        std::map<int32_t, Ids> tracks;
        for (const ProtoBuf::StockData& track : World().thisweeknews().thisweekstocklist())
            tracks[track.itemid()] = Ids(track.perdayvaluelist().begin(), track.perdayvaluelist().end());
        return tracks;
    }
    BoundsRandom& ScriptRanges(std::deque<int32_t> picks) {
        auto source = std::make_unique<BoundsRandom>(std::move(picks));
        BoundsRandom& random = *source;
        GameRandom::SetSource(std::move(source));
        return random;
    }
};

// Each filler pass below draws the missing person (0.95), who stays in the pick, so a paper's
// fillers show as 501s. Draws: the weather, the top story, the follow-ups, then the fillers.
TEST_F(WorldNewsTest, ThePaperIsTheTopStoryTheFollowUpsAndFillersUpToFourPrinted) {
    struct Case {
        const char* what;
        Ids lastWeek;
        std::deque<int32_t> followUpPicks;
        int32_t fillers;
        Ids paper;
        Ids noRepeat;
    };
    const Case cases[] = {
        {"a first paper", {}, {}, 4, {1, 501, 501, 501, 501}, {}},
        // story 1 drew its hidden follow-up: three fillers; story 1 is not printed again
        {"one of two follow-ups hidden", {1, 201}, {1, 0}, 3, {2, 102, 104, 501, 501, 501}, {1, 201}},
        {"four printed follow-ups", {1, 2, 201, 202}, {0, 0, 0, 0}, 0, {2, 101, 103, 104, 105}, {1, 201, 202}},
        {"a follow-up without its row", {202, 203}, {1}, 4, {1, 501, 501, 501, 501}, {202, 203}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        World().clear_isnorepeatnewslist();
        SetLastWeek(c.lastWeek);
        std::deque<float> draws = {0.f, 0.f};
        for (int32_t pass = 0; pass < c.fillers; ++pass) draws.insert(draws.end(), {0.95f, 1.f});
        Script(draws, c.followUpPicks);
        eng::Log::Capture log;
        Paper().NewsInitial();
        EXPECT_EQ(Stories(), c.paper);
        EXPECT_EQ(NoRepeat(), c.noRepeat);
        EXPECT_EQ(log.Count("“999”不存在"), (c.lastWeek == Ids{202, 203}) ? 1 : 0);
    }
}

// A repeatable story's kind stays open to later papers.
TEST_F(WorldNewsTest, AFollowUpIsLoggedWithItsText) {
    SetLastWeek({2});
    Script({0.f, 0.f, 0.95f, 1.f, 0.95f, 1.f, 0.95f, 1.f}, {0});
    eng::Log::Capture log;
    Paper().NewsInitial();
    EXPECT_TRUE(log.Contains("存在后续新闻续三"));
    EXPECT_EQ(Stories(), (Ids{1, 103, 501, 501, 501}));
    EXPECT_TRUE(NoRepeat().empty());
}

TEST_F(WorldNewsTest, AWeekWithoutATopStoryPrintsThePaperWithoutOne) {
    for (const int32_t kind : {1, 2, 3}) World().add_isnorepeatnewslist(kind);
    Script({0.f, 0.f, 0.95f, 0.f, 0.1f, 0.f, 0.4f, 0.f, 0.7f, 0.f});  // each bucket walked from its last row
    eng::Log::Capture log;
    Paper().NewsInitial();
    EXPECT_EQ(Stories(), (Ids{501, 402, 301, 203}));
    EXPECT_TRUE(log.Contains("没有可选的头条新闻"));
}

// Over a run of weeks a top story or filler that may not repeat is printed at most once.
TEST_F(WorldNewsTest, AStoryThatMayNotRepeatIsPrintedOnceARun) {
    GameRandom::SetSeed(7);
    std::set<int32_t> printed;
    for (int32_t week = 0; week < 40; ++week) {
        Paper().NewsInitial();
        for (const int32_t id : Stories()) {
            const NewsSetting& row = *Data().newsDic.at(id);
            if (row.type->empty() || CommonUtil::ToBool(row.isRepeat)) continue;  // follow-ups are not picked
            EXPECT_TRUE(printed.insert(id).second) << "story " << id << " again in week " << week;
        }
    }
    EXPECT_EQ(printed, (std::set<int32_t>{1, 201, 202, 203, 301, 401, 402}));
}

// The first week's tracks: every item, twigs included; the SSR card and type 6 flat; the others
// start at a trend of -3..3, with Monday to Saturday drawn around it and 0, widened by 0..1.
TEST_F(WorldNewsTest, TheFirstWeeksTracksWanderAroundARandomTrend) {
    BoundsRandom& random = ScriptRanges({-3, 1,                         // 101: drawn, yet flat
                                         2, 0, 0, 1, 2, 2, 1, 0,        // 102: 0..2
                                         -3, 1, -4, -2, 0, 1, -1, 0,    // 103: -4..1
                                         0, 0, 0, 0, 0, 0, 0, 0,        // 104: 0..0
                                         3, 1, 4, -1, 0, 1, 2, 3,       // 105: -1..4
                                         1, 1, 0, 0});                  // 114, 115: flat
    Paper().StockIntial();
    const std::map<int32_t, Ids> expected = {{101, Ids(8, 0)},
                                             {102, {2, 0, 1, 2, 2, 1, 0, 0}},
                                             {103, {-3, -4, -2, 0, 1, -1, 0, 0}},
                                             {104, Ids(8, 0)},
                                             {105, {3, 4, -1, 0, 1, 2, 3, 0}},
                                             {114, Ids(8, 0)},
                                             {115, Ids(8, 0)}};
    EXPECT_EQ(Tracks(), expected);
    ASSERT_EQ(random.bounds.size(), 38u);
    EXPECT_EQ(random.bounds[0], std::make_pair(-3, 4));
    EXPECT_EQ(random.bounds[1], std::make_pair(0, 2));
    EXPECT_EQ(random.bounds[4], std::make_pair(0, 3));
    EXPECT_EQ(random.bounds[12], std::make_pair(-4, 2));
    EXPECT_EQ(World().thisweeknews().thisweekstocklist(1).itemtype(), 2);
}

// This week's stories: 1 pushes 102 by 5..8, 2 pushes 103 by -4, 3 pushes the SSR card by 3. Each
// track runs from last week's closing value towards its target, widened by 0..2 beyond it.
TEST_F(WorldNewsTest, ALaterWeeksTracksMoveFromLastWeeksCloseTowardsTheStories) {
    SetLastWeek({1, 2, 3});
    SetTrack(101, Ids(8, 0));
    SetTrack(102, {0, 0, 0, 0, 0, 0, 0, 2});
    SetTrack(103, {0, 0, 0, 0, 0, 0, 0, 2});
    SetTrack(104, {5, 5, 5, 5, 5, 5, 5, 2});
    SetTrack(114, Ids(8, 0));
    SetTrack(115, Ids(8, 0));
    BoundsRandom& random = ScriptRanges({2,                           // 101: spread
                                         6, 1, 2, 7, 3, 4, 5, 6,      // 102: push 6, spread 1, 2..7
                                         1, -5, 2, 0, 0, 0, 0,        // 103: spread 1, -5..2
                                         1, -1, 2, 0, 1, 1, 0,        // 104: no story, spread 1, -1..2
                                         2, 0, 1, 2, 0, 1, 2,         // 105: no track before, 0..2
                                         0});                         // 114
    Paper().StockIntial();
    const std::map<int32_t, Ids> expected = {{101, {0, 0, 0, 0, 0, 0, 0, 0, 0, 3}},
                                             {102, {2, 2, 7, 3, 4, 5, 6, 6}},
                                             {103, {2, -5, 2, 0, 0, 0, 0, -4}},
                                             {104, {2, -1, 2, 0, 1, 1, 0, 0}},
                                             {105, {0, 0, 1, 2, 0, 1, 2, 0}},
                                             {114, Ids(10, 0)}};
    EXPECT_EQ(Tracks(), expected);
    EXPECT_EQ(random.bounds[1], std::make_pair(5, 9)) << "both ends of the push";
    EXPECT_EQ(random.bounds[3], std::make_pair(2, 8));
    EXPECT_EQ(random.bounds[10], std::make_pair(-5, 3));
    EXPECT_EQ(random.bounds[17], std::make_pair(-1, 3));

    // The market's worth follows the track by weekday; flat tracks and twigs' missing one add 0.
    ItemProxy& card = *DataManager::DymanicProxy->Item(102);
    for (int32_t date = 1; date <= 7; ++date) {
        SCOPED_TRACE(date);
        World().set_date(date);
        EXPECT_FLOAT_EQ(card.ItemWorth(), 30.f + static_cast<float>(expected.at(102)[static_cast<size_t>(date)]));
        EXPECT_FLOAT_EQ(DataManager::DymanicProxy->Item(101)->ItemWorth(), 300.f);
        EXPECT_FLOAT_EQ(DataManager::DymanicProxy->Item(115)->ItemWorth(), 1.f);
    }
    World().set_date(7);
    EXPECT_FLOAT_EQ(card.SellPrice(), 23.f) << "Sunday's offset is the target: (30 + 6) x 0.65";
}

TEST_F(WorldNewsTest, ALaterWeekWithoutLastWeeksTracksKeepsNone) {
    SetLastWeek({1});
    ScriptRanges({});
    eng::Log::Capture log;
    Paper().StockIntial();
    EXPECT_TRUE(Tracks().empty());
    EXPECT_TRUE(log.Contains("上周股市为空，请检查逻辑"));
}

// A week of the calendar: Sunday's paper names the stories, Monday's tracks follow them.
TEST_F(WorldNewsTest, SundaysPaperDrivesMondaysTracks) {
    GameRandom::SetSeed(3);
    Paper().StockIntial();  // a new world's random first week
    for (int32_t week = 0; week < 6; ++week) {
        World().set_date(6);
        Paper().DateUpdate(1);
        std::map<int32_t, int32_t> closing;
        for (const auto& [id, values] : Tracks()) closing[id] = values[7];
        Paper().DateUpdate(1);
        ASSERT_EQ(World().date(), 1);
        for (const auto& [id, values] : Tracks()) {
            SCOPED_TRACE(testing::Message() << "week " << week << " item " << id);
            const ItemProxy& item = *DataManager::DymanicProxy->Item(id);
            EXPECT_EQ(values.front(), closing[id]);
            if (item.ItemType() == 1 || item.ItemType() == 6) continue;
            // from the close to the target, up to 2 beyond the target
            const bool falls = values.back() < values.front();
            const int32_t lo = falls ? values.back() - 2 : values.front(), hi = falls ? values.front() : values.back() + 2;
            for (size_t day = 1; day <= 6; ++day) {
                EXPECT_GE(values[day], lo);
                EXPECT_LE(values[day], hi);
            }
        }
        EXPECT_FALSE(Tracks().count(115));
    }
}

TEST_F(WorldNewsTest, AnEndedRunsPaperAndTracksStayAsTheyWere) {
    SetLastWeek({1});
    SetTrack(102, {0, 0, 0, 0, 0, 0, 0, 2});
    ASSERT_TRUE(Data().EndRun("test"));
    Script({});
    Paper().NewsInitial();
    Paper().StockIntial();
    EXPECT_EQ(Stories(), Ids{1});
    EXPECT_EQ(Tracks().at(102)[7], 2);
}

}  // namespace
