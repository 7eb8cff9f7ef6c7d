/*
 * Checks how influence entries change the hidden values and the items, and how they are taken
 * back. Installing a save builds both from the tables; AddInfluence and ReduceInfluence then work
 * on that one shared state, and ClearDicInfo puts it back to what the tables say. An entry is text
 * with fields parted by colons, and several entries are joined by bars. Entries that cannot be
 * applied are logged and leave the values usable, so the tests count log lines as well as reading
 * values.
 */
#include "engine/core/Log.h"
#include "tests/model/ModelFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

class DymanicProxyTest : public ModelFixture {
protected:
    // Install comes after the base SetUp, since it builds the values from the tables prepared by
    // then.
    void SetUp() override {
        ModelFixture::SetUp();
        Install();
    }
};

TEST_F(DymanicProxyTest, InstallingASaveBuildsTheValuesAndItemsFromTheTables) {
    // Compares addresses: the rules have to work on the live save itself, not on a copy.
    EXPECT_EQ(Rules().saveData, Data().saveData());
    EXPECT_EQ(Role(RoleHiddenValue::FoodDValue), -5.f);
    EXPECT_FLOAT_EQ(Role(RoleHiddenValue::FeverRate), 0.1f);
    EXPECT_EQ(Rules().WorldHiddenDic.at(WorldHiddenValue::WorldTempDvalue), -1.f);
    // The comparison is by position, so itemDic also has to be walked in ascending order of id.
    std::vector<int32_t> ids;
    for (const auto& [id, item] : Rules().itemDic) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<int32_t>{101, 102, 103, 114}));
    EXPECT_EQ(Item(102).config, DataManager::ReturnSettingByid<ItemSetting>(102));
}

// One entry applied `count` times, then reversed once: the value it changes after each step.
// Role 901 starts at -5, 906 at 0.1, world 701 at -1; items start with zero deltas.
TEST_F(DymanicProxyTest, InfluenceEntriesApplyAndReverse) {
    using Read = std::function<float()>;
    // Each reader looks its value up when it is called, because clearing replaces the items and a
    // pointer taken earlier would no longer belong to the current ones.
    const Read food = [] { return Role(RoleHiddenValue::FoodDValue); };
    const Read fever = [] { return Role(RoleHiddenValue::FeverRate); };
    const Read worldTemp = [] { return Rules().WorldHiddenDic.at(WorldHiddenValue::WorldTempDvalue); };
    auto field = [](int32_t id, float ItemProxy::*member) -> Read { return [=] { return Item(id).*member; }; };
    // -999 marks an item without effect 1, a number no case expects.
    auto foodEffect = [](int32_t id) -> Read {
        return [=] { return static_cast<float>(Item(id).effectDic.Find(1) ? Item(id).effectDic.Find(1)->value : -999); };
    };
    struct Case {
        const char* influence;
        int32_t count;
        bool weather;
        Read read;
        float applied, reversed;
        int logLines;  // over applying and reversing
    };
    // The first field picks the target: 0 a role value, 1 an item, 2 a world value. For items the
    // id may be -1 for all of them or an item type, and the third field picks the property: 1 draw
    // weight, 2 worth, 3 effect, 4 extra effect. In the first case -5 takes -2 three times to
    // reach -11, and the single reversal gives back 2, to -9.
    const Case cases[] = {
        {"0:901:0:-2", 3, false, food, -11.f, -9.f, 0},
        {"0:906:0:*2", 1, false, fever, 0.2f, 0.1f, 0},
        {"0:906:0:/2", 2, false, fever, 0.025f, 0.05f, 0},
        {"0:906:0:0.7", 4, false, fever, 0.1f, 0.1f, 0},  // no operator: nothing changes
        {"0:901:0:-5-", 2, false, food, -15.f, -10.f, 0},  // the operator is trimmed from both ends
        {"0:901:0:+-1", 1, false, food, -5.f, -5.f, 2},    // '-' leaves "+-1", no number: malformed
        {"2:701:9:+3", 2, false, worldTemp, 5.f, 2.f, 0},  // the property of a hidden value is not read
        {"0:901:0:/0", 1, false, food, -5.f, -5.f, 2},     // unchanged, and not reversed
        {"0:901:0:*0", 1, false, food, 0.f, 0.f, 1},       // not reversed: no division by 0
        {"3:901:0:+5", 1, false, food, -5.f, -5.f, 0},     // a status entry is skipped
        {"1:-1:2:+5", 1, false, field(103, &ItemProxy::influWorth), 5.f, 0.f, 0},
        {"1:-1:2:+5", 2, true, field(101, &ItemProxy::weatherInfluWorth), 10.f, 5.f, 0},
        {"1:-1:2:+5", 1, true, field(101, &ItemProxy::influWorth), 0.f, 0.f, 0},
        {"1:3:2:-5", 1, false, field(103, &ItemProxy::influWorth), -5.f, 0.f, 0},
        {"1:3:2:-5", 1, false, field(102, &ItemProxy::influWorth), 0.f, 0.f, 0},  // another item type
        {"1:102:1:*2", 1, false, field(102, &ItemProxy::drawProba), 0.f, 0.f, 0},  // scales the delta only
        {"1:102:1:+0.5", 2, false, field(102, &ItemProxy::drawProba), 1.f, 0.5f, 0},
        {"1:102:3:1:+5", 1, false, foodEffect(102), 15.f, 10.f, 0},
        {"1:102:3:1:*2", 1, false, foodEffect(102), 20.f, 10.f, 0},
        {"1:102:4:1:+5", 2, false, foodEffect(102), 20.f, 20.f, 0},  // an extra effect is never reversed
        {"1:999:2:+5", 1, false, field(101, &ItemProxy::influWorth), 0.f, 0.f, 2},  // no such item
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.influence);
        // Reversing once does not undo a count above 1, so what is left has to be cleared before
        // the next case.
        Rules().ClearDicInfo();
        eng::Log::Capture log;
        Rules().AddInfluence(c.influence, c.count, c.weather);
        EXPECT_FLOAT_EQ(c.read(), c.applied);
        Rules().ReduceInfluence(c.influence, c.weather);
        EXPECT_FLOAT_EQ(c.read(), c.reversed);
        EXPECT_EQ(log.Count("\n"), c.logLines) << log.Text();
    }
    // The entry for item 999 must not have created it.
    EXPECT_FALSE(Rules().Item(999));
}

