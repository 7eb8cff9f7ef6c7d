// Every screen template in the bundles is built and its screen class binds against it. The
// classes are the game's screen lists (GameScreens::Register); a template whose class is in no
// list fails the test.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/GameScreens.h"
#include "game/framework/ABManager.h"
#include "game/framework/ObjectPoolManager.h"
#include "game/framework/PanelManager.h"
#include "game/framework/ScreenBase.h"
#include "support/HeadlessEngine.h"
#include "support/TestPaths.h"

namespace {

const std::vector<ScreenList::Screen>& Screens() {
    static const std::vector<ScreenList::Screen> screens = [] {
        ScreenList list(eng::ComponentRegistry::Shared());
        GameScreens::Register(list);
        return list.Screens();
    }();
    return screens;
}

// The fields the listed class could not bind on the built object, or why it could not try.
std::vector<std::string> BindFailures(const ScreenList::Screen& listed, eng::Node* built) {
    ScreenBase* screen = built->GetComponent<ScreenBase>();
    if (!screen) return {"(the template carries no screen component)"};
    if (screen->TypeName() != listed.name) return {std::string("(the component is ") + screen->TypeName() + ")"};
    screen->Bind();
    return screen->MissingFields();
}

class TemplateBindingTest : public ::testing::Test {
protected:
    testsupport::HeadlessEngine engine;

    void SetUp() override {
        const std::string assets = testsupport::BuiltAssets().string();
        std::string error;
        ASSERT_TRUE(eng::Application::SetFolders(assets, assets, &error)) << error;
    }

    // The template names of a bundle's screen templates.
    static std::set<std::string> TemplatesIn(const std::string& bundle) {
        std::set<std::string> names;
        auto loaded = ABManager::Instance().Store().LoadBundle(bundle);
        if (!loaded) return names;
        for (const std::string& entry : loaded->Entries())
            if (entry.ends_with(".json")) names.insert(entry.substr(0, entry.size() - 5));
        return names;
    }
};

}  // namespace

TEST_F(TemplateBindingTest, EveryScreenClassBindsAgainstItsTemplate) {
    for (const ScreenList::Screen& listed : Screens()) {
        SCOPED_TRACE(listed.bundle + ":" + listed.name);
        eng::Node* built = ObjectPoolManager::Instance().FindObject(listed.bundle, listed.name);
        ASSERT_NE(built, nullptr) << "template " << listed.name << " does not build";
        for (const std::string& field : BindFailures(listed, built))
            ADD_FAILURE() << "template " << listed.name << " lacks the widget " << field;
        eng::Node::Destroy(built);
    }
}

TEST_F(TemplateBindingTest, EveryTemplateInTheBundlesHasARow) {
    std::set<std::string> rows;
    for (const ScreenList::Screen& listed : Screens()) rows.insert(listed.bundle + ":" + listed.name);
    for (const char* bundle : {PanelManager::PanelBundle, PanelManager::SingleBundle}) {
        const std::set<std::string> names = TemplatesIn(bundle);
        EXPECT_FALSE(names.empty()) << bundle;
        for (const std::string& name : names)
            EXPECT_TRUE(rows.contains(std::string(bundle) + ":" + name))
                << "template " << name << " of " << bundle << " has no screen class in the screen lists";
    }
}

// Every screen the framework's openers name has its template now; a screen opened by a name
// that has none fails as cleanly.
TEST_F(TemplateBindingTest, OpenersOfScreensWithoutATemplateFailCleanly) {
    PanelManager& manager = PanelManager::Instance();
    eng::Log::Capture log;
    EXPECT_EQ(manager.OpenPanel("NoSuchPanel", manager.GetParentOfPanel(PanelType::HitPanel), true, {}), nullptr);
    EXPECT_TRUE(log.Contains("无法打开界面NoSuchPanel")) << log.Text();
}
