// The newspaper over a run of the shipped game: the way there from the yard by taps and back with
// the lock released, the news page's slots, labels and sizes, the stock page's lines up to today
// with their legend and tabs, the extremes of job 1002, the developer's new paper, and the
// pictures of both pages with the longest shipped stories.
#include <algorithm>
#include <string>
#include <vector>

#include "game/data/setting/ItemSetting.h"
#include "game/data/setting/NewsSetting.h"
#include "game/data/setting/WeatherSetting.h"
#include "game/home/LineSingle.h"
#include "game/home/NewsPanel.h"
#include "game/home/StockColorSingle.h"
#include "game/model/ItemProxy.h"
#include "game/model/NewsPage.h"
#include "tests/screens/MarketYardFixture.h"

namespace {

constexpr int32_t kTrendJob = 1002;

class NewsPanelTest : public MarketYardFixture {
protected:
    // Date 3 is Wednesday, which decides how many points the stock lines have. Tests that need
    // another weekday set it before opening the paper.
    void SetUp() override {
        MarketYardFixture::SetUp();
        WorldRecord().set_day(12);
        WorldRecord().set_date(3);
    }

    // A reference into the world's own record, not a copy. What a test prints here is what the
    // open panel reads.
    static ProtoBuf::PaperData& Paper() { return *WorldRecord().mutable_thisweeknews(); }
    // Null when no paper is open, since casting a null pointer gives null. The tests use that to
    // see that it has closed.
    NewsPanel* News() { return dynamic_cast<NewsPanel*>(manager.OpenedPanel(PoolType::NewsPanel)); }
    // Opens the paper directly, without the tap in the yard. The run of 0.6 seconds lets the
    // opening finish before anything is read or clicked.
    NewsPanel* OpenNews() {
        NewsPanel* news = manager.OpenPanel<NewsPanel>(manager.GetParentOfPanel(PanelType::MainPanel), true,
                                                       NewsPanel::MakeArgs(&Paper()));
        CloseDialogue();
        Run(0.6f);
        return news;
    }

