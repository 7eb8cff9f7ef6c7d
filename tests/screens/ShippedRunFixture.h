#pragma once
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <string>

#include "engine/core/Camera.h"
#include "engine/render/Renderer.h"
#include "game/framework/PanelManager.h"
#include "support/HeadlessEngine.h"
#include "tests/data/ShippedSaveFixture.h"

// A run of the normal mode started on a new save over the shipped tables and bundles, with the
// headless engine and its screen layers: the story screens open from their shipped templates.
class ShippedRunFixture : public ShippedSaveFixture {
protected:
    testsupport::HeadlessEngine engine;
    PanelManager& manager = PanelManager::Instance();

    void SetUp() override {
        ShippedSaveFixture::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(Data().InitialData());
        Data().NewGame(1001, {}, 0);
    }

    ProtoBuf::RoleData& Role() { return *Save().mutable_rolemodel()->mutable_role(); }
    ProtoBuf::WorldModel& World() { return *Save().mutable_worldmodel(); }

    // The frame in the build tree's screenshots folder and its pixels.
    eng::Renderer::Pixels Screenshot(const std::string& file) {
        engine->RenderFrame();
        const std::filesystem::path shots = testsupport::BuiltAssets().parent_path() / "screenshots";
        std::filesystem::create_directories(shots);
        EXPECT_TRUE(engine->GetRenderer().SavePng((shots / file).string()));
        return engine->GetRenderer().ReadPixels();
    }
    // The colour at the centre of a widget, as red, green, blue.
    static std::array<int, 3> ColourAt(const eng::Renderer::Pixels& pixels, eng::Component* widget) {
        const auto corners = widget->Transform().WorldCorners();
        const eng::Vec3 world{(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2, 0};
        const eng::Vec3 screen = eng::Camera::Main()->WorldToScreenPoint(world);
        const uint32_t p = pixels.At(static_cast<int>(screen.x), pixels.h - 1 - static_cast<int>(screen.y));
        return {static_cast<int>(p >> 24 & 0xff), static_cast<int>(p >> 16 & 0xff), static_cast<int>(p >> 8 & 0xff)};
    }
};
