#include "tests/model/WorldFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

constexpr std::array<NPCType, 5> kCharacters = {NPCType::Gangs, NPCType::Business, NPCType::Boss, NPCType::Gambler,
                                                NPCType::Thief};

class WorldPresenceTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Install();
    }

    // Rolls the day with the given first draws, then draws of 0.5 (and indices of 0).
    void Roll(int32_t day, int32_t date, std::deque<float> first = {}) {
        World().set_day(day);
        World().set_date(date);
        first.insert(first.end(), 60, 0.5f);
        Script(std::move(first), std::deque<int32_t>(10, 0));
        Model().NpcStautsRecovery();
    }

    static std::array<bool, 5> Present() {
        std::array<bool, 5> present{};
        for (size_t i = 0; i < kCharacters.size(); ++i) present[i] = Npc(kCharacters[i]).IsAvailable();
        return present;
    }
};

// Once every character has come for the first time: the gang boss every day but Saturday, the
// guard every day, the warden on Mondays, the gambler on any day but Monday (on a draw above 0.3),
// the thief on Saturdays.
TEST_F(WorldPresenceTest, EachCharacterComesOnItsWeekdays) {
    using P = std::array<bool, 5>;  // gang boss, guard, warden, gambler, thief
    const std::array<P, 7> byWeekday = {P{true, true, true, false, false}, P{true, true, false, true, false},
                                        P{true, true, false, true, false}, P{true, true, false, true, false},
                                        P{true, true, false, true, false}, P{false, true, false, true, true},
                                        P{true, true, false, true, false}};
    for (int32_t date = 1; date <= 7; ++date) {
        SCOPED_TRACE(date);
        Npc(NPCType::Gangs).SetCurrentStatus(1);
        Npc(NPCType::Thief).SetCurrentStatus(1);
        Npc(NPCType::Gangs).SetExtraCount("");
        Npc(NPCType::Thief).SetExtraCount("");
        Roll(20, date);
        EXPECT_EQ(Present(), byWeekday[static_cast<size_t>(date - 1)]);
        EXPECT_EQ(Npc(NPCType::Gangs).CurrentStatus(), 0) << "the day's SSR card is for sale again";
        EXPECT_EQ(Npc(NPCType::Thief).CurrentStatus(), 0) << "the day's box is for sale again";
        EXPECT_EQ(Npc(NPCType::Gangs).ExtraCount().empty(), !Present()[0]) << "an offer only when he comes";
        EXPECT_EQ(Npc(NPCType::Thief).ExtraCount().empty(), !Present()[4]);
    }
}

// Before its first day a character stays away (the guard excepted).
TEST_F(WorldPresenceTest, NobodyComesBeforeTheirFirstDay) {
    struct Case {
        NPCType npc;
        int32_t day, date;
        bool present;
    };
    const Case cases[] = {
        {NPCType::Gangs, 2, 7, false},   {NPCType::Gangs, 3, 7, true},  {NPCType::Business, 0, 6, true},
        {NPCType::Boss, 6, 1, false},    {NPCType::Boss, 7, 1, true},   {NPCType::Gambler, 4, 2, false},
        {NPCType::Gambler, 5, 2, true},  {NPCType::Thief, 3, 6, false}, {NPCType::Thief, 4, 6, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << EnumName(c.npc) << " day " << c.day);
        Roll(c.day, c.date);
        EXPECT_EQ(Npc(c.npc).IsAvailable(), c.present);
    }
}

// On a Sunday of day 20 the draws are: the gambler's, then one per passer in order.
TEST_F(WorldPresenceTest, TheGamblerAndThePassersComeOnTheirDraws) {
    const float aboveGambler = std::nextafter(0.3f, 1.f);
    Roll(20, 7, {0.3f, 0.1f, 0.7f, std::nextafter(0.7f, 1.f), 0.f});
    EXPECT_FALSE(Npc(NPCType::Gambler).IsAvailable());
    auto passers = Model().passerDic();
    EXPECT_FALSE((*passers.Find(PasserType::Dorvane))->isavailable()) << "the first passer needs a draw below 0.1";
    EXPECT_TRUE((*passers.Find(PasserType::AfterBoss1))->isavailable());
    EXPECT_FALSE((*passers.Find(PasserType::AfterBoss2))->isavailable());
    EXPECT_TRUE((*passers.Find(PasserType::BeforeBoss1))->isavailable());
    EXPECT_TRUE((*passers.Find(PasserType::AfterTiesi4))->isavailable());

    Roll(20, 7, {aboveGambler, std::nextafter(0.1f, 0.f)});
    EXPECT_TRUE(Npc(NPCType::Gambler).IsAvailable());
    EXPECT_TRUE((*Model().passerDic().Find(PasserType::Dorvane))->isavailable());
}

// A character chosen for this week's work event offers it on a day it comes: the gang boss and
// the guard on Sundays or on a draw of at most 0.5, the others always.
TEST_F(WorldPresenceTest, AWorkEventIsOfferedOnADayOfPresence) {
    struct Case {
        NPCType npc;
        int32_t date;
        std::deque<float> draws;
        int32_t flag;
    };
    const float aboveHalf = std::nextafter(0.5f, 1.f);
    const Case cases[] = {
        {NPCType::Gangs, 7, {}, 2},           {NPCType::Gangs, 2, {0.5f}, 2},    {NPCType::Gangs, 2, {aboveHalf}, 1},
        {NPCType::Gangs, 6, {}, 1},           {NPCType::Business, 2, {0.5f}, 2}, {NPCType::Business, 3, {aboveHalf}, 1},
        {NPCType::Boss, 1, {}, 2},            {NPCType::Boss, 2, {}, 1},         {NPCType::Thief, 6, {}, 2},
        {NPCType::Gambler, 4, {}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << EnumName(c.npc) << " weekday " << c.date);
        for (NPCType npc : kCharacters) Npc(npc).SetIsHaveWorkingEvt(npc == c.npc ? 1 : 0);
        Roll(20, c.date, c.draws);
        EXPECT_EQ(Npc(c.npc).IsHaveWorkingEvt(), c.flag);
    }
}

}  // namespace
