#pragma once
#include <nlohmann/json.hpp>

#include <fstream>
#include <string>

#include "engine/platform/Application.h"
#include "game/framework/PanelManager.h"
#include "support/OnlineSettings.h"
#include "support/TestPaths.h"
#include "tests/data/DataFixture.h"

// A first start of the program on the built assets and an empty writable folder, the online
// services' settings at their defaults, with the settings file written beforehand when a test
// needs one.
class FirstStartFixture : public DataFixture {
protected:
    void SetUp() override {
        DataFixture::SetUp();
        std::string error;
        ASSERT_TRUE(eng::Application::SetFolders(testsupport::BuiltAssets().string(), dir.Path().string(), &error)) << error;
        Reset();
    }
    void TearDown() override {
        Reset();
        DataFixture::TearDown();
    }
    static void Reset() {
        DataFixture::Reset();
        testsupport::ResetOnlineSettings();
        testsupport::ResetCloudAccount();
        PanelManager::Instance().RecordOpenRequests(false);
    }

    void WriteSettings(const nlohmann::json& values) { std::ofstream(dir / "settings.json") << values.dump(); }
};
