#include "engine/core/Log.h"
#include "game/framework/EventData.h"
#include "game/framework/PanelManager.h"
#include "tests/model/WorldFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

namespace {

class NpcProxyTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Install();
        PanelManager::Instance().RecordOpenRequests(true);
        EventCenter::AddListener(EventDef::WorldDataChange, EventCenter::Handler([this](const eng::Args&) { ++changes; }));
    }
    void TearDown() override {
        PanelManager::Instance().RecordOpenRequests(false);
        WorldFixture::TearDown();
    }

    static NpcProxy& Gangs() { return Npc(NPCType::Gangs); }
    static void SetLike(int32_t like) { Gangs().proto()->set_like(like); }

    int changes = 0;
};

// The favour stays within 0..100; the popup says which bound was met, or that it changed, and
// shows the requested change. A change of 0 within range only logs.
TEST_F(NpcProxyTest, AFavourChangeIsKeptInRangeAndShownInThePopup) {
    struct Case {
        int32_t like, change, after;
        std::optional<std::string> message;
    };
    const Case cases[] = {
        {95, 10, 100, "彪哥好感度已达最高值"}, {3, -5, 0, "彪哥好感度降至最低"}, {50, 7, 57, "彪哥好感度变化"},
        {100, 5, 100, "彪哥好感度已达最高值"}, {0, -1, 0, "彪哥好感度降至最低"},  {40, -40, 0, "彪哥好感度变化"},
        {50, 0, 50, std::nullopt},             {100, 0, 100, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.like << " + " << c.change);
        SetLike(c.like);
        PanelManager::Instance().RecordOpenRequests(true);
        eng::Log::Capture log;
        Gangs().ChangeLike(c.change);
        EXPECT_EQ(Gangs().Like(), c.after);
        const auto& requests = PanelManager::Instance().OpenRequests();
        if (!c.message) {
            EXPECT_TRUE(requests.empty());
            EXPECT_TRUE(log.Contains("彪哥好感变更" + std::to_string(c.after)));
            continue;
        }
        ASSERT_EQ(requests.size(), 1u);
        EXPECT_EQ(requests[0].name, "EventHappenPanel");
        const EventData popup = eng::Arg<EventData>(requests[0].args, 0, "test");
        EXPECT_EQ(popup.content, *c.message);
        ASSERT_TRUE(popup.effectDic.Find("like"));
        EXPECT_EQ(*popup.effectDic.Find("like"), std::to_string(c.change));
        EXPECT_FALSE(popup.callback);
    }
    EXPECT_EQ(changes, 0) << "the popup saves the favour, not the change";
    EXPECT_FALSE(std::filesystem::exists(SavePath()));
}

TEST_F(NpcProxyTest, AConfinementChangesTheFavourQuietly) {
    for (const auto& [like, change, after] : {std::tuple{95, 10, 100}, {3, -5, 0}, {30, -5, 25}}) {
        SetLike(like);
        Gangs().ConfinemtChangeLike(change);
        EXPECT_EQ(Gangs().Like(), after);
    }
    EXPECT_TRUE(PanelManager::Instance().OpenRequests().empty());
    EXPECT_EQ(changes, 0);
}

// The talk plot follows the favour level (favour / 20); a later row of a level replaces an
// earlier one; an only-once plot already played gives the level-0 talk.
TEST_F(NpcProxyTest, TheTalkFollowsTheFavourLevel) {
    struct Case {
        int32_t like;
        const char* plot;  // null: none
    };
    const Case cases[] = {{0, "21000"}, {19, "21000"}, {20, "21002"}, {39, "21002"}, {40, nullptr}, {100, "21005"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.like);
        SetLike(c.like);
        eng::Log::Capture log;
        const PlotSetting* plot = Gangs().GetTalk();
        EXPECT_TRUE(log.Contains("好感等级：" + std::to_string(c.like / 20)));
        if (!c.plot) {
            EXPECT_EQ(plot, nullptr);
            EXPECT_TRUE(log.Contains("没有好感等级2的对话剧情"));
        } else {
            ASSERT_NE(plot, nullptr);
            EXPECT_EQ(*plot->id, c.plot);
        }
    }
    World().add_existplotlist(21005);
    SetLike(100);
    ASSERT_NE(Gangs().GetTalk(), nullptr);
    EXPECT_EQ(*Gangs().GetTalk()->id, "21000");
    EXPECT_EQ(*Gangs().funcDic.at("普通结局")->id, "21100");
    EXPECT_EQ(*Gangs().guideDic.at("引导")->id, "21200");
    EXPECT_EQ(Npc(NPCType::Business).talkDic.size(), 1u) << "each character has only its own plots";
}

