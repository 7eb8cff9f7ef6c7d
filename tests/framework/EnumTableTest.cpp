/*
 * Checks the name and number tables behind the game's enums through EnumFromName, EnumName and
 * EnumEntries. The numbers are written out as literals, so a member whose value moves is noticed
 * here.
 */
#include "game/framework/EnumTable.h"

#include <gtest/gtest.h>

#include "game/framework/AchieveType.h"
#include "game/framework/AudioClipName.h"
#include "game/framework/GameModelType.h"
#include "game/framework/GameOverType.h"
#include "game/framework/ItemUseEffectType.h"
#include "game/framework/NPCType.h"
#include "game/framework/PoolType.h"

TEST(EnumTable, PoolTypeByScreenClassName) {
    EXPECT_EQ(EnumFromName<PoolType>("NoticeSingleView"), PoolType::NoticeSingleView);
    EXPECT_EQ(static_cast<int32_t>(PoolType::NoticeSingleView), 54);
    EXPECT_EQ(static_cast<int32_t>(PoolType::MouseSingleView), 80);
    EXPECT_EQ(EnumFromName<PoolType>("EventHappenPanel"), PoolType::EventHappenPanel);
    EXPECT_EQ(static_cast<int32_t>(PoolType::EventHappenPanel), 33);
    // An unknown name gives an empty optional, so a caller has to test the result before using it.
    EXPECT_EQ(EnumFromName<PoolType>("NoSuchPanel"), std::nullopt);
    EXPECT_EQ(EnumEntries<PoolType>().size(), 84u);  // 0 to 84 without 32
}

TEST(EnumTable, NamesRoundTripIncludingChineseMembers) {
    EXPECT_EQ(EnumName(AudioClipName::Home), "Home");
    EXPECT_EQ(EnumFromName<AudioClipName>("PanelShowUp"), AudioClipName::PanelShowUp);
    EXPECT_EQ(EnumName(GameModelType::无尽模式), "无尽模式");
    EXPECT_EQ(EnumFromName<AchieveType>("这TM是彩蛋"), AchieveType::这TM是彩蛋);
    EXPECT_EQ(static_cast<int32_t>(AchieveType::结局8), 1062);
    // A value that is no member is written as its number.
    EXPECT_EQ(EnumName(static_cast<GameOverType>(50)), "50");
}

TEST(EnumTable, NegativeAndSparseValues) {
    // Some enums have a member at -1, so a value cannot serve directly as an array index.
    EXPECT_EQ(static_cast<int32_t>(NPCType::Role), -1);
    EXPECT_EQ(static_cast<int32_t>(ItemUseEffectType::MNY), -1);
    EXPECT_EQ(static_cast<int32_t>(GameOverType::ForcedDie), 0);
    // The members reach from 0 to at least 101 with gaps between them; 50 is one such gap, which
    // is why the test above can use it as a value without a name.
    EXPECT_EQ(static_cast<int32_t>(GameOverType::Ersi), 101);
}
