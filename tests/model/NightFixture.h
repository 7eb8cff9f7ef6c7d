#pragma once
#include "game/data/DataManager.h"
#include "game/data/GameRandom.h"
#include "game/framework/EventCenter.h"
#include "game/framework/PanelManager.h"
#include "game/model/DymanicProxy.h"
#include "game/model/NewDayInfo.h"
#include "game/model/RoleProxy.h"
#include "proto/SaveData.pb.h"
#include "tests/data/DataFixture.h"
#include "tests/data/ScriptedRandom.h"

#include <any>
#include <deque>
#include <memory>
#include <string>
#include <vector>

// A run in progress over small tables, for the night and the morning. Every need starts at 50,
// the role holds 100 money, the world is on day 10, a Wednesday, in the sun.
// Role values: costs 901 -5 (food), 902 -4 (water), 903 +3 (sleep) with 912 = 1 (the role
// sleeps), 904 -2 (sanity), 905 -1 (body warmth); base lines food 30, water 20, sanity 40, body
// warmth 10; night chances fever 906 0.1, addiction 925 0.2, tiredness 936 0.4, insomnia 935 0.3;
// income 924 10, fate 933 0.5, interest 926 off with the cap 955 1000, health bonus 954 off.
// Statuses: 10018 发烧 (901 -1, 4 nights), 10019 上瘾 (904 -5), 10020 劳累 (901 -3, 2 nights),
// 10022 失眠 (912 -1 and 904 -2, 2 nights), 10023 感染几率增加 (not shown, repeatable),
// 10028 身强体壮 (901 +3, 5 nights).
// Items by card class: SSR 101; SR 104, 107, 110 to 113; R 103, 106, 109; A 102, 105, 108; B 114.
// Blessings: 1 pays 50 money at its end; 2 gives 10028 and 20 money (and an entry of kind 3).
// Characters: the warden 103 "典狱长" at favour 5. Weathers: 0 sun (905 +2), 1 light snow (905 -3).
class NightFixture : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        WriteTable("RoleHiddenValueSetting", R"([
            {"id":"901","hiddenValue":"-5"},{"id":"902","hiddenValue":"-4"},{"id":"903","hiddenValue":"3"},
            {"id":"904","hiddenValue":"-2"},{"id":"905","hiddenValue":"-1"},{"id":"906","hiddenValue":"0.1"},
            {"id":"907","hiddenValue":"0"},{"id":"910","hiddenValue":"1.5"},{"id":"912","hiddenValue":"1"},
            {"id":"913","hiddenValue":"2"},{"id":"915","hiddenValue":"80"},{"id":"916","hiddenValue":"30"},
            {"id":"917","hiddenValue":"70"},{"id":"918","hiddenValue":"20"},{"id":"919","hiddenValue":"90"},
            {"id":"920","hiddenValue":"40"},{"id":"921","hiddenValue":"60"},{"id":"922","hiddenValue":"10"},
            {"id":"924","hiddenValue":"10"},{"id":"925","hiddenValue":"0.2"},{"id":"926","hiddenValue":"0"},
            {"id":"933","hiddenValue":"0.5"},{"id":"935","hiddenValue":"0.3"},{"id":"936","hiddenValue":"0.4"},
            {"id":"954","hiddenValue":"0"},{"id":"955","hiddenValue":"1000"}])");
        WriteTable("WorldHiddenValueSetting", R"([{"id":"701","hiddenValue":"-1"},{"id":"713","hiddenValue":"0"}])");
        WriteTable("RoleStatusSetting", R"([
            {"id":"10018","statusName":"发烧","classi":"4","influence":"0:901:0:-1","isRepeat":"0","isAvailable":"1","continueTime":"4"},
            {"id":"10019","statusName":"上瘾","classi":"4","influence":"0:904:0:-5","isRepeat":"0","isAvailable":"1","continueTime":"3"},
            {"id":"10020","statusName":"劳累","classi":"8","influence":"0:901:0:-3","isRepeat":"0","isAvailable":"1","continueTime":"2"},
            {"id":"10022","statusName":"失眠","classi":"8","influence":"0:912:0:-1|0:904:0:-2","isRepeat":"0","isAvailable":"1",
             "continueTime":"2"},
            {"id":"10023","statusName":"感染几率增加","classi":"8","influence":"0:907:0:+0.05","isRepeat":"1","isAvailable":"0",
             "continueTime":"3"},
            {"id":"10028","statusName":"身强体壮","classi":"8","influence":"0:901:0:+3","isRepeat":"0","isAvailable":"1",
             "continueTime":"5"}])");
        WriteTable("ItemSetting", R"([
            {"id":"101","itemType":"1","classis":"SSR","classisId":"1","worth":"300"},
            {"id":"102","itemType":"2","classis":"A","classisId":"4","worth":"30"},
            {"id":"103","itemType":"2","classis":"R","classisId":"3","worth":"54"},
            {"id":"104","itemType":"2","classis":"SR","classisId":"2","worth":"90"},
            {"id":"105","itemType":"3","classis":"A","classisId":"4","worth":"30"},
            {"id":"106","itemType":"3","classis":"R","classisId":"3","worth":"54"},
            {"id":"107","itemType":"3","classis":"SR","classisId":"2","worth":"90"},
            {"id":"108","itemType":"4","classis":"A","classisId":"4","worth":"30"},
            {"id":"109","itemType":"4","classis":"R","classisId":"3","worth":"54"},
            {"id":"110","itemType":"4","classis":"SR","classisId":"2","worth":"90"},
            {"id":"111","itemType":"5","classis":"SR","classisId":"2","worth":"75"},
            {"id":"112","itemType":"5","classis":"SR","classisId":"2","worth":"75"},
            {"id":"113","itemType":"5","classis":"SR","classisId":"2","worth":"75"},
            {"id":"114","itemType":"6","classis":"B","classisId":"5","worth":"1"}])");
        WriteTable("HaxSetting", R"([
            {"id":"1","type":"0","endReward":"-1:50","continueTime":"10"},
            {"id":"2","type":"0","endReward":"1:10028|-1:20|3:7","continueTime":"7"}])");
        WriteTable("CrimeSetting", R"([{"id":"1","crimeContent":"偷窃"}])");
        WriteTable("NpcCharacterSetting", R"([{"id":"-1","name":"我","showUpDay":"0"},
                                              {"id":"103","name":"典狱长","showUpDay":"7"}])");
        WriteTable("WeatherSetting", R"([{"id":"0","weatherName":"晴天","influence":"0:905:0:+2"},
                                         {"id":"1","weatherName":"小雪","influence":"0:905:0:-3"}])");
        std::filesystem::remove_all(dir / "Archives");  // a case run after another starts from a new save too
        ASSERT_TRUE(Data().InitialData());

        ProtoBuf::RoleData& role = Role();
        role.set_isnew(false);
        for (ProtoBuf::AttributeData* need : {role.mutable_food(), role.mutable_water(), role.mutable_san(), role.mutable_temperature()})
            need->set_value(50.f);
        role.set_money(100);
        ProtoBuf::WorldModel& world = World();
        world.set_day(10);
        world.set_date(3);
        ProtoBuf::NpcData& warden = *world.add_npclist();
        warden.set_id(103);
        warden.set_like(5);
        PanelManager::Instance().RecordOpenRequests(true);
    }
    void TearDown() override {
        PanelManager::Instance().RecordOpenRequests(false);
        EventCenter::RemoveAllListener(EventDef::MaskPanelUseToConfinement);
        EventCenter::RemoveAllListener(EventDef::WorldDataChange);
        GameRandom::SetSeed(1);
        DataFixture::TearDown();
    }

    ProtoBuf::RoleData& Role() { return *Data().saveData()->mutable_rolemodel()->mutable_role(); }
    ProtoBuf::WorldModel& World() { return *Data().saveData()->mutable_worldmodel(); }
    static float& Value(RoleHiddenValue key) { return DataManager::DymanicProxy->RoleHiddenDic[key]; }
    static float& Value(WorldHiddenValue key) { return DataManager::DymanicProxy->WorldHiddenDic[key]; }

    // The draws come from these lists, in order; running out fails the test.
    static void Script(std::deque<float> values, std::deque<int32_t> indices = {}) {
        GameRandom::SetSource(std::make_unique<ScriptedRandom>(std::move(values), std::move(indices)));
    }

    std::vector<float> Needs() {
        const ProtoBuf::RoleData& role = Role();
        return {role.food().value(), role.water().value(), role.san().value(), role.temperature().value()};
    }
    static std::vector<float> Shown(const NewDayInfo& info) {
        return {info.foodDvalue, info.waterDvalue, info.sanDvalue, info.tempDvalue};
    }
    // The held statuses' ids, oldest first.
    std::vector<int32_t> Held() {
        std::vector<int32_t> ids;
        for (const ProtoBuf::StatusData& status : Role().roletempstatuslist()) ids.push_back(status.id());
        return ids;
    }
    static std::vector<int32_t> Ids(const std::vector<ProtoBuf::StatusData>& statuses) {
        std::vector<int32_t> ids;
        for (const ProtoBuf::StatusData& status : statuses) ids.push_back(status.id());
        return ids;
    }

    // The screens asked for with that class name, in order.
    static std::vector<eng::Args> Requests(const std::string& name) {
        std::vector<eng::Args> found;
        for (const PanelManager::OpenRequest& request : PanelManager::Instance().OpenRequests())
            if (request.name == name) found.push_back(request.args);
        return found;
    }
    // The morning reports asked for: each with its one argument, the NewDayInfo.
    static std::vector<NewDayInfo> Reports() {
        std::vector<NewDayInfo> reports;
        for (const eng::Args& args : Requests("NewDayPanel")) {
            EXPECT_EQ(args.size(), 1u);
            if (args.size() == 1) reports.push_back(std::any_cast<NewDayInfo>(args[0]));
        }
        return reports;
    }
};
