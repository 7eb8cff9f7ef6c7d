#pragma once
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/platform/Application.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Text.h"
#include "framework/ScreenFixture.h"
#include "game/data/DataManager.h"
#include "game/data/GameRandom.h"
#include "game/framework/ABManager.h"
#include "game/framework/EventCenter.h"
#include "game/framework/PanelManager.h"
#include "game/framework/PathConstant.h"
#include "game/framework/StreamingFilesCopy.h"
#include "game/home/ScorePanel.h"
#include "game/model/DymanicProxy.h"
#include "game/model/PlayerProxy.h"
#include "game/model/RoleProxy.h"
#include "game/model/WorldProxy.h"
#include "proto/SaveData.pb.h"
#include "support/HeadlessEngine.h"
#include "support/TestPaths.h"

// A run of the shipped game: the built tables and bundles in a fresh data folder, a normal run
// of the first job started by the data hub, the tutorial finished (tests that want it unfinished
// say so), and the home screen opened through the screen manager on the main layer.
class HomeScreenFixture : public ::testing::Test {
protected:
    testsupport::HeadlessEngine engine;
    testsupport::TempDir dir;
    PanelManager& manager = PanelManager::Instance();

    void SetUp() override {
        std::string error;
        ASSERT_TRUE(eng::Application::SetFolders(testsupport::BuiltAssets().string(), dir.Path().string(), &error)) << error;
        ASSERT_EQ(StreamingFilesCopy::Run().failed, 0);
        ResetHub();
        ASSERT_TRUE(Data().InitialData());
        GameRandom::SetSeed(12);
        Data().NewGame(1001, {}, 0);
        FinishTutorial();
        InstallInlineSprites();
    }
    void TearDown() override {
        manager.RecordOpenRequests(false);
        eng::Text::SetInlineSprites({});
        ResetHub();
    }

    static void ResetHub() {
        DataManager::PlayerProxy.reset();
        DataManager::RoleProxy.reset();
        DataManager::WorldProxy.reset();
        DataManager::DymanicProxy.reset();
        DataManager::Instance() = DataManager{};
    }
    static DataManager& Data() { return DataManager::Instance(); }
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
    // The shipped sprites of the inline tags, as the program installs them.
    static void InstallInlineSprites() {
        std::vector<eng::Sprite> sprites;
        for (const auto& sprite : ABManager::Instance().Store().LoadSpriteSet(PathConstant::CommonUIPicPath, "inline_sprites"))
            if (sprite) sprites.push_back(*sprite);
        eng::Text::SetInlineSprites(std::move(sprites));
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

    // Renders the frame and keeps it as build/screenshots/<name>.png.
    eng::Renderer::Pixels Picture(const std::string& name) {
        engine->RenderFrame();
        const std::filesystem::path shots = testsupport::BuiltAssets().parent_path() / "screenshots";
        std::filesystem::create_directories(shots);
        EXPECT_TRUE(engine->GetRenderer().SavePng((shots / (name + ".png")).string()));
        return engine->GetRenderer().ReadPixels();
    }
    // The colour of a picture at a widget's middle height, `across` of its width from its left
    // edge, as 0..255 red, green, blue.
    static std::array<int, 3> ColourAt(const eng::Renderer::Pixels& pixels, const eng::Node* widget, float across = 0.5f) {
        const auto corners = widget->Transform().WorldCorners();
        const eng::Vec3 world{corners[0].x + (corners[2].x - corners[0].x) * across, (corners[0].y + corners[2].y) / 2, 0};
        const eng::Vec3 screen = eng::Camera::Main()->WorldToScreenPoint(world);
        const uint32_t p = pixels.At(static_cast<int>(screen.x), pixels.h - 1 - static_cast<int>(screen.y));
        return {static_cast<int>(p >> 24 & 0xff), static_cast<int>(p >> 16 & 0xff), static_cast<int>(p >> 8 & 0xff)};
    }
};
