#pragma once
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Node.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/EventSystem.h"
#include "support/HeadlessEngine.h"

namespace uitest {

// A headless "MainScene" with an event system. Widgets go under "Canvas/MainPanel", whose
// centre is the screen's centre (540, 960) and where one unit is one reference pixel.
class UiTest : public ::testing::Test {
protected:
    UiTest() { eng::Node::Create("EventSystem")->AddComponent<eng::EventSystem>(); }

    static eng::Node* Panel() { return eng::Node::FindInScene("Canvas/MainPanel"); }

    // A node centred at (x, y) from the panel's centre, w x h units.
    static eng::Node* Widget(const std::string& name, float x, float y, float w, float h, eng::Node* parent = nullptr) {
        eng::Node* node = eng::Node::Create(name, parent ? parent : Panel());
        node->Transform().SetAnchoredPosition({x, y});
        node->Transform().SetSizeDelta({w, h});
        return node;
    }

    // Screen point of a panel point (origin bottom left of the screen).
    static eng::Vec2 Screen(float x, float y) { return {540 + x, 960 + y}; }

    void Tap(float x, float y) {
        engine->GetInput().PushDown(Screen(x, y));
        engine->GetInput().PushUp(Screen(x, y));
        engine.Step();
    }

    // A w x h picture filled with one colour, with a frame of another `border` texels wide.
    eng::Sprite SolidSprite(int w, int h, uint32_t rgba, int border = 0, uint32_t borderRgba = 0) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA8888);
        SDL_FillRect(s, nullptr, border > 0 ? borderRgba : rgba);
        SDL_Rect inner{border, border, w - 2 * border, h - 2 * border};
        SDL_FillRect(s, &inner, rgba);
        eng::Sprite sprite;
        sprite.texture = eng::Texture::FromSurface(engine->GetRenderer(), s);
        sprite.border = {float(border), float(border), float(border), float(border)};
        SDL_FreeSurface(s);
        return sprite;
    }

    // The pixel at a panel point after drawing a frame (canvas pixels run down from the top).
    uint32_t PixelAt(float x, float y) {
        engine->RenderFrame();
        return engine->GetRenderer().ReadPixels().At(int(540 + x), int(960 - y));
    }

    std::vector<std::string> events;  // written by test components; outlives the engine
    testsupport::HeadlessEngine engine;
};

}  // namespace uitest