TEST_F(DymanicProxyTest, TheFirstEntryOnAKeyStoresItsValue) {
    const auto missing = static_cast<RoleHiddenValue>(999);
    // A key without a value takes the entry's number once, 5, whatever the count. The second call
    // finds the key and adds 5 twice, which gives 15.
    Rules().AddInfluence("0:999:0:+5", 3, false);
    EXPECT_EQ(Rules().ReturnRoleHiddenValueByType(missing), 5.f) << "the count does not matter";
    Rules().AddInfluence("0:999:0:+5", 2, false);
    EXPECT_EQ(Rules().ReturnRoleHiddenValueByType(missing), 15.f);

    eng::Log::Capture log;
    // Scaling has nothing to start from on a new key, so the key is stored as 0 and one line is
    // logged.
    Rules().AddInfluence("0:998:0:*2", 1, false);
    EXPECT_EQ(Rules().RoleHiddenDic.at(static_cast<RoleHiddenValue>(998)), 0.f) << "no number to store";
    EXPECT_EQ(log.Count("\n"), 1);
    Rules().ReduceInfluence("2:799:0:+1", false);
    EXPECT_FALSE(Rules().WorldHiddenDic.contains(static_cast<WorldHiddenValue>(799))) << "reversing creates nothing";
}

TEST_F(DymanicProxyTest, AMissingKeyReadsAsZeroWithOneLine) {
    eng::Log::Capture log;
    EXPECT_EQ(Rules().ReturnRoleHiddenValueByType(RoleHiddenValue::MaxDay), 0.f);
    EXPECT_EQ(log.Count("MaxDay"), 1);
}

TEST_F(DymanicProxyTest, ClearingPutsValuesAndItemsBackAndKeepsThePictures) {
    // Touches a role value, a world value, every item's worth and one effect; the last entry adds
    // a key the tables do not fill, which clearing has to remove and not merely reset.
    Rules().AddInfluence("0:901:0:+3|2:701:0:*4|1:-1:2:+7|1:102:3:1:+1|0:950:0:+1", 1, false);
    const auto pictures = Rules().HaxUIDic.size() + Rules().ScatteredDic.size() + Rules().MarketPanelUIDic.size();
    // Kept only to compare addresses once the items have been replaced.
    const ItemProxy* before = Rules().Item(102);

    Rules().ClearDicInfo();

    EXPECT_EQ(Role(RoleHiddenValue::FoodDValue), -5.f);
    EXPECT_EQ(Rules().WorldHiddenDic.at(WorldHiddenValue::WorldTempDvalue), -1.f);
    EXPECT_FALSE(Rules().RoleHiddenDic.contains(RoleHiddenValue::IsCanUseCard));
    EXPECT_NE(Rules().Item(102), before) << "fresh items";
    EXPECT_EQ(Item(102).influWorth, 0.f);
    EXPECT_EQ(Item(102).effectDic.Find(1)->value, 10);
    EXPECT_EQ(Rules().HaxUIDic.size() + Rules().ScatteredDic.size() + Rules().MarketPanelUIDic.size(), pictures);
    EXPECT_EQ(Rules().ScatteredDic.count("MoneyIcon"), 1u);
}

}  // namespace