    // The first shipped story row of the section type ("" the follow-ups) and hidden flag.
    const NewsSetting& Row(const std::string& type, bool hidden = false) {
        for (const NewsSetting& row : Data().newsList)
            if (row.type.value_or("") == type && (row.isHidden == "1") == hidden) return row;
        // The failure is recorded but does not stop the test, so a row still has to be returned
        // for the reference to be valid.
        ADD_FAILURE() << "no shipped story of type '" << type << "'";
        return Data().newsList.front();
    }
    static void Print(const std::vector<const NewsSetting*>& rows) {
        // Replaces the stories of the paper instead of adding to them, so a test can print twice.
        // The order of the rows is the order of the stories.
        Paper().clear_thisweeknewslist();
        for (const NewsSetting* row : rows) {
            ProtoBuf::NewsData* story = Paper().add_thisweeknewslist();
            // The table keeps ids as text and the record as numbers. A row without a type id is
            // stored as 0.
            story->set_newsid(std::stoi(*row->id));
            story->set_newstypeid(std::stoi(row->newsTypeId.value_or("0")));
        }
    }
    static std::string Printed(const NewsSetting& row) {
        std::string text = row.content.value_or("");
        // The table writes a line break as a backslash followed by an n. Each pair becomes one
        // real line break, so "a\nb" written with four characters comes out with three.
        for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n")) text.replace(at, 2, "\n");
        return text;
    }
    // One track of the item with these values.
    static void Track(int32_t itemId, const std::vector<int32_t>& values) {
        // Appends a track, so a test that needs exact lines clears the list first. The values are
        // changes against the item's worth: the first is last week's close and the next seven are
        // Monday to Sunday.
        ProtoBuf::StockData* track = Paper().add_thisweekstocklist();
        track->set_itemid(itemId);
        // Taken from the item itself, because the tabs of the stock page choose tracks by this
        // type.
        track->set_itemtype(DataManager::DymanicProxy->Item(itemId)->ItemType());
        for (int32_t v : values) track->add_perdayvaluelist(v);
    }
    static std::vector<LineSingle*> Lines(NewsPanel* news) { return Views<LineSingle>(news->lineContent); }
    static std::vector<StockColorSingle*> Legend(NewsPanel* news) { return Views<StockColorSingle>(news->colorContent); }
};

TEST_F(NewsPanelTest, FromTheYardByTapsAndBackWithTheLockReleased) {
    MarketPanel* market = OpenMarket();
    ASSERT_NE(market, nullptr);
    CloseDialogue();
    ASSERT_TRUE(market->newsPaper->ActiveSelf());
    market->btn_newsPaper->Click();
    CloseDialogue();
    Run(0.6f);
    NewsPanel* news = News();
    ASSERT_NE(news, nullptr);
    // Compares addresses: the panel must work on the world's record itself, or later changes to
    // the paper would not reach it.
    EXPECT_EQ(news->paper, &Paper());
    EXPECT_TRUE(SettingConstant::isSelected);
    EXPECT_TRUE(news->newsContent->ActiveSelf());
    EXPECT_FALSE(news->stockContent->ActiveSelf());
    // A second tap while the lock is held. The paper found afterwards must be the same object as
    // before.
    market->btn_newsPaper->Click();
    EXPECT_EQ(News(), news) << "the lock keeps a second paper away";

    // Leaves the paper on the stock page on purpose, so the checks after closing show that the
    // close itself goes back to the news page.
    news->btn_toStock->Click();
    news->btn_close->Click();
    Run(0.6f);
    EXPECT_EQ(News(), nullptr);
    EXPECT_FALSE(SettingConstant::isSelected);
    // The panel object is still there after closing, so its lines and pages can be read through
    // the old pointer.
    EXPECT_TRUE(Lines(news).empty()) << "closing puts the lines back";
    EXPECT_TRUE(news->newsContent->ActiveSelf()) << "the next paper opens on the news page";
    EXPECT_FALSE(news->btn_toNews->GetNode()->ActiveSelf());
    market->btn_newsPaper->Click();
    Run(0.6f);
    EXPECT_NE(News(), nullptr) << "the yard takes taps again";
}

TEST_F(NewsPanelTest, TheTopStoryHeadsThePageAndEachPrintedStoryTakesTheNextSlotUnderItsLabel) {
    const NewsSetting& top = Row("0");
    const NewsSetting& hidden = Row("", true);
    // Seven stories for six slots. The hidden one in the middle is skipped without leaving a gap,
    // so the story of type 2 moves up to slot 2.
    Print({&top, &Row("1"), &hidden, &Row("2"), &Row("3"), &Row("4"), &Row("")});
    WorldRecord().set_predicnextweekweather(2);
    NewsPanel* news = OpenNews();
    ASSERT_NE(news, nullptr);
    EXPECT_EQ(news->txt_title->GetText(), *top.title);
    EXPECT_EQ(news->txt_weather->GetText(), "下周天气预告" + *DataManager::WorldProxy->PredictionWeather()->weatherName);
    struct Slot {
        const NewsSetting* row;
        const char* label;
        int size;
    };
    // The size expected of the headline story, which has no label and takes neither the large nor
    // the small size.
    const int plain = 40;
    const Slot slots[] = {
        {&top, "", plain},
        {&Row("1"), "热点新闻", NewsPanel::LargeStorySize},
        {&Row("2"), "寻人启事", NewsPanel::SmallStorySize},
        {&Row("3"), "笑话一则", NewsPanel::SmallStorySize},
        {&Row("4"), "奇闻轶事", NewsPanel::LargeStorySize},
        {&Row(""), "热点新闻", NewsPanel::LargeStorySize},
    };
    ASSERT_EQ(news->contentList.size(), std::size(slots));
    for (size_t i = 0; i < std::size(slots); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(news->titleList[i]->GetText(), slots[i].label);
        EXPECT_EQ(news->contentList[i]->GetText(), Printed(*slots[i].row));
        EXPECT_EQ(news->contentList[i]->FontSize(), slots[i].size);
    }
    // Slot 3 holds the joke, whose shipped text has written line breaks. Both checks are needed: a
    // real break is present and no written pair is left.
    EXPECT_NE(news->contentList[3]->GetText().find('\n'), std::string::npos) << "the written line breaks break";
    EXPECT_EQ(news->contentList[3]->GetText().find("\\n"), std::string::npos);

    // A shorter paper empties the slots it does not fill; a story without a row is left out.
    Print({&top, &Row("3")});
    // No row has this id. The story must be passed over without a slot, so slot 2 stays empty
    // below.
    Paper().add_thisweeknewslist()->set_newsid(999999);
    // Fills the page again while the panel is open, which shows that the texts of the fuller paper
    // are cleared and not left standing.
    news->NewsUIIntial();
    EXPECT_EQ(news->contentList[1]->GetText(), Printed(Row("3")));
    EXPECT_EQ(news->titleList[2]->GetText(), "");
    EXPECT_EQ(news->contentList[2]->GetText(), "");
}

TEST_F(NewsPanelTest, TheStockPageDrawsEachTrackOfTheChosenTypeUpToTodayWithItsLegend) {
    Paper().clear_thisweekstocklist();
    Track(102, {1, 2, 3, 4, 5, 6, 7, 8});
    Track(105, {0, 0, 0, 0, 0, 0, 0, 0});
    Track(104, {-3, -1, 0, 2, 2, 1, 0, 4});
    NewsPanel* news = OpenNews();
    ASSERT_NE(news, nullptr);
    news->btn_toStock->Click();
    Run(0.3f);
    EXPECT_FALSE(news->newsContent->ActiveSelf());
    EXPECT_TRUE(news->stockContent->ActiveSelf());
    EXPECT_TRUE(news->btn_toNews->GetNode()->ActiveSelf());
    EXPECT_FALSE(news->btn_toStock->GetNode()->ActiveSelf());

    const std::vector<LineSingle*> lines = Lines(news);
    ASSERT_EQ(lines.size(), 2u) << "the two food tracks";
    const std::vector<StockColorSingle*> legend = Legend(news);
    ASSERT_EQ(legend.size(), 2u);
    const char* colours[] = {"#529744", "#BA3993"};
    const int32_t items[] = {102, 104};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        const ItemProxy& item = *DataManager::DymanicProxy->Item(items[i]);
        EXPECT_EQ(lines[i]->itemId, items[i]);
        EXPECT_EQ(lines[i]->line->GetColor(), *eng::Color::FromHex(colours[i]));
        EXPECT_EQ(legend[i]->txt_itemName->GetText(), *item.config->itemName);
        EXPECT_EQ(legend[i]->index, static_cast<int32_t>(i));
        // A line has one point more than the weekday number: the close at position 0, then one for
        // each day up to today.
        ASSERT_EQ(lines[i]->line->PositionCount(), 4) << "Wednesday: the close, Monday, Tuesday, Wednesday";
        const eng::Vec2 area = lines[i]->lineContent->Transform().Size();
        // The second food line comes from the third track, hence index 2. Value 3 is Wednesday's:
        // 4 for item 102 and 2 for item 104.
        const float v3 = static_cast<float>(Paper().thisweekstocklist(i == 0 ? 0 : 2).perdayvaluelist(3));
        // Seven steps span the width, so position 0 is the left edge and Sunday the right. In an
        // area 700 wide Wednesday lies at 300. The height is the worth plus the day's change,
        // scaled so that worthHigh reaches the top.
        EXPECT_FLOAT_EQ(lines[i]->line->GetPosition(3).x, area.x / 7 * 3);
        EXPECT_FLOAT_EQ(lines[i]->line->GetPosition(3).y, area.y / lines[i]->worthHigh * (item.StockWorth() + v3));
        EXPECT_FALSE(lines[i]->high->ActiveSelf()) << "only job 1002 sees the extremes";
    }
    EXPECT_FLOAT_EQ(news->btn_foodType->GetNode()->Transform().LocalPosition().y, NewsPanel::ChosenTabY);
    EXPECT_FLOAT_EQ(news->btn_waterType->GetNode()->Transform().LocalPosition().y, NewsPanel::OtherTabY);

