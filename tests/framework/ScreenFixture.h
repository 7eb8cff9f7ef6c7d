#pragma once
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Camera.h"
#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/platform/Application.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/ABManager.h"
#include "game/framework/NoticeSingleView.h"
#include "game/framework/ObjectPoolManager.h"
#include "game/framework/PanelManager.h"
#include "game/framework/PathConstant.h"
#include "game/framework/StreamingFilesCopy.h"
#include "support/HeadlessEngine.h"
#include "support/TestPaths.h"

namespace screentest {

// Fails once per active text under `root` whose laid-out text is larger than its rect (taller
// when it wraps, wider or taller when it does not), naming the node and its text. Screen tests
// call it in their main states with the longest shipped texts.
inline void ExpectTextsFit(const eng::Node* root) {
    for (const eng::Text* text : root->GetComponentsInChildren<eng::Text>()) {
        const eng::Vec2 box = text->Transform().Size();
        const float height = text->PreferredHeight();
        const bool fits = height <= box.y + 0.5f && (text->Wrap() || text->PreferredWidth() <= box.x + 0.5f);
        EXPECT_TRUE(fits) << "text of " << text->GetNode()->Name() << " overflows its " << box.x << " x " << box.y
                          << " box (" << text->PreferredWidth() << " x " << height << "): " << text->GetText();
    }
}

// The shipped sprites the texts' <sprite=N> tags draw, installed as the program installs them
// (the bundles must be reachable); tests put back an empty set when they end.
inline void InstallInlineSprites() {
    std::vector<eng::Sprite> sprites;
    for (const auto& sprite : ABManager::Instance().Store().LoadSpriteSet(PathConstant::CommonUIPicPath, "inline_sprites"))
        if (sprite) sprites.push_back(*sprite);
    ASSERT_EQ(sprites.size(), 7u);
    eng::Text::SetInlineSprites(std::move(sprites));
}

// Screens from the shipped bundles (templates, pictures, the inline sprites) over a model
// fixture's run: the shipped files are copied into the fixture's writable folder `dir` first,
// so the fixture's own small tables replace the shipped ones it writes.
template <class ModelFixture>
class ShippedScreens : public ModelFixture {
protected:
    testsupport::HeadlessEngine engine;
    PanelManager& manager = PanelManager::Instance();

