#include "engine/core/Log.h"
#include "game/framework/PanelManager.h"
#include "game/model/DymanicProxy.h"
#include "tests/model/WorldFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {

using Jobs = std::vector<std::string>;
const Jobs kMondayJobs = {"WorkingEventInitial", "WeatherUpdate", "StockIntial", "OrderIntial(false)"};

class WorldCalendarTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Install();
        EventCenter::AddListener(EventDef::WorldDataChange, EventCenter::Handler([this](const eng::Args&) { ++changes; }));
    }

    void StartAt(int32_t day, int32_t date) {
        World().set_day(day);
        World().set_date(date);
        World().set_curworldtemperature(0);
        World().set_thisweekcanrefreashordertimes(0);
        Model().jobs.clear();
        changes = 0;
    }

    int changes = 0;
};

TEST_F(WorldCalendarTest, WeekdaysHaveTheirNamesAndAnythingElseIsAnError) {
    const std::vector<std::pair<int32_t, std::string_view>> cases = {{1, "周一"}, {2, "周二"}, {3, "周三"}, {4, "周四"}, {5, "周五"},
                                                                     {6, "周六"}, {7, "周日"}, {0, "错误"}, {8, "错误"}, {-1, "错误"}};
    for (const auto& [date, name] : cases) {
        World().set_date(date);
        EXPECT_EQ(Model().GameDate(), name) << date;
    }
}

// A night advances the day (up to 100) and the weekday (past Sunday to Monday), cools the world
// by one day's fall (701 = -1 raises the offset by 1) and runs the new weekday's jobs in order.
TEST_F(WorldCalendarTest, ANightAdvancesTheDateAndRunsTheNewWeekdaysJobs) {
    struct Case {
        int32_t day, date;
        int32_t nextDay, nextDate;
        Jobs jobs;
    };
    const Case cases[] = {
        {0, 2, 1, 3, {}},  // a new world's first advance: day 1 is a Wednesday
        {4, 6, 5, 7, {"NewsInitial"}},
        {5, 7, 6, 1, kMondayJobs},
        {99, 4, 100, 5, {}},
        {100, 5, 100, 6, {}},  // the counter stops at 100, the week goes on
        {100, 6, 100, 7, {"NewsInitial"}},
        {100, 7, 100, 1, kMondayJobs},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "day " << c.day << " weekday " << c.date);
        StartAt(c.day, c.date);
        Model().DateUpdate(1);
        EXPECT_EQ(Model().GameDays(), c.nextDay);
        EXPECT_EQ(World().date(), c.nextDate);
        EXPECT_EQ(World().curworldtemperature(), 1);
        EXPECT_EQ(Model().jobs, c.jobs);
        EXPECT_EQ(World().thisweekcanrefreashordertimes(), c.jobs == kMondayJobs ? 1 : 0);
        EXPECT_GE(changes, 1);
    }
    EXPECT_TRUE(std::filesystem::exists(SavePath())) << "the calendar saves";
}

TEST_F(WorldCalendarTest, AnAdvanceOfSeveralDaysAtOnceRunsNoWeeklyJob) {
    StartAt(10, 6);
    eng::Log::Capture log;
    Model().AddGameDate(2);  // Saturday + 2: Monday, without Sunday's or Monday's jobs
    EXPECT_EQ(World().date(), 1);
    EXPECT_TRUE(Model().jobs.empty());
    EXPECT_TRUE(log.Contains("应该不会进入了"));
    EXPECT_EQ(World().curworldtemperature(), 2);
}

// A confinement jumps day and weekday; a wrapped week, or a jump that ends on Sunday or Monday,
// runs the paper and the Monday jobs that do not wait for its curtain (no weather, no orders).
TEST_F(WorldCalendarTest, AConfinementRunsTheJobsOfTheWeekItCrossesOnce) {
    const Jobs news = {"NewsInitial"};
    const Jobs both = {"NewsInitial", "WorkingEventInitial", "StockIntial"};
    struct Case {
        int32_t day, date, days;
        int32_t nextDay, nextDate;
        Jobs jobs;
    };
    const Case cases[] = {
        {20, 5, 3, 23, 1, both},   // Friday to Monday
        {20, 6, 1, 21, 7, news},   // Saturday to Sunday
        {20, 7, 1, 21, 1, both},   // Sunday to Monday wraps the week
        {20, 1, 3, 23, 4, {}},     // Monday to Thursday
        {20, 3, 10, 30, 6, both},  // Wednesday past the next Sunday
        {20, 5, 2, 22, 7, news},   // Friday to Sunday
        {98, 2, 5, 100, 7, news},  // the counter stops at 100
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "weekday " << c.date << " + " << c.days);
        StartAt(c.day, c.date);
        World().set_weather(0);
        World().set_nextweekweather(3);
        Model().ConfimentDateUpdate(c.days);
        EXPECT_EQ(Model().GameDays(), c.nextDay);
        EXPECT_EQ(World().date(), c.nextDate);
        EXPECT_EQ(Model().jobs, c.jobs);
        EXPECT_EQ(World().thisweekcanrefreashordertimes(), c.jobs == both ? 1 : 0);
        EXPECT_EQ(World().curworldtemperature(), 0) << "the confinement cools the world itself";
        EXPECT_EQ(World().weather(), 0) << "the weather waits for the curtain";
        EXPECT_EQ(changes, 0);
    }
}

