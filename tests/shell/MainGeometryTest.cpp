/*
 * Checks how MainGeometryFromSettings turns four stored texts and a list of screen rectangles into
 * a window place, and how GeometrySettingText writes a value back as text. Screens are given in
 * twips at 15 a pixel. Any stored text that cannot be read as one number, or that gives no usable
 * place, yields the defaults 100, 100, 6900 by 8700.
 */
#include "shell/core/MainGeometry.h"

#include <gtest/gtest.h>

#include <array>

namespace talvo {
namespace {

const QList<QRect> OneScreen = {QRect(0, 0, 1920 * 15, 1080 * 15)};
// The second screen sits right of the first, from x 28800 to 48000 and 15360 high; the first is
// 16200 high.
const QList<QRect> TwoScreens = {QRect(0, 0, 1920 * 15, 1080 * 15), QRect(1920 * 15, 0, 1280 * 15, 1024 * 15)};

struct GeometryCase
{
    const char* name;
    QString left, top, width, height;
    QList<QRect> screens;
    bool kept; // else the defaults
};

TEST(MainGeometry, StoredTextsThatAreNoPlaceGiveTheDefaults)
{
    // With no screens known, a place is kept however far out it lies, as 500000 shows; 1e39 passes
    // the float range, and 1e7 lies past one screen 28800 wide.
    const GeometryCase cases[] = {
        {"plain", "1500", "900", "9000", "7500", OneScreen, true},
        {"decimals and blanks", " 1500.5 ", "900", "9000", "7500", OneScreen, true},
        {"on the second screen", "30000", "900", "9000", "7500", TwoScreens, true},
        {"no screens known", "500000", "900", "9000", "7500", {}, true},
        {"not a number", "abc", "900", "9000", "7500", OneScreen, false},
        {"empty", "1500", "", "9000", "7500", OneScreen, false},
        {"two numbers", "1500", "900", "9000 7500", "7500", OneScreen, false},
        {"infinite", "1500", "900", "inf", "7500", OneScreen, false},
        {"overflows a Single", "1500", "900", "1e39", "7500", OneScreen, false},
        {"too large to place", "1e7", "900", "9000", "7500", OneScreen, false},
        {"zero width", "1500", "900", "0", "7500", OneScreen, false},
        {"negative height", "1500", "900", "9000", "-7500", OneScreen, false},
    };
    for (const GeometryCase& c : cases) {
        SCOPED_TRACE(c.name);
        const MainGeometry g = MainGeometryFromSettings(c.left, c.top, c.width, c.height, c.screens);
        if (c.kept) {
            // Blanks are trimmed, so " 1500.5 " keeps 1500.5.
            EXPECT_EQ(g.Left, c.left.trimmed().toFloat());
            EXPECT_EQ(g.Width, c.width.toFloat());
        } else {
            EXPECT_EQ(g.Left, 100.0f);
            EXPECT_EQ(g.Top, 100.0f);
            EXPECT_EQ(g.Width, 6900.0f);
            EXPECT_EQ(g.Height, 8700.0f);
        }
    }
}

// A place that the screens together hold stays, though no one screen would; one that they do not is cut to the screen
// that holds most of its title bar and moved into it.
TEST(MainGeometry, APlaceTheScreensHoldStaysElseItIsCutToItsScreen)
{
    const auto place = [](const char* left, const char* width, const char* height) {
        const MainGeometry g = MainGeometryFromSettings(left, "1500", width, height, TwoScreens);
        return std::array{g.Left, g.Top, g.Width, g.Height};
    };
    // From 15000 to 46500 across and 1500 to 10500 down, the place lies within the two screens
    // together, so it stays.
    EXPECT_EQ(place("15000", "31500", "9000"), (std::array<Single, 4>{15000, 1500, 31500, 9000}));
    // Left 35000 lies on the second screen, but 16000 is taller than its 15360, so the height is
    // cut to 15360 and the top moved to 0.
    EXPECT_EQ(place("35000", "9000", "16000"), (std::array<Single, 4>{35000, 0, 9000, 15360}));
    // Bottom 16500 passes both heights; the title bar covers 13800 twips of the first screen and
    // 17700 of the second, so the place is cut to the second's 19200 width at left 28800, and the
    // top becomes 360, 15360 less 15000.
    EXPECT_EQ(place("15000", "31500", "15000"), (std::array<Single, 4>{28800, 360, 19200, 15000}));
}

TEST(MainGeometry, StoredAsDecimalText)
{
    EXPECT_EQ(GeometrySettingText(6900), QStringLiteral("6900"));
    EXPECT_EQ(GeometrySettingText(-150), QStringLiteral("-150"));
    EXPECT_EQ(GeometrySettingText(1500.5f), QStringLiteral("1500.5"));
}

} // namespace
} // namespace talvo