    void SetUp() override {
        UseBuiltAssets();
        ASSERT_EQ(StreamingFilesCopy::Run().failed, 0);
        ModelFixture::SetUp();
        UseBuiltAssets();
        InstallInlineSprites();
    }
    void TearDown() override {
        eng::Text::SetInlineSprites({});
        ModelFixture::TearDown();
    }
    // The built assets as the read-only folder over the fixture's writable one.
    void UseBuiltAssets() {
        std::string error;
        ASSERT_TRUE(eng::Application::SetFolders(testsupport::BuiltAssets().string(), this->dir.Path().string(), &error))
            << error;
    }
};

// The texts of the floating notices open on the top layer, oldest first.
inline std::vector<std::string> OpenNotices() {
    std::vector<std::string> texts;
    eng::Node* layer = PanelManager::Instance().GetParentOfPanel(PanelType::HitPanel);
    if (!layer) return texts;
    for (NoticeSingleView* notice : layer->GetComponentsInChildren<NoticeSingleView>())
        if (notice->IsOpen()) texts.push_back(notice->noticeInfo->GetText());
    return texts;
}

// Draws the current frame, keeps it in the build tree as screenshots/<fileName> (for a look
// before an issue closes) and gives its pixels.
inline eng::Renderer::Pixels RenderAndKeep(eng::Engine& engine, const std::string& fileName) {
    engine.RenderFrame();
    const std::filesystem::path shots = testsupport::BuiltAssets().parent_path() / "screenshots";
    std::filesystem::create_directories(shots);
    EXPECT_TRUE(engine.GetRenderer().SavePng((shots / fileName).string())) << fileName;
    return engine.GetRenderer().ReadPixels();
}

// The screen point (reference pixels, origin bottom left) at fractions of a widget's rect
// (0, 0 its lower left corner); the widget is a node or a component.
template <class Widget>
eng::Vec2 ScreenPoint(const Widget* widget, float fx = 0.5f, float fy = 0.5f) {
    const auto corners = widget->Transform().WorldCorners();
    const eng::Vec3 world{corners[0].x + (corners[2].x - corners[0].x) * fx, corners[0].y + (corners[2].y - corners[0].y) * fy, 0};
    const eng::Vec3 screen = eng::Camera::Main()->WorldToScreenPoint(world);
    return {screen.x, screen.y};
}

// Presses the pointer on `from`, drags it past the drag threshold, moves it over `to` and lets go
// there, a frame after each move.
inline void Drag(testsupport::HeadlessEngine& engine, const eng::Node* from, const eng::Node* to) {
    auto& input = engine->GetInput();
    const eng::Vec2 start = ScreenPoint(from), end = ScreenPoint(to);
    input.PushDown(start);
    input.PushMove({start.x + 30, start.y + 30});
    engine.Step();
    input.PushMove(end);
    engine.Step();
    input.PushUp(end);
    engine.Step();
}

// The colour (red, green, blue) of the rendered picture at fractions of a widget's rect.
template <class Widget>
std::array<int, 3> ColourAt(const eng::Renderer::Pixels& pixels, const Widget* widget, float fx = 0.5f, float fy = 0.5f) {
    const eng::Vec2 screen = ScreenPoint(widget, fx, fy);
    const uint32_t p = pixels.At(static_cast<int>(screen.x), pixels.h - 1 - static_cast<int>(screen.y));
    return {static_cast<int>(p >> 24 & 0xff), static_cast<int>(p >> 16 & 0xff), static_cast<int>(p >> 8 & 0xff)};
}

// Screens built in code and handed to the pool, so the manager opens them without bundles.
// Code-built screens see no bundles, whatever folders an earlier test set: the asset and data
// folders are an empty folder of their own.
struct EmptyFolders {
    testsupport::TempDir dir;
    EmptyFolders() {
        std::string error;
        if (!eng::Application::SetFolders(dir.Path().string(), dir.Path().string(), &error)) ADD_FAILURE() << error;
    }
};

class ScreenFixture : public ::testing::Test {
protected:
    EmptyFolders folders;
    testsupport::HeadlessEngine engine;
    PanelManager& manager = PanelManager::Instance();
    ObjectPoolManager& pool = ObjectPoolManager::Instance();

    static eng::Node* Child(eng::Node* parent, const char* name) {
        eng::Node* node = eng::Node::Create(name, parent);
        node->Transform().SetSizeDelta({400, 100});
        return node;
    }
    static eng::Text* TextChild(eng::Node* parent, const char* name) { return Child(parent, name)->AddComponent<eng::Text>(); }
    static eng::Button* ButtonChild(eng::Node* parent, const char* name) {
        eng::Node* node = Child(parent, name);
        node->AddComponent<eng::Image>();
        return node->AddComponent<eng::Button>();
    }

    // A screen object named `kind` with the component T and the widgets it binds, stored in
    // the pool (for reuse by the next open of the kind).
    template <typename T>
    T* Pooled(PoolType kind, std::initializer_list<const char*> texts, std::initializer_list<const char*> buttons,
              std::initializer_list<const char*> nodes = {}, const std::function<void(eng::Node*)>& more = {}) {
        eng::Node* root = eng::Node::Create(std::string(EnumName(kind)));
        root->Transform().SetSizeDelta({800, 600});
        root->AddComponent<eng::Image>();
        for (const char* name : texts) TextChild(root, name);
        for (const char* name : buttons) ButtonChild(root, name);
        for (const char* name : nodes) Child(root, name);
        if (more) more(root);
        T* screen = root->AddComponent<T>();
        pool.SaveObject(kind, root, false);
        return screen;
    }

    eng::Node* Layer(PanelType type) { return manager.GetParentOfPanel(type); }
    static eng::Button* ButtonOf(eng::Component* screen, const char* name) {
        TemplateBinder binder(screen->GetNode());
        return binder.Optional<eng::Button>(name);
    }
};

}  // namespace screentest