// The daily fall is a whole number of degrees, whatever the number of days.
TEST_F(WorldCalendarTest, TheDailyFallIsTruncatedToAWholeNumber) {
    struct Case {
        float fall;
        int32_t days;
        int32_t offset;
    };
    const Case cases[] = {{-1.f, 1, 1}, {1.9f, 1, -1}, {-1.9f, 1, 1}, {1.9f, 3, -3}, {2.5f, 3, -6}, {-1.f, 3, 3}, {0.f, 4, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fall << " x " << c.days);
        WorldValue(WorldHiddenValue::WorldTempDvalue) = c.fall;
        World().set_curworldtemperature(0);
        Model().UpdateWorldTemperatrue(c.days);
        EXPECT_EQ(World().curworldtemperature(), c.offset);
    }
}

// The old weather's influence is reversed and the new one's applied, both as weather: the role
// value moves by the difference, coal's worth goes to the weather's delta only.
TEST_F(WorldCalendarTest, TheNewWeatherReplacesTheOldOnesInfluence) {
    DymanicProxy& rules = *DataManager::DymanicProxy;
    rules.AddInfluence(Model().Weather()->influence, 1, true);  // Sun in force since the run began
    ASSERT_FLOAT_EQ(rules.RoleHiddenDic.at(RoleHiddenValue::TemperatureDValue), 2.f);
    World().set_nextweekweather(2);
    changes = 0;
    Model().WeatherUpdate();
    EXPECT_EQ(World().weather(), 2);
    EXPECT_EQ(*Model().Weather()->weatherName, "大雪");
    EXPECT_FLOAT_EQ(rules.RoleHiddenDic.at(RoleHiddenValue::TemperatureDValue), -6.f);
    EXPECT_FLOAT_EQ(rules.Item(114)->weatherInfluWorth, 1.f);
    EXPECT_FLOAT_EQ(rules.Item(114)->influWorth, 0.f);
    EXPECT_EQ(changes, 1);

    World().set_nextweekweather(3);
    Model().WeatherUpdate();
    EXPECT_FLOAT_EQ(rules.RoleHiddenDic.at(RoleHiddenValue::TemperatureDValue), -10.f);
    EXPECT_FLOAT_EQ(rules.Item(114)->weatherInfluWorth, 1.f) << "one weather's worth change at a time";
}

TEST_F(WorldCalendarTest, AWeatherIdWithoutARowChangesTheIdAndNoValue) {
    World().set_weather(0);
    World().set_nextweekweather(9);
    eng::Log::Capture log;
    Model().WeatherUpdate();
    EXPECT_EQ(World().weather(), 9);
    EXPECT_EQ(Model().Weather(), nullptr);
    EXPECT_FLOAT_EQ(DataManager::DymanicProxy->RoleHiddenDic.at(RoleHiddenValue::TemperatureDValue), -2.f) << "Sun's +2 reversed";
    EXPECT_TRUE(log.Contains("WeatherSetting配置表不存在id：9"));
}

// Once the run has ended, what the rest of its night would do leaves the world alone.
TEST_F(WorldCalendarTest, AnEndedRunsCalendarAndCharactersStayAsTheyWere) {
    StartAt(10, 7);
    Npc(NPCType::Gangs).ConfinemtChangeLike(50);
    ASSERT_TRUE(Data().EndRun("test"));
    PanelManager::Instance().RecordOpenRequests(true);
    World().set_nextweekweather(2);
    Model().DateUpdate(1);
    Model().ConfimentDateUpdate(3);
    EXPECT_TRUE(Model().jobs.empty());
    Model().UpdateWorldTemperatrue(2);
    Model().WeatherInitial();
    Model().WeatherUpdate();
    Model().NpcStautsRecovery();
    Model().InitialGangsCard();
    Model().IntialBlindBox();
    Model().IntialBlindBoxWithAD();
    Npc(NPCType::Gangs).ChangeLike(10);
    Npc(NPCType::Gangs).ConfinemtChangeLike(10);
    EXPECT_EQ(Model().GameDays(), 10);
    EXPECT_EQ(World().date(), 7);
    EXPECT_EQ(World().curworldtemperature(), 0);
    EXPECT_EQ(World().weather(), 0);
    EXPECT_EQ(Npc(NPCType::Gangs).Like(), 50);
    EXPECT_EQ(Npc(NPCType::Gangs).ExtraCount(), "");
    EXPECT_TRUE(PanelManager::Instance().OpenRequests().empty());
    EXPECT_EQ(changes, 0);
    PanelManager::Instance().RecordOpenRequests(false);
}

}  // namespace
