#pragma once
#include "game/data/GameRandom.h"
#include "game/framework/PanelManager.h"
#include "tests/data/ScriptedRandom.h"
#include "tests/model/ModelFixture.h"

#include <any>
#include <deque>
#include <memory>

// The role over small rule tables. Each need is judged against lines of its own (base/desire):
// food 30/80, water 20/70, sanity 40/90, body warmth 10/60; role values 901 = -5, 904 = 0,
// 906 = 0.1, 910 = 1.5, 913 = 2.7.
// Statuses (all given for ever unless said):
//   10001 饥饿 food low, 904 -3, pushes out 10004      10002 营养不良 food low 3 nights, 906 +0.05
//   10004 饱腹 food high, 904 +2, pushes out 10001|10002
//   10015 感染 repeatable, 906 +0.05, 3 nights         10018 发烧 901 -1, pushes out 10015
//   10020 劳累 901 -3, 2 nights                        10022 失眠 904 -2, 2 nights
// Items (card class number in brackets): 101 SSR type 1 [1], 102 A type 2 [4], 103 R type 3 [3],
// 104 SR type 2 [2], 105 A type 4 [4] (food -100, money +50, status 10015), 114 B type 6 [5],
// 115 B type 6 [5]. Achievement 1008 has the tiers 1|5 and an entry in the player record.
class RoleFixture : public ModelFixture {
protected:
    void SetUp() override {
        ModelFixture::SetUp();
        WriteTable("RoleHiddenValueSetting", R"([
            {"id":"901","hiddenValue":"-5"},{"id":"904","hiddenValue":"0"},{"id":"906","hiddenValue":"0.1"},
            {"id":"910","hiddenValue":"1.5"},{"id":"913","hiddenValue":"2.7"},
            {"id":"915","hiddenValue":"80"},{"id":"916","hiddenValue":"30"},{"id":"917","hiddenValue":"70"},
            {"id":"918","hiddenValue":"20"},{"id":"919","hiddenValue":"90"},{"id":"920","hiddenValue":"40"},
            {"id":"921","hiddenValue":"60"},{"id":"922","hiddenValue":"10"}])");
        WriteTable("RoleStatusSetting", R"([
            {"id":"10001","statusName":"饥饿","classi":"0","condition1":"0","condition2":"","influence":"0:904:0:-3",
             "conflictId":"10004","isRepeat":"0","isAvailable":"1","continueTime":"-1"},
            {"id":"10002","statusName":"营养不良","classi":"0","condition1":"0","condition2":"3","influence":"0:906:0:+0.05",
             "conflictId":"","isRepeat":"0","isAvailable":"1","continueTime":"-1"},
            {"id":"10004","statusName":"饱腹","classi":"0","condition1":"2","condition2":"","influence":"0:904:0:+2",
             "conflictId":"10001|10002","isRepeat":"0","isAvailable":"1","continueTime":"-1"},
            {"id":"10015","statusName":"感染","classi":"4","influence":"0:906:0:+0.05","isRepeat":"1","isAvailable":"0",
             "continueTime":"3"},
            {"id":"10018","statusName":"发烧","classi":"4","influence":"0:901:0:-1","conflictId":"10015","isRepeat":"0",
             "isAvailable":"1","continueTime":"-1"},
            {"id":"10020","statusName":"劳累","classi":"8","influence":"0:901:0:-3","isRepeat":"0","isAvailable":"1",
             "continueTime":"2"},
            {"id":"10022","statusName":"失眠","classi":"8","influence":"0:904:0:-2","isRepeat":"0","isAvailable":"1",
             "continueTime":"2"}])");
        WriteTable("WorldHiddenValueSetting", R"([{"id":"701","hiddenValue":"-1"}])");
        WriteTable("ItemSetting", R"([
            {"id":"101","itemType":"1","classis":"SSR","classisId":"1","worth":"100"},
            {"id":"102","itemType":"2","classis":"A","classisId":"4","worth":"10","effect":"1:+10|2:-5"},
            {"id":"103","itemType":"3","classis":"R","classisId":"3","worth":"25","effect":"2:+20"},
            {"id":"104","itemType":"2","classis":"SR","classisId":"2","worth":"50"},
            {"id":"105","itemType":"4","classis":"A","classisId":"4","worth":"5","effect":"1:-100|-1:+50|4:10015/1"},
            {"id":"114","itemType":"6","classis":"B","classisId":"5","worth":"10"},
            {"id":"115","itemType":"6","classis":"B","classisId":"5","worth":"10"}])");
        WriteTable("AchieveSetting", R"([{"id":"1008","count":"1|5"}])");
        ASSERT_TRUE(Data().InitialData());
        ProtoBuf::AchieveData& achievement = *Data().saveData()->mutable_playermodel()->add_achievelist();
        achievement.set_settingid(1008);
        PanelManager::Instance().RecordOpenRequests(true);
    }
    void TearDown() override {
        PanelManager::Instance().RecordOpenRequests(false);
        GameRandom::SetSeed(1);
        ModelFixture::TearDown();
    }

    static RoleProxy& Proxy() { return *DataManager::RoleProxy; }

    // Needs the role starts a test with.
    void SetNeeds(float food, float water, float san, float temperature) {
        ProtoBuf::RoleData& role = RoleRecord();
        role.mutable_food()->set_value(food);
        role.mutable_water()->set_value(water);
        role.mutable_san()->set_value(san);
        role.mutable_temperature()->set_value(temperature);
    }

    // The held statuses' ids, oldest first.
    std::vector<int32_t> Held() {
        std::vector<int32_t> ids;
        for (const ProtoBuf::StatusData& status : RoleRecord().roletempstatuslist()) ids.push_back(status.id());
        return ids;
    }

    static void Script(std::deque<int32_t> indices) {
        GameRandom::SetSource(std::make_unique<ScriptedRandom>(std::deque<float>{}, std::move(indices)));
    }

    // The game-over screens asked for, by type, with the argument that adds the death to the stats.
    static std::vector<GameOverType> GameOvers() {
        std::vector<GameOverType> types;
        for (const PanelManager::OpenRequest& request : PanelManager::Instance().OpenRequests()) {
            if (request.name != "GameOverPanel") continue;
            EXPECT_EQ(request.args.size(), 2u);
            if (request.args.size() != 2) continue;
            EXPECT_TRUE(std::any_cast<bool>(request.args[1]));
            types.push_back(std::any_cast<GameOverType>(request.args[0]));
        }
        return types;
    }

    // Forgets an ended run, as the next run's start does.
    void NextRun() {
        Data().ClearRunEnded();
        PanelManager::Instance().RecordOpenRequests(true);
    }
};
