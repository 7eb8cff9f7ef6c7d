// The little mouse's reward ladder over a role record: the ladder values' grammar, the unlocking
// check after a draw, the old track's climb to its end, and the merge of a take-everything.
#include "game/model/MouseLadder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/framework/SettingConstant.h"
#include "proto/SaveData.pb.h"

namespace {

// Both ladder tables are static, so TearDown empties them; otherwise the rungs one test set would
// still be there for the next.
class MouseLadderTest : public ::testing::Test {
protected:
    void TearDown() override {
        SettingConstant::DrawCardCountDic.Clear();
        SettingConstant::NewMousePanelDic.Clear();
    }
    // A run's grade records for grades 0 .. count-1, none reached.
    static ProtoBuf::RoleData GradedRole(int count) {
        // No draw total is set and no grade is current, so both stay at the proto default 0 until
        // a test sets them.
        ProtoBuf::RoleData role;
        for (int grade = 0; grade < count; ++grade) {
            ProtoBuf::MouseRewardInfoData& record = *role.add_curmousepanelinfolist();
            record.set_gradeid(grade);
            record.set_normalgiftstatus(MouseLadder::NotReached);
            record.set_adgiftstatus(MouseLadder::NotReached);
        }
        return role;
    }
    static std::vector<int32_t> NormalStates(const ProtoBuf::RoleData& role) {
        std::vector<int32_t> states;
        for (const ProtoBuf::MouseRewardInfoData& record : role.curmousepanelinfolist()) states.push_back(record.normalgiftstatus());
        return states;
    }
};

}  // namespace

TEST_F(MouseLadderTest, ValuesGiveTheirNeededTotalAndGiftsAndMalformedGiftsAreLeftOut) {
    // A value is the needed total, a colon, then gifts split by "|", each a letter, "&" and a
    // count. In "40:R|B&3" the R has no count and is dropped while B&3 stays; in "x:B&1" the
    // unreadable total becomes 0 but the gift is still read.
    struct Case {
        const char* value;
        int32_t needed;
        std::vector<std::pair<std::string, int32_t>> gifts;
    } cases[] = {
        {"30:SR&2", 30, {{"SR", 2}}},
        {"20:Fate&5|SSR&1", 20, {{"Fate", 5}, {"SSR", 1}}},
        {"-1", -1, {}},
        {"15", 15, {}},
        {"40:R|B&3", 40, {{"B", 3}}},
        {"x:B&1", 0, {{"B", 1}}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MouseLadder::Needed(c.value), c.needed) << c.value;
        std::vector<std::pair<std::string, int32_t>> gifts;
        for (const MouseLadder::Gift& gift : MouseLadder::Gifts(c.value)) gifts.emplace_back(gift.letter, gift.count);
        EXPECT_EQ(gifts, c.gifts) << c.value;
    }
    // An unknown letter such as "Gold" gives item 0 rather than an error.
    EXPECT_EQ(MouseLadder::GiftItem("B"), 114);
    EXPECT_EQ(MouseLadder::GiftItem("SSR"), 101);
    EXPECT_EQ(MouseLadder::GiftItem("Fate"), MouseLadder::FateItem);
    EXPECT_EQ(MouseLadder::GiftItem("Gold"), 0);
    // Fate has its own effect word and carries only the count; other items carry id and count.
    EXPECT_EQ(MouseLadder::GiftEffect(MouseLadder::FateItem, 5), "getFate:5");
    EXPECT_EQ(MouseLadder::GiftEffect(104, 2), "getItem:104&2");
}

TEST_F(MouseLadderTest, OneCheckAfterFiftyCardsReadiesEveryGradeUpToFiftyAndKeepsTakenGifts) {
    // Key 4 holds "-1", the end of the ladder, and has no grade record: GradedRole(4) makes grades
    // 0 to 3 only.
    SettingConstant::NewMousePanelDic = {{0, "10:B&1|R&1"}, {1, "30:B&1|R&1"}, {2, "50:B&1|R&1"}, {3, "80:B&1|R&1"}, {4, "-1"}};
    ProtoBuf::RoleData role = GradedRole(4);
    role.mutable_curmousepanelinfolist(0)->set_normalgiftstatus(MouseLadder::Taken);
    role.set_totaldrawcardtime(50);
    MouseLadder::CheckRewardStatus(role);
    // The states read 1 taken, 0 reached, -1 not reached. A total equal to the need is enough, so
    // 50 draws ready the grade that needs 50, and grade 0 is not set back from taken to reached.
    EXPECT_EQ(NormalStates(role), (std::vector<int32_t>{1, 0, 0, -1}));
    EXPECT_EQ(role.curmousepanelinfolist(2).adgiftstatus(), MouseLadder::Reached);
    EXPECT_EQ(role.curmousepanelstatus(), 3) << "the first grade not reached";

    role.set_totaldrawcardtime(80);
    MouseLadder::CheckRewardStatus(role);
    EXPECT_EQ(NormalStates(role), (std::vector<int32_t>{1, 0, 0, 0}));
    EXPECT_EQ(role.curmousepanelstatus(), 5) << "one past the end key";
    const MouseLadder::Progress top = MouseLadder::NewProgress(role);
    EXPECT_EQ(top.text, "等级已至最大值");
    EXPECT_EQ(top.grade, "5");
    EXPECT_FLOAT_EQ(top.fill, 1.f);

    ProtoBuf::RoleData oldTrack;  // a run without grade records is left alone
    oldTrack.set_totaldrawcardtime(80);
    MouseLadder::CheckRewardStatus(oldTrack);
    EXPECT_EQ(oldTrack.curmousepanelstatus(), 0);
}

TEST_F(MouseLadderTest, TheOldTrackClimbsOneRungPerCollectionAndStopsAtItsEnd) {
    // The role has no draws, yet both rungs pay: CollectOld does not compare the total with the
    // rung's need. Its second argument multiplies the gift, so 5 B cards times 3 give "114&15",
    // and each call moves the status on by one.
    SettingConstant::DrawCardCountDic = {{0, "20:B&5"}, {1, "50:Fate&3"}, {2, "-1"}};
    ProtoBuf::RoleData role;
    EXPECT_EQ(MouseLadder::CollectOld(role, 3), "getItem:114&15");
    EXPECT_EQ(MouseLadder::CollectOld(role, 1), "getFate:3");
    EXPECT_EQ(role.curmousepanelstatus(), 2);
    EXPECT_EQ(MouseLadder::CollectOld(role, 1), "") << "the end pays nothing";
    EXPECT_EQ(role.curmousepanelstatus(), 2) << "and stays the end";
}

TEST_F(MouseLadderTest, TheMergeSumsFateAndEachCardInTheOrderTheyFirstCome) {
    // Entries are id:count, where id -1 stands for fate. In the second case 106 stays ahead of 103
    // because it came first, 103 adds up to 1 + 2 = 3, and fate adds up to 1 + 2 = 3 outside the
    // card text.
    const std::pair<const char*, MouseLadder::Haul> cases[] = {
        {"103:1|103:2|103:3", {"103&6", 0}},
        {"106:1|103:1|-1:1|103:2|-1:2", {"106&1/103&3", 3}},
        {"-1:5", {"", 5}},
    };
    for (const auto& [entries, haul] : cases) {
        const MouseLadder::Haul merged = MouseLadder::AnalaysInfo(entries);
        EXPECT_EQ(merged.cards, haul.cards) << entries;
        EXPECT_EQ(merged.fate, haul.fate) << entries;
    }
}
