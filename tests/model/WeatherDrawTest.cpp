#include "tests/model/WorldFixture.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>

namespace {

class WeatherDrawTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Install();
    }

    // Band widths from the bottom of the scale up, the base, the window width, and the world offset.
    struct Scale {
        float sun, snow, bigSnow, storm, base, window;
        int32_t offset;
    };

    void Use(const Scale& s) {
        WorldValue(WorldHiddenValue::SunRegion) = s.sun;
        WorldValue(WorldHiddenValue::SnowRegion) = s.snow;
        WorldValue(WorldHiddenValue::BigSnowRegion) = s.bigSnow;
        WorldValue(WorldHiddenValue::StromRegion) = s.storm;
        WorldValue(WorldHiddenValue::InitialWorldTempValue) = s.base;
        WorldValue(WorldHiddenValue::WeatherRegion) = s.window;
        World().set_curworldtemperature(s.offset);
    }
};

const float kAboveHalf = std::nextafter(0.5f, 1.f);

// Next week's weather for a window and a draw r: each weather's share of the window is walked
// from Sun upwards, and the first whose running share reaches r is drawn.
TEST_F(WeatherDrawTest, TheDrawWalksTheWindowsSharesFromSunUpwards) {
    const Scale even{20, 20, 20, 20, 40, 20, 0};           // window 30..50: Snow 10, BigSnow 10
    const Scale inSun{20, 20, 20, 20, 40, 20, -30};        // window 0..20: Sun alone
    const Scale threeBands{20, 10, 20, 100, 25, 40, 0};    // window 5..45: Sun 15, Snow 10, BigSnow 15
    const Scale fourBands{10, 10, 10, 100, 25, 40, 0};     // window 5..45: Sun 5, Snow 10, BigSnow 10, Storm 15
    const Scale snowToStorm{20, 20, 20, 20, 50, 40, 0};    // window 30..70: Snow 10, BigSnow 20, Storm 10
    const Scale pastTheTop{20, 20, 20, 20, 100, 20, 0};    // window 90..110: Storm alone, beyond its band
    const Scale shippedDay12{20, 15, 15, 100, 8, 16, 12};  // window 12..28: Sun 8, Snow 8
    const Scale shippedDay47{20, 15, 15, 100, 8, 16, 47};  // window 47..63: BigSnow 3, Storm 13
    struct Case {
        const char* what;
        Scale scale;
        float r;
        WeatherType drawn;
    };
    const Case cases[] = {
        {"even, r 0", even, 0.f, WeatherType::Snow},
        {"even, r 0.5", even, 0.5f, WeatherType::Snow},
        {"even, just above 0.5", even, kAboveHalf, WeatherType::BigSnow},
        {"even, r 1", even, 1.f, WeatherType::BigSnow},
        {"in Sun, r 1", inSun, 1.f, WeatherType::Sun},
        {"three bands, r 0.375", threeBands, 0.375f, WeatherType::Sun},
        {"three bands, r 0.376", threeBands, 0.376f, WeatherType::Snow},
        {"three bands, r 0.626", threeBands, 0.626f, WeatherType::BigSnow},
        {"four bands, r 0.125", fourBands, 0.125f, WeatherType::Sun},
        {"four bands, r 0.3", fourBands, 0.3f, WeatherType::Snow},
        {"four bands, r 0.6", fourBands, 0.6f, WeatherType::BigSnow},
        {"four bands, r 0.7", fourBands, 0.7f, WeatherType::Storm},
        {"snow to storm, r 0.25", snowToStorm, 0.25f, WeatherType::Snow},
        {"snow to storm, r 0.75", snowToStorm, 0.75f, WeatherType::BigSnow},
        {"snow to storm, r 0.76", snowToStorm, 0.76f, WeatherType::Storm},
        {"past the top, r 1", pastTheTop, 1.f, WeatherType::Storm},
        {"shipped day 12, r 0.5", shippedDay12, 0.5f, WeatherType::Sun},
        {"shipped day 12, r 0.51", shippedDay12, 0.51f, WeatherType::Snow},
        {"shipped day 47, r 0.18", shippedDay47, 0.18f, WeatherType::BigSnow},
        {"shipped day 47, r 0.2", shippedDay47, 0.2f, WeatherType::Storm},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Use(c.scale);
        World().set_nextweekweather(-1);
        Script({c.r});
        Model().WeatherInitial();
        EXPECT_EQ(World().nextweekweather(), static_cast<int32_t>(c.drawn));
        EXPECT_EQ(World().predicnextweekweather(), World().nextweekweather());
    }
}

// Window ends truncated toward zero can leave the shares short of the window's width: a draw
// beyond them keeps last week's draw.
TEST_F(WeatherDrawTest, ADrawBeyondTheSharesKeepsLastWeeksWeather) {
    Use({20, 20, 20, 20, 10, 25, 0});  // 10 - 12.5 gives -2, 10 + 12.5 gives 22: Sun 22, Snow 2 of 25
    World().set_nextweekweather(3);
    Script({0.97f});
    Model().WeatherInitial();
    EXPECT_EQ(World().nextweekweather(), 3);
    EXPECT_EQ(World().predicnextweekweather(), 3);
    Script({0.95f});
    Model().WeatherInitial();
    EXPECT_EQ(World().nextweekweather(), static_cast<int32_t>(WeatherType::Snow));
}

// With the shipped scale the window climbs one step a day from sun to storm.
TEST_F(WeatherDrawTest, TheWindowClimbsAsTheWorldCools) {
    const Scale firstSunday{20, 15, 15, 100, 8, 16, 5};  // window 5..21: Snow 1 in 16
    Use(firstSunday);
    Script({15.f / 16.f, 15.5f / 16.f});
    Model().WeatherInitial();
    EXPECT_EQ(World().nextweekweather(), static_cast<int32_t>(WeatherType::Sun));
    Model().WeatherInitial();
    EXPECT_EQ(World().nextweekweather(), static_cast<int32_t>(WeatherType::Snow));
    Use({20, 15, 15, 100, 8, 16, 54});  // window 54..70: storm for good
    Script({0.f});
    Model().WeatherInitial();
    EXPECT_EQ(World().nextweekweather(), static_cast<int32_t>(WeatherType::Storm));
}

// 10,000 seeded draws for a window across two bands (Snow 6, BigSnow 10 of 16) fall into each
// weather in proportion to its overlap.
TEST_F(WeatherDrawTest, ManyDrawsFollowTheOverlapsOfTheWindow) {
    Use({20, 20, 20, 20, 40, 16, 2});  // window 34..50
    GameRandom::SetSeed(20240601);
    std::array<int, 4> drawn{};
    constexpr int kDraws = 10000;
    for (int i = 0; i < kDraws; ++i) {
        Model().WeatherInitial();
        ++drawn.at(static_cast<size_t>(World().nextweekweather()));
    }
    EXPECT_EQ(drawn[0] + drawn[3], 0);
    EXPECT_NEAR(drawn[1] / double(kDraws), 6.0 / 16, 0.02);
    EXPECT_NEAR(drawn[2] / double(kDraws), 10.0 / 16, 0.02);
}

}  // namespace
