#pragma once
#include "engine/platform/Application.h"
#include "game/data/DataManager.h"
#include "game/data/GameRandom.h"
#include "game/model/DymanicProxy.h"
#include "game/model/PlayerProxy.h"
#include "game/model/RoleProxy.h"
#include "game/model/WorldProxy.h"
#include "proto/SaveData.pb.h"
#include "support/TestPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

// A fresh data hub over an empty writable folder; tests write the tables they need.
class DataFixture : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        ASSERT_TRUE(eng::Application::SetFolders(dir.Path().string(), dir.Path().string(), &error)) << error;
        Reset();
    }
    void TearDown() override { Reset(); }

    // The hub's first state, and the random service seeded afresh (a scripted source a test left
    // behind would otherwise feed the next one).
    static void Reset() {
        DataManager::Reset();
        GameRandom::SetSeed(1);
    }

    DataManager& Data() { return DataManager::Instance(); }

    void WriteTable(std::string_view table, std::string_view json) {
        const std::filesystem::path folder = dir / "res" / "DataTable";
        std::filesystem::create_directories(folder);
        std::ofstream(folder / (std::string(table) + ".json")) << json;
    }

    std::filesystem::path SavePath() { return dir / "Archives" / "SaveData"; }
    // The save file in the data folder, as the next start reads it.
    ProtoBuf::SaveData SavedGame() {
        ProtoBuf::SaveData saved;
        std::ifstream file(SavePath(), std::ios::binary);
        EXPECT_TRUE(saved.ParseFromIstream(&file)) << SavePath();
        return saved;
    }

    testsupport::TempDir dir;
};