    news->btn_waterType->Click();
    Run(0.3f);
    ASSERT_EQ(Lines(news).size(), 1u);
    // A track of nothing but zeros still gets its line and legend entry.
    EXPECT_EQ(Lines(news)[0]->itemId, 105);
    EXPECT_EQ(Legend(news).size(), 1u);
    EXPECT_FLOAT_EQ(news->btn_foodType->GetNode()->Transform().LocalPosition().y, NewsPanel::OtherTabY);
    EXPECT_FLOAT_EQ(news->btn_waterType->GetNode()->Transform().LocalPosition().y, NewsPanel::ChosenTabY);
    // No track in this paper has the type of this tab, so the lines of the previous tab must go
    // and none take their place.
    news->btn_rType->Click();
    EXPECT_TRUE(Lines(news).empty());

    news->btn_toNews->Click();
    EXPECT_TRUE(news->newsContent->ActiveSelf());
    EXPECT_FALSE(news->stockContent->ActiveSelf());
    EXPECT_FALSE(news->btn_toNews->GetNode()->ActiveSelf());
    EXPECT_TRUE(news->btn_toStock->GetNode()->ActiveSelf());
}

TEST_F(NewsPanelTest, JobTrendSeesTheWeeksHighAndLowOnlyOnceTheyAreReached) {
    RoleRecord().mutable_curjob()->set_jobid(kTrendJob);
    Paper().clear_thisweekstocklist();
    // The high is Sunday's target; the low is first reached on Tuesday (position 2) and again later.
    Track(102, {0, 1, -2, 0, -2, 1, 2, 5});
    struct Case {
        int32_t weekday;
        bool high, low;
    };
    // On Monday neither extreme has been reached. By Wednesday the -2 of Tuesday has, and only on
    // Sunday does the 5 join it, so the marks do not give away a coming price.
    for (const Case& c : {Case{1, false, false}, Case{3, false, true}, Case{7, true, true}}) {
        SCOPED_TRACE(c.weekday);
        WorldRecord().set_date(c.weekday);
        NewsPanel* news = OpenNews();
        ASSERT_NE(news, nullptr);
        news->btn_toStock->Click();
        ASSERT_EQ(Lines(news).size(), 1u);
        LineSingle* line = Lines(news)[0];
        EXPECT_EQ(line->high->ActiveSelf(), c.high);
        EXPECT_EQ(line->low->ActiveSelf(), c.low);
        if (c.low) {
            // Position 4 is just as low, and on Sunday both are drawn. The mark stays on the first
            // of the two.
            EXPECT_EQ(line->low->Transform().AnchoredPosition(), line->points[2]);
        }
        if (c.high) {
            EXPECT_EQ(line->high->Transform().AnchoredPosition(), line->points[7]);
        }
        news->Closed();
        Run(0.6f);
        // The marks must be off once the line is put back, or a line used again would start with
        // those of an earlier paper.
        EXPECT_FALSE(line->high->ActiveSelf());
        EXPECT_FALSE(line->low->ActiveSelf());
    }
}

