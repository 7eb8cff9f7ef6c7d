#include "game/model/SpecialEventManager.h"
#include "tests/model/StorylineFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

using Ints = std::vector<int32_t>;

class SpecialEventTest : public StorylineFixture {
protected:
    static SpecialEventManager& Manager() { return SpecialEventManager::Instance(); }
    void SetJob(int32_t job) { RoleRecord().mutable_curjob()->set_jobid(job); }
    Ints Offers() {
        Ints ids;
        for (const ProtoBuf::HaxChooseData& offer : RoleRecord().haxchooselist()) ids.push_back(offer.haxid());
        return ids;
    }
    Ints Offered() { return {RoleRecord().alreadyshowuphaxlist().begin(), RoleRecord().alreadyshowuphaxlist().end()}; }
    static Ints Flags() {
        Ints flags;
        for (const NPCType type : {NPCType::Gangs, NPCType::Business, NPCType::Boss, NPCType::Gambler, NPCType::Thief})
            flags.push_back(Npc(type).IsHaveWorkingEvt());
        return flags;
    }
    // The rows the challenge and work-event screens were opened with, by id.
    template <class Row>
    static Ints Opened(const char* screen) {
        Ints ids;
        for (const PanelManager::OpenRequest& request : PanelManager::Instance().OpenRequests())
            if (request.name == screen) ids.push_back(CommonUtil::ToInt32(std::any_cast<const Row*>(request.args.at(0))->id));
        return ids;
    }
};

// A run is offered the blessings its mode and job admit, three at a time, each once; when fewer
// are left it is offered fewer, and then none.
TEST_F(SpecialEventTest, BlessingsAreOfferedThreeDistinctAtATimeAndNeverTwiceInARun) {
    struct Case {
        GameModelType mode;
        int32_t job;
        std::set<int32_t> admitted;
    };
    const Case cases[] = {{GameModelType::普通模式, 1001, {1, 2, 3, 4, 7}}, {GameModelType::困难模式, 1002, {1, 2, 5, 6, 8}}};
    for (const Case& c : cases) {
        Manager().HaxInitial();
        SetMode(c.mode);
        SetJob(c.job);
        for (const size_t offers : {3u, 5u, 5u}) {
            Manager().UpdateHax();
            ASSERT_EQ(Offers().size(), offers);
        }
        const Ints offered = Offers();
        EXPECT_EQ(std::set<int32_t>(offered.begin(), offered.end()), c.admitted);
        EXPECT_EQ(Offered(), offered);
        EXPECT_TRUE(std::all_of(RoleRecord().haxchooselist().begin(), RoleRecord().haxchooselist().end(),
                                [](const ProtoBuf::HaxChooseData& offer) { return offer.iscanrandom(); }));
    }
    Manager().HaxInitial();
    EXPECT_TRUE(Offers().empty() && Offered().empty());
}

// A re-roll draws a blessing of type 0 or of the run's job not offered yet; the offer cannot be
// re-rolled again and the replaced blessing is not offered again in the run.
TEST_F(SpecialEventTest, AnOfferIsReRolledOnceIntoABlessingNotOfferedYet) {
    SetJob(1001);
    Draws({}, {0, 0, 0});
    Manager().UpdateHax();
    ASSERT_EQ(Offers(), (Ints{1, 2, 3}));

    Draws({}, {1});  // candidates 4 and 7
    const ProtoBuf::HaxChooseData* offer = Manager().RandomHax(2);
    ASSERT_NE(offer, nullptr);
    EXPECT_EQ(offer->haxid(), 7);
    EXPECT_FALSE(offer->iscanrandom());
    EXPECT_EQ(Offers(), (Ints{1, 7, 3}));
    EXPECT_EQ(Offered(), (Ints{1, 2, 3, 7}));

    EXPECT_EQ(Manager().RandomHax(7), nullptr);   // re-rolled already
    EXPECT_EQ(Manager().RandomHax(99), nullptr);  // no such offer
    Draws({}, {0});
    Manager().UpdateHax();
    EXPECT_EQ(Offers(), (Ints{1, 7, 3, 4}));
    // Nothing left to draw: the offer stays as it is, and may be re-rolled still.
    EXPECT_EQ(Manager().RandomHax(4), nullptr);
    EXPECT_EQ(Offers(), (Ints{1, 7, 3, 4}));
    EXPECT_TRUE(RoleRecord().haxchooselist(3).iscanrandom());
}

// The morning report offers blessings after the nights that bring days 10 and 40, and after a
// confinement from day 40 on with at most one blessing in force; only in the normal and hard modes.
TEST_F(SpecialEventTest, BlessingsAreOfferedOnTheirDays) {
    struct Case {
        GameModelType mode;
        int32_t day;
        bool afterNight;
        int32_t blessings;
        bool offered;
    };
    const Case cases[] = {
        {GameModelType::普通模式, 10, true, 0, true},   {GameModelType::困难模式, 40, true, 1, true},
        {GameModelType::普通模式, 11, true, 0, false},  {GameModelType::普通模式, 43, true, 0, false},
        {GameModelType::无尽模式, 10, true, 0, false},  {GameModelType::快速模式, 40, true, 0, false},
        {GameModelType::普通模式, 43, false, 1, true},  {GameModelType::普通模式, 43, false, 2, false},
        {GameModelType::困难模式, 39, false, 0, false}, {GameModelType::普通模式, 10, false, 0, false},
    };
    for (const Case& c : cases) {
        SetMode(c.mode);
        World().set_day(c.day);
        RoleRecord().clear_haxstatuslist();
        for (int32_t i = 0; i < c.blessings; ++i) RoleRecord().add_haxstatuslist()->set_haxid(i + 1);
        EXPECT_EQ(Manager().IsHaxOfferDay(c.afterNight), c.offered) << c.day << " " << c.afterNight;
    }
}

