#pragma once
#include "game/data/GameRandom.h"
#include "game/framework/EventCenter.h"
#include "game/model/NpcProxy.h"
#include "game/model/WorldProxy.h"
#include "tests/data/DataFixture.h"
#include "tests/data/ScriptedRandom.h"

#include <deque>
#include <string>
#include <vector>

// A world model that records the weekly jobs it runs, in order. The paper still draws the
// weather and the switch still applies it.
class RecordingWorld : public WorldProxy {
public:
    using WorldProxy::WorldProxy;
    std::vector<std::string> jobs;

    void NewsInitial() override {
        jobs.push_back("NewsInitial");
        WorldProxy::NewsInitial();
    }
    void StockIntial() override { jobs.push_back("StockIntial"); }
    void OrderIntial(bool isAD) override { jobs.push_back(isAD ? "OrderIntial(true)" : "OrderIntial(false)"); }
    void WeatherUpdate() override {
        jobs.push_back("WeatherUpdate");
        WorldProxy::WeatherUpdate();
    }

protected:
    void WorkingEventInitial() override { jobs.push_back("WorkingEventInitial"); }
};

// Small tables for the world and its characters, installed through the data hub, with a world
// of five character records and fourteen passers. Characters (first day at the market): the role
// -1, the gang boss 101 (day 3), the guard 102 (1), the warden 103 (7), the gambler 104 (5), the
// thief 105 (4). Items (class, worth, theft weight): 101 SSR 300 1, 102 A 30 12, 103 R 54 8,
// 104 SR 90 4, 105 A 30 12, 114 B 1 14, 115 C 1 10. Weathers 0 to 3 change role value 905 by
// +2, -3, -6, -10 and the worth of coal (114) by 0, +1, +1, +1. World values 701 = -1, 702 = 8
// and bands 20, 15, 15, 100 with a window of 16.
class WorldFixture : public DataFixture {
protected:
    static constexpr const char* kItems = R"([
        {"id":"101","itemType":"1","classis":"SSR","worth":"300","thiefProba":"1"},
        {"id":"102","itemType":"2","classis":"A","worth":"30","thiefProba":"12"},
        {"id":"103","itemType":"2","classis":"R","worth":"54","thiefProba":"8"},
        {"id":"104","itemType":"2","classis":"SR","worth":"90","thiefProba":"4"},
        {"id":"105","itemType":"3","classis":"A","worth":"30","thiefProba":"12"},
        {"id":"114","itemType":"6","classis":"B","worth":"1","thiefProba":"14"},
        {"id":"115","itemType":"6","classis":"C","worth":"1","thiefProba":"10"}])";

    void SetUp() override {
        DataFixture::SetUp();
        GameRandom::SetSeed(1);
    }
    void TearDown() override {
        GameRandom::SetSeed(1);
        EventCenter::RemoveAllListener(EventDef::WorldDataChange);
        DataFixture::TearDown();
    }

    // Writes the tables (the items given, or the fixture's), installs a new save over them with
    // a recording world model, and fills the world's records.
    void Install(const char* items = kItems) {
        WriteTable("NpcCharacterSetting", R"([
            {"id":"-1","name":"我","showUpDay":"0"},{"id":"101","name":"彪哥","showUpDay":"3"},
            {"id":"102","name":"老周","showUpDay":"1"},{"id":"103","name":"典狱长","showUpDay":"7"},
            {"id":"104","name":"阿福","showUpDay":"5"},{"id":"105","name":"猴子","showUpDay":"4"}])");
        WriteTable("NpcShotSetting", R"([
            {"id":"1","npcType":"101","shotType":"0","condition":"60","content":"1:好兄弟"},
            {"id":"2","npcType":"101","shotType":"0","condition":"20","content":"0:来了"},
            {"id":"3","npcType":"101","shotType":"0","condition":"","content":"2:滚"},
            {"id":"4","npcType":"101","shotType":"1","condition":"40","content":"1:看货"},
            {"id":"5","npcType":"102","shotType":"0","condition":"","content":"0:站住"}])");
        WriteTable("PlotSetting", R"([
            {"id":"21000","npcType":"101","plotType":"0","condition":"0","content":"1:0:看什么"},
            {"id":"21001","npcType":"101","plotType":"0","condition":"1","content":"1:0:又是你"},
            {"id":"21002","npcType":"101","plotType":"0","condition":"1","content":"1:1:老弟"},
            {"id":"21005","npcType":"101","plotType":"0","condition":"5","isOnlyOnce":"1","content":"1:1:好兄弟"},
            {"id":"21100","npcType":"101","plotType":"1","condition":"普通结局","content":"1:1:走好"},
            {"id":"21200","npcType":"101","plotType":"2","condition":"引导","content":"1:0:新来的"},
            {"id":"22000","npcType":"102","plotType":"0","condition":"0","content":"1:0:站住"}])");
        WriteTable("WeatherSetting", R"([
            {"id":"0","weatherName":"晴天","influence":"0:905:0:+2"},
            {"id":"1","weatherName":"小雪","influence":"0:905:0:-3|1:114:2:+1"},
            {"id":"2","weatherName":"大雪","influence":"0:905:0:-6|1:114:2:+1"},
            {"id":"3","weatherName":"暴风雪","influence":"0:905:0:-10|1:114:2:+1"}])");
        WriteTable("ThiefProbaSetting", R"([
            {"id":"1","value":"500","proba":"1"},{"id":"2","value":"5","proba":"1"},
            {"id":"3","value":"20","proba":"1"},{"id":"4","value":"120","proba":"1"}])");
        WriteTable("RoleHiddenValueSetting", R"([{"id":"905","hiddenValue":"0"}])");
        WriteTable("WorldHiddenValueSetting", R"([
            {"id":"701","hiddenValue":"-1"},{"id":"702","hiddenValue":"8"},{"id":"703","hiddenValue":"20"},
            {"id":"704","hiddenValue":"15"},{"id":"705","hiddenValue":"15"},{"id":"706","hiddenValue":"100"},
            {"id":"707","hiddenValue":"16"}])");
        WriteTable("ItemSetting", items);
        ASSERT_TRUE(Data().InitialData());
        DataManager::WorldProxy = std::make_unique<RecordingWorld>(*Data().saveData());
        ProtoBuf::WorldModel& world = World();
        world.set_day(1);
        world.set_date(3);
        for (int32_t id = 101; id <= 105; ++id) world.add_npclist()->set_id(id);
        for (int32_t type = 1; type <= 14; ++type) world.add_passerlist()->set_type(type);
    }

    static RecordingWorld& Model() { return static_cast<RecordingWorld&>(*DataManager::WorldProxy); }
    static NpcProxy& Npc(NPCType type) { return *Model().GetNpc(type); }
    ProtoBuf::WorldModel& World() { return *Data().saveData()->mutable_worldmodel(); }
    static float& WorldValue(WorldHiddenValue key) { return DataManager::DymanicProxy->WorldHiddenDic[key]; }

    // The draws come from these lists, in order; running out fails the test.
    static void Script(std::deque<float> values, std::deque<int32_t> indices = {}) {
        GameRandom::SetSource(std::make_unique<ScriptedRandom>(std::move(values), std::move(indices)));
    }
};
