// Starting and ending runs over the shipped tables, from a new save in an empty data folder.
#include "engine/core/Log.h"
#include "game/data/DataManager.h"
#include "game/data/GameRandom.h"
#include "game/model/NewDayInfo.h"
#include "game/model/NpcProxy.h"
#include "tests/data/SaveDecode.h"
#include "tests/data/ShippedSaveFixture.h"
#include "tests/model/InfluenceSnapshot.h"
#include "tests/model/WorldFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>
#include <vector>

namespace {

// The world's weekly jobs and the offers' hooks, recorded in the order they run.
class RunStartWorld : public RecordingWorld {
public:
    using RecordingWorld::RecordingWorld;
    // Appends its name without calling the base class, so a start leaves a trace in the list but
    // the real job does not run.
    void HaxInitial() override { jobs.push_back("HaxInitial"); }
    void ClearTodayWorkingEvt() override { jobs.push_back("ClearTodayWorkingEvt"); }
};

// Each case calls Start before its first NewGame, then drives runs through Data() and the proxies
// that DataManager holds as static members. Those statics outlive a single case, which is why
// Start installs its own world every time.
class RunStartTest : public ShippedSaveFixture {
protected:
    void SetUp() override {
        ShippedSaveFixture::SetUp();
        std::filesystem::remove_all(dir / "Archives");  // a case run after another starts from no save too
        // A fixed seed makes the draws of a start repeat from run to run. TearDown sets another
        // fixed seed, so the cases that follow do not depend on how many draws were made here.
        GameRandom::SetSeed(7);
    }
    void TearDown() override {
        GameRandom::SetSeed(1);
        ShippedSaveFixture::TearDown();
    }

    // Loads the tables and the new save, with a world model that records its jobs.
    void Start() {
        // A failed ASSERT leaves this helper only, not the test that called it, so a failed load
        // is followed by further failures in the caller.
        ASSERT_TRUE(Data().InitialData());
        // The recording world goes in after the load and before any NewGame, so the jobs a start
        // asks of the world land in its list.
        DataManager::WorldProxy = std::make_unique<RunStartWorld>(Save());
    }
    // The cast is unchecked: it holds only while WorldProxy is the object Start installed. A case
    // that puts in another kind of world must not call this.
    static RunStartWorld& Jobs() { return static_cast<RunStartWorld&>(*DataManager::WorldProxy); }

