#pragma once
// The screens of the night and the morning opened through the screen manager from the shipped
// templates and pictures, over the run of tests/model/NightFixture.h (day 10, a Wednesday, in
// the sun, every need at 50, 100 money) with 100 days to serve.
#include <gtest/gtest.h>


#include "engine/render/Renderer.h"
#include "framework/ScreenFixture.h"
#include "game/home/MaskPanel.h"
#include "game/home/NewDayPanel.h"
#include "tests/model/NightFixture.h"

class NightScreenFixture : public screentest::ShippedScreens<NightFixture> {
protected:
    void SetUp() override {
        ShippedScreens::SetUp();
        Value(RoleHiddenValue::MaxDay) = 100;
    }

    // The curtain as start-up opens it: on the hit layer, with no arguments.
    MaskPanel* OpenCurtain() {
        return manager.OpenPanel<MaskPanel>(manager.GetParentOfPanel(PanelType::HitPanel), true, {});
    }
    NewDayPanel* Report() { return dynamic_cast<NewDayPanel*>(manager.OpenedPanel(PoolType::NewDayPanel)); }

    struct Rgb {
        int r, g, b;
    };
    static Rgb At(const eng::Renderer::Pixels& pixels, int x, int y) {
        const uint32_t p = pixels.At(x, y);
        return {static_cast<int>(p >> 24 & 0xff), static_cast<int>(p >> 16 & 0xff), static_cast<int>(p >> 8 & 0xff)};
    }
};
