#pragma once
#include <string>

#include "game/framework/SettingConstant.h"
#include "game/market/MarketNpcCtl.h"
#include "game/market/MarketPanel.h"
#include "game/market/NPCSelectPanel.h"
#include "game/model/NpcProxy.h"
#include "proto/SaveData.pb.h"
#include "tests/screens/HomeScreenFixture.h"

// The market yard of a shipped run on a clear day with no character and no passer-by there (tests
// bring the ones they need), the yard opened on the main layer and the figures' taps, the menu,
// and the sub-screen lock put back when a test ends.
class MarketYardFixture : public HomeScreenFixture {
protected:
    void SetUp() override {
        HomeScreenFixture::SetUp();
        WorldRecord().set_weather(0);
        WorldRecord().set_forcetomarket(0);
        for (NPCType type : kCharacters) Present(type, false);
        for (ProtoBuf::PasserData& passer : *WorldRecord().mutable_passerlist()) passer.set_isavailable(false);
    }
    void TearDown() override {
        SettingConstant::isSelected = false;
        HomeScreenFixture::TearDown();
    }

    static constexpr NPCType kCharacters[] = {NPCType::Gangs, NPCType::Business, NPCType::Boss, NPCType::Gambler,
                                              NPCType::Thief};

    void Run(float seconds) { engine.Step(static_cast<int>(seconds * 60.f + 0.5f), 1.f / 60); }
    static NpcProxy& Npc(NPCType type) { return *DataManager::WorldProxy->GetNpc(type); }
    static void Present(NPCType type, bool present, int32_t status = 0, int32_t work = 0) {
        NpcProxy& npc = Npc(type);
        npc.SetIsShowUp(present);
        npc.SetCurrentStatus(status);
        npc.SetIsHaveWorkingEvt(work);
    }
    static void Passer(PasserType type, bool available) {
        for (ProtoBuf::PasserData& passer : *WorldRecord().mutable_passerlist())
            if (passer.type() == static_cast<int32_t>(type)) passer.set_isavailable(available);
    }
    MarketPanel* OpenMarket() {
        return manager.OpenPanel<MarketPanel>(manager.GetParentOfPanel(PanelType::MainPanel), true,
                                              MarketPanel::MakeArgs(&RoleRecord()));
    }
    static MarketNpcCtl* Figure(MarketPanel* market, const std::string& name) {
        for (MarketNpcCtl* figure : market->npcList)
            if (figure->GetNode()->Name() == name) return figure;
        return nullptr;
    }
    static MarketNpcCtl* Figure(MarketPanel* market, NPCType type) {
        for (MarketNpcCtl* figure : market->npcList)
            if (figure->type == type) return figure;
        return nullptr;
    }
    // Closes the tutorial dialogue a screen offered as it opened, when one is open.
    void CloseDialogue() {
        if (PanelBase* dialogue = manager.OpenedPanel(PoolType::DialoguePanel)) dialogue->Closed();
    }
    MarketPanel* Market() { return dynamic_cast<MarketPanel*>(manager.OpenedPanel(PoolType::MarketPanel)); }
    NPCSelectPanel* Menu() { return dynamic_cast<NPCSelectPanel*>(manager.OpenedPanel(PoolType::NPCSelectPanel)); }
    NPCSelectPanel* OpenMenu(NPCType type) {
        MarketPanel* market = OpenMarket();
        if (!market) return nullptr;
        Figure(market, type)->btn_click->Click();
        Run(0.6f);
        return Menu();
    }
    size_t Requests(const std::string& name) const {
        size_t count = 0;
        for (const PanelManager::OpenRequest& request : manager.OpenRequests()) count += request.name == name;
        return count;
    }
};
