/*
 * Checks how colours are read from hex text and names, and how they are packed into 32-bit words
 * with red in the top byte and alpha in the lowest.
 */
#include "engine/render/Color.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using eng::Color;

TEST(Color, FromHexReadsSixOrEightDigits) {
    EXPECT_EQ(Color::FromHex("#FF0000"), Color::Red());
    EXPECT_EQ(Color::FromHex("#00ff00"), Color::Green());
    const auto translucent = Color::FromHex("#0000FF80");
    ASSERT_TRUE(translucent);
    EXPECT_EQ(translucent->ToRgba8(), 0x0000FF80u);
    EXPECT_EQ(Color::FromHex("#336699")->ToRgba8(), 0x336699FFu);

    // Signs and spaces are listed because common number parsers accept them; here each character
    // after the # must be a hex digit.
    for (const char* bad : {"", "#", "FF0000", "#FF00", "#FF0000F", "#GG0000", "#FF0000FFF", "#+F0000", "#-1FFFF",
                            " #FF0000", "#FF 000"}) {
        EXPECT_EQ(Color::FromHex(bad), std::nullopt) << '"' << bad << '"';
    }
}

TEST(Color, NamedColoursInLowerCase) {
    EXPECT_EQ(Color::FromName("red"), Color::Red());
    EXPECT_EQ(Color::FromName("white"), Color::White());
    EXPECT_EQ(Color::FromName("clear")->a, 0);
    EXPECT_EQ(Color::FromName("yellow"), Color::FromHex("#FFFF00"));
    EXPECT_EQ(Color::FromName("Red"), std::nullopt);
    EXPECT_EQ(Color::FromName("crimson"), std::nullopt);
}

TEST(Color, EightBitFormClampsAndRounds) {
    // 2 clamps to FF, -1 and NaN become 00, and 0.5 * 255 = 127.5 rounds up to 80 hex.
    EXPECT_EQ((Color{2, -1, 0.5f, NAN}).ToRgba8(), 0xFF008000u);
    EXPECT_EQ((Color::Red() * Color{0.5f, 1, 1, 0.5f}).ToRgba8(), 0x80000080u);
}

}  // namespace