TEST_F(NewsPanelTest, TheDevelopersRefreshPrintsANewPaperWithANewForecast) {
    DataManager::WorldProxy->NewsInitial();
    NewsPanel* news = OpenNews();
    ASSERT_NE(news, nullptr);
    // A copy in text form, because the refresh rewrites the same record in place and there would
    // be no old paper left to compare with.
    const std::string before = Paper().SerializeAsString();
    news->btn_refresh->GetNode()->SetActive(true);  // a developer control, hidden in play
    news->btn_refresh->Click();
    EXPECT_NE(Paper().SerializeAsString(), before);
    // The expected page is worked out from the new record, so the test holds whichever stories the
    // refresh picks.
    const NewsPage page = NewsPage::Print(Paper());
    EXPECT_EQ(news->txt_title->GetText(), page.title);
    EXPECT_EQ(news->contentList[0]->GetText(), page.slots.at(0).content);
    EXPECT_EQ(news->txt_weather->GetText(), "下周天气预告" + *DataManager::WorldProxy->PredictionWeather()->weatherName);
}

TEST_F(NewsPanelTest, BothPagesWithTheLongestShippedStories) {
    // The longest story of each section, the headline with the longest title.
    std::vector<const NewsSetting*> rows(5, nullptr);
    // Counts bytes, not characters, and gives 0 for a section that has no story yet, so the first
    // story with any text takes the place.
    const auto length = [](const NewsSetting* row) { return row ? row->content.value_or("").size() : 0; };
    for (const NewsSetting& row : Data().newsList) {
        if (row.isHidden == "1") continue;
        const std::string type = row.type.value_or("");
        // Stories without a type share place 1 with type 1, as both print under the same label.
        // The five places cover types 0 to 4.
        const size_t at = type.empty() ? 1 : static_cast<size_t>(std::stoi(type));
        // The headline is chosen by its title and the others by their text. On a tie the earlier
        // row stays. Print reads every entry, so each place must have found a story by the end of
        // the loop.
        if (at == 0 ? (!rows[0] || row.title->size() > rows[0]->title->size()) : length(&row) > length(rows[at]))
            rows[at] = &row;
    }
    Print(rows);
    Paper().clear_thisweekstocklist();
    Track(102, {2, 3, 1, 4, 6, 5, 7, 9});
    Track(103, {-1, -2, -3, -2, 0, 1, 2, 3});
    Track(104, {0, 2, -1, -3, -2, -4, -5, -6});
    RoleRecord().mutable_curjob()->set_jobid(kTrendJob);
    // Friday, so the lines run to position 5. With job 1002 the picture shows marks of both kinds:
    // the low of item 102 on Tuesday and the high of item 104 on Monday are already reached.
    WorldRecord().set_date(5);
    NewsPanel* news = OpenNews();
    ASSERT_NE(news, nullptr);
    screentest::ExpectTextsFit(news->GetNode());
    EXPECT_GT(screentest::RenderAndKeep(*engine, "news_page.png").w, 0);

    news->btn_toStock->Click();
    Run(0.3f);
    screentest::ExpectTextsFit(news->GetNode());
    EXPECT_GT(screentest::RenderAndKeep(*engine, "news_stock.png").w, 0);
}

}  // namespace
