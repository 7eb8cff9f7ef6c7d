// Every screen template in the bundles is built and its screen class binds against it.
// A later screen registers its class with the template builder (ComponentRegistry::Shared())
// and adds one row to Screens(); a template without a row fails the test.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "game/framework/ABManager.h"
#include "game/framework/ADConfirmPanel.h"
#include "game/framework/ConfirmPanel.h"
#include "game/framework/DesInfoPanel.h"
#include "game/framework/NoticeSingleView.h"
#include "game/framework/ObjectPoolManager.h"
#include "game/framework/PanelManager.h"
#include "game/framework/TipsPanel.h"
#include "support/HeadlessEngine.h"
#include "support/TestPaths.h"

namespace {

// The fields a screen class could not bind on a copy of the object.
using Binder = std::function<std::vector<std::string>(eng::Node*)>;

struct ScreenRow {
    std::string bundle;
    std::string name;
    Binder bind;
};

template <typename T, typename Base>
ScreenRow Row(const char* bundle) {
    return {bundle, eng::ComponentName<T>(), [](eng::Node* node) -> std::vector<std::string> {
                Base* screen = node->GetComponent<Base>();
                if (!screen) return {"(the template carries no screen component)"};
                if (!dynamic_cast<T*>(screen)) return {std::string("(the component is ") + screen->TypeName() + ")"};
                screen->Bind();
                return screen->MissingFields();
            }};
}
template <typename T>
ScreenRow Panel() {
    return Row<T, PanelBase>(PanelManager::PanelBundle);
}
template <typename T>
ScreenRow Single() {
    return Row<T, SingleViewBase>(PanelManager::SingleBundle);
}

const std::vector<ScreenRow>& Screens() {
    static const std::vector<ScreenRow> rows{
        Panel<ConfirmPanel>(),
        Panel<ADConfirmPanel>(),
        Panel<DesInfoPanel>(),
        Panel<TipsPanel>(),
        Single<NoticeSingleView>(),
    };
    return rows;
}

class TemplateBindingTest : public ::testing::Test {
protected:
    testsupport::HeadlessEngine engine;

    void SetUp() override {
        const std::string assets = testsupport::BuiltAssets().string();
        std::string error;
        ASSERT_TRUE(eng::Application::SetFolders(assets, assets, &error)) << error;
        PanelManager::Instance();  // registers the screen classes with the template builder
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
    for (const ScreenRow& row : Screens()) {
        SCOPED_TRACE(row.bundle + ":" + row.name);
        eng::Node* built = ObjectPoolManager::Instance().FindObject(row.bundle, row.name);
        ASSERT_NE(built, nullptr) << "template " << row.name << " does not build";
        for (const std::string& field : row.bind(built))
            ADD_FAILURE() << "template " << row.name << " lacks the widget " << field;
        eng::Node::Destroy(built);
    }
}

TEST_F(TemplateBindingTest, EveryTemplateInTheBundlesHasARow) {
    std::set<std::string> rows;
    for (const ScreenRow& row : Screens()) rows.insert(row.bundle + ":" + row.name);
    for (const char* bundle : {PanelManager::PanelBundle, PanelManager::SingleBundle}) {
        const std::set<std::string> names = TemplatesIn(bundle);
        EXPECT_FALSE(names.empty()) << bundle;
        for (const std::string& name : names)
            EXPECT_TRUE(rows.contains(std::string(bundle) + ":" + name))
                << "template " << name << " of " << bundle << " has no screen class in the binding table";
    }
}

TEST_F(TemplateBindingTest, OpenersOfScreensWithoutATemplateFailCleanly) {
    PanelManager& manager = PanelManager::Instance();
    eng::Log::Capture log;
    manager.OpenGameOverPanel(GameOverType::Ersi, false);
    manager.OpenEventHappenPanel("内容", "a:1", std::nullopt);
    EXPECT_EQ(manager.OpenedPanel(PoolType::GameOverPanel), nullptr);
    EXPECT_EQ(manager.OpenedPanel(PoolType::EventHappenPanel), nullptr);
    EXPECT_TRUE(log.Contains("无法打开界面GameOverPanel"));
    EXPECT_TRUE(log.Contains("无法打开界面EventHappenPanel"));
    // A later report tries again rather than queueing on a popup that never opened.
    log.Clear();
    manager.OpenEventHappenPanel("又一件", std::nullopt, std::nullopt);
    EXPECT_TRUE(log.Contains("无法打开界面EventHappenPanel"));
}
