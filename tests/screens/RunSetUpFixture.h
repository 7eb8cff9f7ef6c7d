#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "framework/ScreenFixture.h"
#include "game/data/GameRandom.h"
#include "game/framework/GameSettings.h"
#include "game/framework/NoticeSingleView.h"
#include "game/framework/PanelManager.h"
#include "support/HeadlessEngine.h"
#include "tests/data/ShippedSaveFixture.h"

// The shipped tables, bundles and a new save, with the screen manager recording what it is
// asked to open: the run set-up and the comic as a player first meets them.
class RunSetUpFixture : public ShippedSaveFixture {
protected:
    testsupport::HeadlessEngine engine;
    PanelManager& manager = PanelManager::Instance();

    void SetUp() override {
        ShippedSaveFixture::SetUp();
        ASSERT_TRUE(Data().InitialData());
        manager.RecordOpenRequests(true);
    }
    void TearDown() override {
        GameSettings::Load((dir / "defaults.json").string());
        manager.RecordOpenRequests(false);
        GameRandom::SetSeed(1);
        ShippedSaveFixture::TearDown();
    }

    // Advertising switched off: every video is granted as it is asked for.
    void GrantVideosAtOnce() {
        const std::string path = (dir / "settings.json").string();
        std::ofstream(path) << R"({"startup": {"isOpenAD": false}})";
        GameSettings::Load(path);
    }

    eng::Node* Layer(PanelType type) { return manager.GetParentOfPanel(type); }

    // A tap with the pointer on the widget's centre: whatever lies on top there takes it.
    void Tap(const eng::Component* widget) {
        const eng::Vec2 at = screentest::ScreenPoint(widget);
        engine->GetInput().PushDown(at);
        engine->GetInput().PushUp(at);
        engine.Step();
    }

    // The arguments of every open request of that screen, in order.
    std::vector<eng::Args> Requests(const std::string& name) const {
        std::vector<eng::Args> found;
        for (const PanelManager::OpenRequest& request : manager.OpenRequests())
            if (request.name == name) found.push_back(request.args);
        return found;
    }
    // The texts of the floating notices asked for, in order.
    std::vector<std::string> Notices() const {
        std::vector<std::string> texts;
        for (const eng::Args& args : Requests("NoticeSingleView")) texts.push_back(eng::Arg<std::string>(args, 0, "test"));
        return texts;
    }
    ProtoBuf::RoleData* RoleRecordPtr() { return Save().mutable_rolemodel()->mutable_role(); }

    // The colour at a screen point of the picture (r, g, b).
    static std::array<int, 3> Colour(const eng::Renderer::Pixels& pixels, eng::Vec2 at) {
        const uint32_t p = pixels.At(static_cast<int>(at.x), pixels.h - 1 - static_cast<int>(at.y));
        return {static_cast<int>(p >> 24 & 0xff), static_cast<int>(p >> 16 & 0xff), static_cast<int>(p >> 8 & 0xff)};
    }
};