// Favour f is admitted by a range low,high when f <= high and f > low; a range from 0 admits 0.
TEST_F(SpecialEventTest, ACharactersWorkEventIsDrawnForItsFavour) {
    struct Case {
        NPCType npc;
        int32_t like;
        int32_t event;  // 0: none, and the character offers no work this week
    };
    const Case cases[] = {{NPCType::Gangs, 0, 1001},  {NPCType::Gangs, 20, 1001}, {NPCType::Gangs, 21, 1002},
                          {NPCType::Gangs, 40, 1002}, {NPCType::Gangs, 41, 0},    {NPCType::Thief, 50, 0}};
    for (const Case& c : cases) {
        SetLike(c.npc, c.like);
        Npc(c.npc).SetIsHaveWorkingEvt(1);
        Npc(c.npc).SetWorkingEvtId(0);
        Manager().GetWorkingEvt(c.npc);
        EXPECT_EQ(Npc(c.npc).WorkingEvtId(), c.event) << c.like;
        EXPECT_EQ(Npc(c.npc).IsHaveWorkingEvt(), c.event ? 1 : 0) << c.like;
    }
}

// Monday's job: every flag back to 0, then two characters drawn (gang boss, guard, warden,
// thief, gambler) get this week's event.
TEST_F(SpecialEventTest, MondayGivesTwoCharactersTheWeeksWorkEvent) {
    for (const NPCType type : {NPCType::Boss, NPCType::Thief}) Npc(type).SetIsHaveWorkingEvt(2);
    World().set_date(7);
    GameRandom::SetSeed(7);
    Model().DateUpdate(1);
    const Ints flags = Flags();
    EXPECT_EQ(std::count(flags.begin(), flags.end(), 2), 0);
    EXPECT_GE(std::count(flags.begin(), flags.end(), 1), 1);

    // Each pick draws the character, then its event.
    Draws({}, {4, 0, 0, 0});  // the gambler, then the gang boss
    Manager().WorkingEventInitial();
    EXPECT_EQ(Flags(), (Ints{1, 0, 0, 1, 0}));
    EXPECT_EQ(Npc(NPCType::Gambler).WorkingEvtId(), 4001);
    EXPECT_EQ(Npc(NPCType::Gangs).WorkingEvtId(), 1001);

    Draws({}, {3, 0, 0});  // the thief, who has no event, then the gang boss: one offer only
    Manager().WorkingEventInitial();
    EXPECT_EQ(Flags(), (Ints{1, 0, 0, 0, 0}));
}

TEST_F(SpecialEventTest, TheReleasedGamblerNeverHoldsAWorkEvent) {
    Npc(NPCType::Gambler).SetCurrentStatus(6);
    for (uint32_t seed = 1; seed <= 40; ++seed) {
        GameRandom::SetSeed(seed);
        Manager().WorkingEventInitial();
        EXPECT_EQ(Npc(NPCType::Gambler).IsHaveWorkingEvt(), 0);
    }
}

TEST_F(SpecialEventTest, TodaysOffersLapseAtNight) {
    const Ints before = {2, 1, 0, 2, 0};
    const NPCType types[] = {NPCType::Gangs, NPCType::Business, NPCType::Boss, NPCType::Gambler, NPCType::Thief};
    for (size_t i = 0; i < before.size(); ++i) Npc(types[i]).SetIsHaveWorkingEvt(before[i]);
    Manager().ClearTodayWorkingEvt();
    EXPECT_EQ(Flags(), (Ints{0, 1, 0, 0, 0}));
}

// A re-roll draws another row of the class; a class of one row shows that row again.
TEST_F(SpecialEventTest, TheScreensOpenWithTheirRows) {
    Manager().OpenWorkingEvt(1002);
    Manager().OpenWorkingEvt(9999);  // no row: nothing opens
    EXPECT_EQ(Opened<WorkingEventSetting>("WorkingEventPanel"), Ints{1002});

    Manager().GetSpecialEvt(1);
    Draws({}, {1, 0});  // the rows 2 and 3, then the week's only row
    Manager().RandomSpecialEvtByType(*DataManager::ReturnSettingByid<SpecialEventSetting>(1));
    Manager().RandomSpecialEvtByType(*DataManager::ReturnSettingByid<SpecialEventSetting>(4));
    Manager().GetSpecialEvtByType(SpecialEvtType::周挑战);
    Manager().GetSpecialEvtByType(SpecialEvtType::月挑战);  // no row of the class
    EXPECT_EQ(Opened<SpecialEventSetting>("SpecialEvtPanel"), (Ints{1, 3, 4, 4}));
}

}  // namespace
