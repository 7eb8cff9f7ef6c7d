#pragma once
#include <gtest/gtest.h>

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
};
