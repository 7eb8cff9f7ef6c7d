#pragma once
#include "game/framework/EventData.h"
#include "game/model/NpcProxy.h"
#include "game/model/PlotData.h"
#include "game/model/WorldProxy.h"
#include "tests/model/RoleFixture.h"

#include <any>
#include <string>
#include <vector>

// The role's tables (RoleFixture: items 101 SSR, 102 to 105, coal 114 and 115, the statuses
// 发烧 and 失眠) with the five characters and their storylines, installed with a world of the
// five character records on day 1, a Wednesday. The warden's first day is 7, so a debt falls
// due on Sundays. The last day (947) is 60, the SSR cards needed (949) 30; the gambler wins
// fivefold with 714 = 0.1 and double with 715 = 0.3 more.
//
// Storyline plots (only-once unless marked "again"): gang boss 21020 普通结局, 21021 困难结局;
// guard 22020 赌鬼出狱; warden 23010 引导 (first appearance), 23020 第一次还, 23021 还 (again),
// 23022 第一次崩, 23023 崩 (again), 23024 普通结局, 23025 困难结局; gambler 24020 第一次赢,
// 24021 赢 (again), 24022 第一次输, 24023 输 (again), 24024 困难结局; thief 25020 普通结局.
//
// Blessings (id: type): 1, 2: -1 (every run); 3, 4: 0 (normal); 5, 6: 1 (hard); 7: job 1001;
// 8: job 1002; 9: 2 (endless). Work events (id: character, favour range): 1001: 101 0,20;
// 1002: 101 20,40; 2001: 102 0,100; 3001: 103 0,100; 4001: 104 0,100; the thief has none.
// Challenges (id: class): 1, 2, 3: 102; 4: 103.
class StorylineFixture : public RoleFixture {
protected:
    void SetUp() override {
        RoleFixture::SetUp();
        if (HasFatalFailure()) return;
        WriteTable("NpcCharacterSetting", R"([
            {"id":"-1","name":"我","showUpDay":"0"},{"id":"101","name":"彪哥","showUpDay":"3"},
            {"id":"102","name":"老周","showUpDay":"1"},{"id":"103","name":"典狱长","showUpDay":"7"},
            {"id":"104","name":"阿福","showUpDay":"5"},{"id":"105","name":"猴子","showUpDay":"4"}])");
        WriteTable("PlotSetting", R"([
            {"id":"21020","npcType":"101","plotType":"1","condition":"普通结局","isOnlyOnce":"1","choose":"走|不走"},
            {"id":"21021","npcType":"101","plotType":"1","condition":"困难结局","isOnlyOnce":"1","choose":"闹|不闹"},
            {"id":"22020","npcType":"102","plotType":"1","condition":"赌鬼出狱","isOnlyOnce":"1"},
            {"id":"23010","npcType":"103","plotType":"2","condition":"引导","isOnlyOnce":"1"},
            {"id":"23020","npcType":"103","plotType":"1","condition":"第一次还","isOnlyOnce":"1"},
            {"id":"23021","npcType":"103","plotType":"1","condition":"还","isOnlyOnce":"0"},
            {"id":"23022","npcType":"103","plotType":"1","condition":"第一次崩","isOnlyOnce":"1","choose":"还|不还"},
            {"id":"23023","npcType":"103","plotType":"1","condition":"崩","isOnlyOnce":"0","choose":"还|不还"},
            {"id":"23024","npcType":"103","plotType":"1","condition":"普通结局","isOnlyOnce":"1","choose":"听|不听"},
            {"id":"23025","npcType":"103","plotType":"1","condition":"困难结局","isOnlyOnce":"1","choose":"办|不办"},
            {"id":"24020","npcType":"104","plotType":"1","condition":"第一次赢","isOnlyOnce":"1","choose":"再押|收手"},
            {"id":"24021","npcType":"104","plotType":"1","condition":"赢","isOnlyOnce":"0","choose":"再押|收手"},
            {"id":"24022","npcType":"104","plotType":"1","condition":"第一次输","isOnlyOnce":"1"},
            {"id":"24023","npcType":"104","plotType":"1","condition":"输","isOnlyOnce":"0"},
            {"id":"24024","npcType":"104","plotType":"1","condition":"困难结局","isOnlyOnce":"1","choose":"赌|不赌"},
            {"id":"25020","npcType":"105","plotType":"1","condition":"普通结局","isOnlyOnce":"1","choose":"走|不走"}])");
        WriteTable("RoleHiddenValueSetting", R"([{"id":"947","hiddenValue":"60"},{"id":"949","hiddenValue":"30"}])");
        WriteTable("WorldHiddenValueSetting", R"([
            {"id":"701","hiddenValue":"-1"},{"id":"714","hiddenValue":"0.1"},{"id":"715","hiddenValue":"0.3"}])");
        WriteTable("HaxSetting", R"([
            {"id":"1","type":"-1"},{"id":"2","type":"-1"},{"id":"3","type":"0"},{"id":"4","type":"0"},
            {"id":"5","type":"1"},{"id":"6","type":"1"},{"id":"7","type":"1001"},{"id":"8","type":"1002"},
            {"id":"9","type":"2"}])");
        WriteTable("WorkingEventSetting", R"([
            {"id":"1001","npcId":"101","like":"0,20"},{"id":"1002","npcId":"101","like":"20,40"},
            {"id":"2001","npcId":"102","like":"0,100"},{"id":"3001","npcId":"103","like":"0,100"},
            {"id":"4001","npcId":"104","like":"0,100"}])");
        WriteTable("SpecialEventSetting", R"([
            {"id":"1","classi":"102"},{"id":"2","classi":"102"},{"id":"3","classi":"102"},{"id":"4","classi":"103"}])");
        Reset();
        ASSERT_TRUE(Data().InitialData());
        World().set_day(1);
        World().set_date(3);
        for (int32_t id = 101; id <= 105; ++id) World().add_npclist()->set_id(id);
        PanelManager::Instance().RecordOpenRequests(true);
    }

    // The draws come from these lists, in order; running out fails the test.
    static void Draws(std::deque<float> values, std::deque<int32_t> indices = {}) {
        GameRandom::SetSource(std::make_unique<ScriptedRandom>(std::move(values), std::move(indices)));
    }

    static WorldProxy& Model() { return *DataManager::WorldProxy; }
    static NpcProxy& Npc(NPCType type) { return *Model().GetNpc(type); }
    ProtoBuf::WorldModel& World() { return *Data().saveData()->mutable_worldmodel(); }

    static void SetLike(NPCType type, int32_t like) { Npc(type).proto()->set_like(like); }
    void SetMode(GameModelType mode) { RoleRecord().set_thisgamemodel(static_cast<int32_t>(mode)); }
    // The bag holds exactly these entries.
    void SetBag(const std::vector<std::pair<int32_t, int32_t>>& entries) {
        RoleRecord().clear_bag();
        for (const auto& [id, count] : entries) {
            ProtoBuf::ItemData& entry = *RoleRecord().add_bag();
            entry.set_id(id);
            entry.set_itemcount(count);
        }
    }
    std::vector<std::pair<int32_t, int32_t>> Bag() {
        std::vector<std::pair<int32_t, int32_t>> entries;
        for (const ProtoBuf::ItemData& entry : RoleRecord().bag()) entries.emplace_back(entry.id(), entry.itemcount());
        return entries;
    }

    static int32_t IdOf(const PlotData& plot) { return plot.HasPlot() ? CommonUtil::ToInt32(plot.config->id) : -1; }
    static std::vector<int32_t> Ids(const std::vector<PlotData>& plots) {
        std::vector<int32_t> ids;
        for (const PlotData& plot : plots) ids.push_back(IdOf(plot));
        return ids;
    }
    // Which actions a plot carries, as "confirm", "cancel" and "callBack" joined by '+'.
    static std::string Actions(const PlotData& plot) {
        std::vector<std::string> names;
        if (plot.confirm) names.push_back("confirm");
        if (plot.cancel) names.push_back("cancel");
        if (plot.callBack) names.push_back("callBack");
        std::string actions;
        for (const std::string& name : names) actions += (actions.empty() ? "" : "+") + name;
        return actions;
    }
    // The plot player's closing: the only-once mark, the chosen action (1 first, 2 second, 0
    // none), the callback, and the plot off the queue.
    static void Close(const PlotData& plot, int choice) {
        if (plot.config->isOnlyOnce == "1") Model().SetOnlyOncePlot(IdOf(plot));
        if (choice == 1 && plot.confirm) plot.confirm();
        if (choice == 2 && plot.cancel) plot.cancel();
        if (plot.callBack) plot.callBack();
        Model().PlotPlayed(IdOf(plot));
    }
    std::vector<int32_t> Queue() { return {World().notplayedplotlist().begin(), World().notplayedplotlist().end()}; }

    // The event popups asked for: their text and their effects as "key:value" joined by '|'.
    using PopupList = std::vector<std::pair<std::string, std::string>>;
    static PopupList Popups() {
        PopupList popups;
        for (const PanelManager::OpenRequest& request : PanelManager::Instance().OpenRequests()) {
            if (request.name != "EventHappenPanel") continue;
            const auto& data = std::any_cast<const EventData&>(request.args.at(0));
            std::string effects;
            for (const auto& [key, value] : data.effectDic) effects += (effects.empty() ? "" : "|") + key + ":" + value;
            popups.emplace_back(data.content, effects);
        }
        return popups;
    }
};
