#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/platform/Application.h"
#include "engine/ui/Text.h"
#include "framework/ScreenFixture.h"
#include "game/framework/StreamingFilesCopy.h"
#include "game/model/DymanicProxy.h"
#include "game/model/ItemProxy.h"
#include "support/HeadlessEngine.h"
#include "support/TestPaths.h"
#include "tests/data/DataFixture.h"

// Card views over the shipped bundles (templates, card frames, icons, the inline sprites) and
// the shipped tables, or a small item table of the test's own in place of the shipped one.
class CardViewFixture : public DataFixture {
protected:
    testsupport::HeadlessEngine engine;
    PanelManager& manager = PanelManager::Instance();

    void SetUp() override {
        DataFixture::SetUp();
        std::string error;
        ASSERT_TRUE(eng::Application::SetFolders(testsupport::BuiltAssets().string(), dir.Path().string(), &error)) << error;
        ASSERT_EQ(StreamingFilesCopy::Run().failed, 0);
        screentest::InstallInlineSprites();
    }
    void TearDown() override {
        eng::Text::SetInlineSprites({});
        DataFixture::TearDown();
    }

    // Installs a new save over the shipped tables, with `items` (a JSON array of item rows) as the
    // item table when given.
    void Install(std::string_view items = {}) {
        if (!items.empty()) WriteTable("ItemSetting", items);
        ASSERT_TRUE(Data().InitialData());
    }
    static ItemProxy& Item(int32_t id) { return *DataManager::DymanicProxy->Item(id); }
    // The name of the picture an image draws, "" when it draws none.
    static std::string Picture(const eng::Image* image) {
        return image->Enabled() && image->HasSprite() ? image->GetSprite().name : "";
    }
};