    // Role and World look the record up in the save at every call. Ask again after NewGame or
    // ClearData instead of keeping a reference from before it.
    ProtoBuf::RoleData& Role() { return *Save().mutable_rolemodel()->mutable_role(); }
    ProtoBuf::WorldModel& World() { return *Save().mutable_worldmodel(); }
    // A key the rule engine does not hold makes at() throw, which fails the test instead of
    // comparing with a silent zero.
    static float Value(RoleHiddenValue key) { return DataManager::DymanicProxy->RoleHiddenDic.at(key); }
    // The rule engine as the tables alone make it.
    InfluenceSnapshot Tables() { return InfluenceSnapshot::Of(DymanicProxy(Save())); }
};

// Checks the role, the hidden values and the world after a start in each of the four modes. The
// expected numbers are the tables' value plus the mode's, the job's and the talents' influences.
// Income is 105 with no job in mode 0, so job 1001 gives 105 + 15 = 120; mode 1 takes 15 off
// again, which leaves 105.
TEST_F(RunStartTest, EachModeStartsOnDayOneAWednesdayInTheSunWithItsInfluencesInTheStartValues) {
    struct Case {
        int32_t mode;
        bool blessings;
        float maxDay, needSSR, income, foodCost;
    };
    // Job 1001 at its four levels (+15 income, +1 body warmth, +0.1 bargaining); talents 2007
    // (+300 start money) and 2101 (food -2 a night).
    const Case cases[] = {
        {0, true, 75, 19, 120, -12},
        {1, true, 75, 22, 105, -14},
        {2, false, 100, 19, 105, -14},
        {3, false, 30, 9, 165, -20},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // The fixture is taken down and set up by hand so that every mode starts from an empty
        // folder. The framework's own SetUp comes before the first TearDown and its own TearDown
        // after the last SetUp, so the calls stay paired.
        TearDown();
        SetUp();
        Start();
        // Marks a run as ended first, so that the IsRunEnded check below proves NewGame removes
        // the mark.
        Data().EndRun("a run ended before");
        Data().NewGame(1001, {2007, 2101}, c.mode);

        EXPECT_FALSE(Data().IsRunEnded());
        const ProtoBuf::RoleData& role = Role();
        EXPECT_FALSE(role.isnew());
        EXPECT_EQ(role.thisgamemodel(), c.mode);
        EXPECT_EQ(Player().lastselectmodel(), c.mode);
        EXPECT_EQ(role.isthisgamegethax(), c.blessings);
        EXPECT_EQ(role.curjob().jobid(), 1001);
        EXPECT_EQ(role.curjob().unlockcount(), 4);
        EXPECT_FALSE(role.curjob().islock());
        EXPECT_EQ(std::vector<int32_t>(role.talentlist().begin(), role.talentlist().end()), (std::vector<int32_t>{2007, 2101}));
        for (const ProtoBuf::AttributeData* need : {&role.food(), &role.water(), &role.san(), &role.temperature()}) {
            EXPECT_FLOAT_EQ(need->value(), 80.f);
            EXPECT_EQ(need->statustype(), 2);
            EXPECT_EQ(need->continuetime(), 0);
        }
        // The start value of 450 plus the 300 of talent 2007.
        EXPECT_EQ(role.money(), 750);
        // The start value of 0.6 plus the job's 0.1.
        EXPECT_FLOAT_EQ(role.dynamicvalue().bargainrate(), 0.7f);
        EXPECT_EQ(role.dynamicvalue().thieftipetimes(), 1);
        EXPECT_TRUE(role.perdaystolentimes());
        EXPECT_TRUE(role.perdaybestolentimes());
        EXPECT_FLOAT_EQ(Value(RoleHiddenValue::MaxDay), c.maxDay);
        EXPECT_FLOAT_EQ(Value(RoleHiddenValue::NeedSSRCount), c.needSSR);
        EXPECT_FLOAT_EQ(Value(RoleHiddenValue::AmountOfMoneyPerDay), c.income);
        EXPECT_FLOAT_EQ(Value(RoleHiddenValue::FoodDValue), c.foodCost);
        EXPECT_FLOAT_EQ(Value(RoleHiddenValue::TemperatureDValue), -6.f + 2.f + 1.f) << "the sun's influence once, and the job's";

        const ProtoBuf::WorldModel& world = World();
        EXPECT_EQ(world.day(), 1);
        EXPECT_EQ(DataManager::WorldProxy->GameDate(), "周三");
        EXPECT_EQ(world.weather(), 0);
        EXPECT_EQ(world.curworldtemperature(), 1) << "one day's fall";
        EXPECT_EQ(world.npclist_size(), 5);
        EXPECT_EQ(world.passerlist_size(), 14);
        for (const NPCType type : {NPCType::Gangs, NPCType::Business, NPCType::Boss, NPCType::Gambler, NPCType::Thief}) {
            const NpcProxy& npc = *DataManager::WorldProxy->GetNpc(type);
            // Compares addresses, not contents: the proxy must work on the save's own record, or
            // its changes would never be saved. The characters' numbers run from 101 in list
            // order, so 101 is index 0 and 105 is index 4.
            EXPECT_EQ(npc.proto(), &world.npclist(static_cast<int>(static_cast<int32_t>(type) - 101)));
            EXPECT_EQ(npc.IsAvailable(), type == NPCType::Business) << "only the guard is in the yard on the first day";
        }
        EXPECT_EQ(std::vector<int32_t>({world.gangsneedfatecount(), world.thiefneedfatecount(), world.switchneedfatecount(),
                                        world.talentneedfatecount(), world.thisweekcanrefreashordertimes()}),
                  (std::vector<int32_t>{5, 2, 1, 1, 1}));
        // The whole list is compared, so a job that is missing, repeated or out of order fails
        // here.
        EXPECT_EQ(Jobs().jobs, (std::vector<std::string>{"StockIntial", "OrderIntial(false)", "HaxInitial"}));
    }
}

// Starts a second run over a first one that has left a status, cards, a later day and an
// achievement flag behind. None of these may survive, and the rule engine must end up as if the
// second run were the first.
TEST_F(RunStartTest, ARunInProgressIsReplacedAndTheRuleEngineStartsAgainFromTheTables) {
    Start();
    eng::Log::Capture log;
    Data().NewGame(1001, {2007}, 0);
    EXPECT_EQ(log.Count("清空数据"), 0) << "a new role has nothing to clear";

    // From here to the second NewGame the first run leaves a trace in each of the role, the world
    // and the player's records.
    DataManager::RoleProxy->AddTempStatus("劳累");
    DataManager::RoleProxy->AddItem(103, 4);
    World().set_day(30);
    Player().mutable_achievelist(0)->set_thisgamecomplete(true);
    log.Clear();
    Data().NewGame(1002, {2001}, 1);

    EXPECT_EQ(log.Count("清空数据"), 1);
    EXPECT_EQ(Role().roletempstatuslist_size(), 0);
    EXPECT_EQ(Role().bag_size(), 0);
    EXPECT_EQ(std::vector<int32_t>(Role().talentlist().begin(), Role().talentlist().end()), std::vector<int32_t>{2001});
    EXPECT_EQ(World().day(), 1);
    EXPECT_EQ(World().npclist_size(), 5);
    EXPECT_FALSE(Player().achievelist(0).thisgamecomplete());
    // The new run's influences on the tables' values, nothing of the old run's.
    const InfluenceSnapshot live = InfluenceSnapshot::Of(*DataManager::DymanicProxy);
    // The snapshot of the live values is already taken, so the engine can be replaced. A new one
    // built from the tables receives the second run's influences alone and must match the
    // snapshot; a leftover of job 1001 or talent 2007 would show as a difference.
    DataManager::DymanicProxy = std::make_unique<DymanicProxy>(Save());
    Data().InfluenceInitial(true);
    EXPECT_EQ(live.Differences(InfluenceSnapshot::Of(*DataManager::DymanicProxy), 0.f), std::vector<std::string>{});
    EXPECT_FLOAT_EQ(Value(RoleHiddenValue::AmountOfMoneyPerDay), 105.f + 15.f - 15.f) << "job 1002's first level, hard mode";
}

TEST_F(RunStartTest, TheFirstMoneyIsTheStartValueTruncated) {
    // The shipped talents get one more row that takes 350.3 off the start money. It has to be
    // written before Start, because the tables are read there.
    nlohmann::json talents = nlohmann::json::parse(std::ifstream(TablePath("TalentSetting")));
    talents.push_back({{"id", "2999"}, {"talentName", "零钱"}, {"influence", "0:923:0:-350.3"}, {"type", "0"}});
    WriteTable("TalentSetting", talents.dump());
    Start();
    Data().NewGame(1001, {2999}, 0);
    // 450 - 350.3 = 99.7. The hidden value keeps its fraction while the role's money is cut to 99;
    // rounding would give 100.
    EXPECT_FLOAT_EQ(Value(RoleHiddenValue::InitialMoney), 99.7f);
    EXPECT_EQ(Role().money(), 99);
}

TEST_F(RunStartTest, AJobThePlayerHasNoRecordOfStartsAsNoJob) {
    Start();
    // Job 4242 is not among the player's jobs, so the role gets job 0 at level 0 and the income
    // stays at the tables' 105, with nothing added.
    Data().NewGame(4242, {}, 0);
    EXPECT_EQ(Role().curjob().jobid(), 0);
    EXPECT_EQ(Role().curjob().unlockcount(), 0);
    EXPECT_FLOAT_EQ(Value(RoleHiddenValue::AmountOfMoneyPerDay), 105.f);
}

// Gives the player's records some progress, plays part of a run and ends it with ClearData. The
// player's part of the save must come through with one change, while the role, the world and the
// rule engine go back to their state before any run.
TEST_F(RunStartTest, EndingARunKeepsThePlayersProgressAndLeavesFreshRecordsAndTheTablesValues) {
    Start();
    Player().set_fatecount(123);
    Player().mutable_fatedata()->mutable_joblist(1)->set_unlockcount(3);
    ProtoBuf::ItemTreeData& upgrade = *Player().mutable_fatedata()->add_itemtreelist();
    upgrade.set_itemtreeid(5);
    upgrade.set_levelupcount(2);
    ProtoBuf::AchieveData& achievement = *Player().mutable_achievelist(3);
    achievement.set_count(5);
    achievement.set_status(1);
    Player().mutable_guidedatalist(0)->set_status(1);
    Player().mutable_dialogguidedatalist(0)->set_status(2);
    Data().NewGame(1002, {2007, 2101}, 0);
    Player().mutable_achievelist(3)->set_thisgamecomplete(true);
    // Assigning a message copies it whole, so later changes to the player do not reach it. The
    // achievement flag is the one field ClearData is expected to reset, so it is reset in the copy
    // too.
    ProtoBuf::PlayerModel expected = Player();
    expected.mutable_achievelist(3)->set_thisgamecomplete(false);

    // Mid-run: a blessing chosen, the weather changed, a status held, cards in the bag.
    Role().add_haxstatuslist()->set_haxid(1);
    // The status record and its influence are two separate steps: the line above changes the save,
    // this one the rule engine. Both have to be undone by the end of the run.
    DataManager::DymanicProxy->AddInfluence(DataManager::ReturnSettingByid<HaxSetting>(1)->statusReward, 1, false);
    World().set_nextweekweather(2);
    DataManager::WorldProxy->WeatherUpdate();
    DataManager::RoleProxy->AddTempStatus("失眠");
    DataManager::RoleProxy->AddItem(104, 2);
    // Counted right before ClearData, so that writes caused by the setup are not taken for its
    // own.
    const uint64_t writes = Data().SaveWriteCount();

    Data().ClearData();
    EXPECT_TRUE(Same(Player(), expected)) << Player().DebugString();
    EXPECT_TRUE(Role().isnew());
    // Sizes are never negative, so a sum of 0 means each of the lists is empty.
    EXPECT_EQ(Role().talentlist_size() + Role().bag_size() + Role().roletempstatuslist_size() + Role().haxstatuslist_size(), 0);
    EXPECT_EQ(Role().money(), 0);
    EXPECT_EQ(World().day(), 0);
    EXPECT_EQ(World().weather(), 0);
    EXPECT_EQ(World().npclist_size() + World().curitemtreelist_size(), 0);
    EXPECT_EQ(InfluenceSnapshot::Of(*DataManager::DymanicProxy).Differences(Tables(), 0.f), std::vector<std::string>{});
    EXPECT_EQ(Data().SaveWriteCount(), writes + 1) << "the end of a run is written at once";

    // Nothing of the ended run reaches the fresh records until the next run starts.
    EXPECT_TRUE(Data().IsRunEnded()) << "the run was given up without an ending: the end is marked here";
    // Between two runs a change of money has no effect and a night still reports success, so the
    // fresh role stays at 0.
    DataManager::RoleProxy->ChangeMoney(50);
    NewDayInfo info;
    EXPECT_TRUE(Data().Sleep(info));
    EXPECT_EQ(Role().money(), 0);
    Data().NewGame(1001, {}, 0);
    EXPECT_FALSE(Data().IsRunEnded());
    // The upgrade with id 5 was added to the player's records above. ClearData emptied the world's
    // list, and the next start fills it again from those records.
    EXPECT_EQ(World().curitemtreelist_size(), 1) << "the next run takes the upgrades owned";
}

// ClearHaxInfluence takes back the influences of the blessings listed in the role, but does so
// only when the run's flag says it had blessings. The same list is cleared twice, first with the
// flag off and then with it on.
TEST_F(RunStartTest, TheHeldBlessingsInfluencesAreReversedOnlyForARunThatHadBlessings) {
    Start();
    Data().NewGame(1001, {}, 0);
    const float income = Value(RoleHiddenValue::AmountOfMoneyPerDay);
    for (const int32_t id : {1, 18}) {  // +30 income; +30 income and +0.1 bargaining
        Role().add_haxstatuslist()->set_haxid(id);
        DataManager::DymanicProxy->AddInfluence(DataManager::ReturnSettingByid<HaxSetting>(id)->statusReward, 1, false);
    }
    Role().add_haxstatuslist()->set_haxid(999);  // no such blessing: skipped
    ASSERT_FLOAT_EQ(Value(RoleHiddenValue::AmountOfMoneyPerDay), income + 60.f);

    Role().set_isthisgamegethax(false);
    Data().ClearHaxInfluence();
    EXPECT_FLOAT_EQ(Value(RoleHiddenValue::AmountOfMoneyPerDay), income + 60.f);
    Role().set_isthisgamegethax(true);
    Data().ClearHaxInfluence();
    EXPECT_FLOAT_EQ(Value(RoleHiddenValue::AmountOfMoneyPerDay), income);
    // Blessing 18 added 0.1 and that is gone; the 0.1 left over the start value of 0.6 is the
    // job's, which clearing the blessings must not touch.
    EXPECT_FLOAT_EQ(Value(RoleHiddenValue::BargainRate), 0.6f + 0.1f);
}

TEST_F(RunStartTest, WithTheDailyPassEveryNewWorldTakesItsInfluenceBackAndItChangesNoCard) {
    Start();
    Player().set_isbuyhappycard(true);
    // Taken before any run, as the state that the rule engine has to return to after ClearData.
    const InfluenceSnapshot tables = Tables();
    eng::Log::Capture log;
    Data().NewGame(1001, {}, 0);
    EXPECT_EQ(log.Count("删除畅玩卡"), 0) << "a new role keeps the new save's world";
    // The role is no longer new, so this start replaces the world and the log line appears for the
    // first time; ClearData makes a new world as well, which gives the second.
    Data().NewGame(1001, {}, 0);
    EXPECT_EQ(log.Count("删除畅玩卡"), 1);
    Data().ClearData();
    EXPECT_EQ(log.Count("删除畅玩卡"), 2);
    EXPECT_EQ(InfluenceSnapshot::Of(*DataManager::DymanicProxy).Differences(tables, 0.f), std::vector<std::string>{});
    Data().NewGame(1001, {}, 0);
    EXPECT_FLOAT_EQ(DataManager::DymanicProxy->Item(101)->drawProba, 0.f) << "\"1:101:1:0.7\" names no operation";
}

TEST_F(RunStartTest, TheSaveAfterAStartAndAfterAnEndIsOneSaveDataMessage) {
    Start();
    Data().NewGame(1003, {2001, 2102}, 2);
    // The first pass checks the started run, and the ClearData at its end prepares the state that
    // the second pass checks.
    for (const char* moment : {"after the start", "after the end"}) {
        SCOPED_TRACE(moment);
        ASSERT_TRUE(Data().FlushSaveData());
        // The file is read back by protoc instead of the game's own loader, so an error shared by
        // writing and loading cannot hide. Its text must equal that of the save in memory.
        const DecodedSave decoded = DecodeWithProtoc(SavePath());
        EXPECT_EQ(decoded.status, 0) << decoded.text;
        EXPECT_EQ(decoded.text, Save().DebugString());
        Data().ClearData();
    }
}

}  // namespace