// The first line of the kind, in table order, whose favour condition is met.
TEST_F(NpcProxyTest, ALineIsTheFirstOfItsKindThatTheFavourAllows) {
    struct Case {
        int32_t like;
        NpcShotType type;
        const char* line;  // null: none
    };
    const Case cases[] = {
        {100, NpcShotType::Shot, "1"}, {60, NpcShotType::Shot, "1"},       {59, NpcShotType::Shot, "2"},
        {0, NpcShotType::Shot, "3"},   {40, NpcShotType::TradeStart, "4"}, {39, NpcShotType::TradeStart, nullptr},
        {100, NpcShotType::FunctionCancel, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.like << " " << EnumName(c.type));
        SetLike(c.like);
        const NpcShotSetting* line = Gangs().GetShot(c.type);
        EXPECT_EQ(line ? *line->id : "none", c.line ? c.line : "none");
    }
}

// The status and payload setters raise the world's change and save; the others only write.
TEST_F(NpcProxyTest, OnlyStatusAndPayloadChangesRaiseTheWorldsChange) {
    NpcProxy& thief = Npc(NPCType::Thief);
    thief.SetIsShowUp(true);
    thief.SetIsHaveWorkingEvt(1);
    thief.SetWorkingEvtId(3001);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(thief.IsAvailable());
    EXPECT_EQ(thief.IsHaveWorkingEvt(), 1);
    EXPECT_EQ(thief.WorkingEvtId(), 3001);
    thief.SetCurrentStatus(1);
    thief.SetExtraCount("101:0|104:1");
    EXPECT_EQ(changes, 2);
    EXPECT_EQ(thief.CurrentStatus(), 1);
    EXPECT_EQ(thief.ExtraCount(), "101:0|104:1");
    EXPECT_TRUE(std::filesystem::exists(SavePath()));
}

// A run start replaces the world record: the character objects read the new records, and while
// there is no record they read its defaults and their writes change nothing.
TEST_F(NpcProxyTest, ACharacterAlwaysReadsTheCurrentWorldsRecord) {
    SetLike(70);
    Gangs().SetExtraCount("102:10");
    *Data().saveData()->mutable_worldmodel() = ProtoBuf::WorldModel();  // the new run's world, no records yet
    EXPECT_EQ(Gangs().proto(), nullptr);
    EXPECT_EQ(Gangs().Like(), 0);
    EXPECT_EQ(Gangs().ExtraCount(), "");
    eng::Log::Capture log;
    changes = 0;
    Gangs().SetCurrentStatus(1);
    Gangs().ChangeLike(10);
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(PanelManager::Instance().OpenRequests().empty());
    EXPECT_TRUE(log.Contains("角色101没有存档记录，忽略CurrentStatus"));
    EXPECT_TRUE(Model().passerDic().empty());

    World().add_npclist()->set_id(101);
    World().add_passerlist()->set_type(3);
    Gangs().ConfinemtChangeLike(15);
    EXPECT_EQ(World().npclist(0).like(), 15);
    ASSERT_EQ(Model().passerDic().size(), 1u);
    EXPECT_EQ((*Model().passerDic().Find(PasserType::AfterBoss2))->type(), 3);

    Data().saveData()->clear_worldmodel();  // no world at all
    EXPECT_EQ(Gangs().Like(), 0);
    EXPECT_EQ(Npc(NPCType::Role).proto(), nullptr);
    EXPECT_TRUE(Model().passerDic().empty());
}

}  // namespace
