#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.h"
#include "framework/ScreenFixture.h"
#include "game/data/DataManager.h"
#include "game/data/GameRandom.h"
#include "game/framework/EventCenter.h"
#include "game/framework/PanelManager.h"
#include "game/framework/StreamingFilesCopy.h"
#include "game/home/ScorePanel.h"
#include "game/model/DymanicProxy.h"
#include "game/model/PlayerProxy.h"
#include "game/model/RoleProxy.h"
#include "game/model/WorldProxy.h"
#include "proto/SaveData.pb.h"
#include "support/HeadlessEngine.h"
#include "support/TestPaths.h"
#include "tests/data/DataFixture.h"

// A run of the shipped game: the built tables and bundles in a fresh data folder, a normal run
// of the first job started by the data hub, the tutorial finished (tests that want it unfinished
// say so), and the home screen opened through the screen manager on the main layer.
class HomeScreenFixture : public DataFixture {
protected:
    testsupport::HeadlessEngine engine;
    PanelManager& manager = PanelManager::Instance();

    void SetUp() override {
        DataFixture::SetUp();
        std::string error;
        ASSERT_TRUE(eng::Application::SetFolders(testsupport::BuiltAssets().string(), dir.Path().string(), &error)) << error;
        ASSERT_EQ(StreamingFilesCopy::Run().failed, 0);
        ASSERT_TRUE(Data().InitialData());
        GameRandom::SetSeed(12);
        Data().NewGame(1001, {}, 0);
        FinishTutorial();
        screentest::InstallInlineSprites();
    }
    void TearDown() override {
        manager.RecordOpenRequests(false);
        eng::Text::SetInlineSprites({});
        DataFixture::TearDown();
    }

    static ProtoBuf::RoleData& RoleRecord() { return *DataManager::GetRoleModel()->mutable_role(); }
    static ProtoBuf::WorldModel& WorldRecord() { return *DataManager::GetWorldModel(); }
    static RoleProxy& Role() { return *DataManager::RoleProxy; }
    static float Hidden(RoleHiddenValue key) { return DataManager::DymanicProxy->ReturnRoleHiddenValueByType(key); }

    static void FinishTutorial(bool finished = true) {
        for (ProtoBuf::GuideData& step : *DataManager::GetPlayerModel()->mutable_guidedatalist()) step.set_status(finished ? 1 : 0);
    }
    static void SetNeeds(float food, float water, float san, float temperature) {
        RoleRecord().mutable_food()->set_value(food);
        RoleRecord().mutable_water()->set_value(water);
        RoleRecord().mutable_san()->set_value(san);
        RoleRecord().mutable_temperature()->set_value(temperature);
    }

    ScorePanel* Open() {
        return manager.OpenPanel<ScorePanel>(manager.GetParentOfPanel(PanelType::MainPanel), true,
                                             ScorePanel::MakeArgs(&RoleRecord()));
    }
    ScorePanel* Home() { return dynamic_cast<ScorePanel*>(manager.OpenedPanel(PoolType::ScorePanel)); }

    // The open small views of kind T under `parent`, in their order.
    template <typename T>
    static std::vector<T*> Views(eng::Node* parent) {
        std::vector<T*> open;
        for (T* view : parent->GetComponentsInChildren<T>())
            if (view->IsOpen()) open.push_back(view);
        return open;
    }
};
