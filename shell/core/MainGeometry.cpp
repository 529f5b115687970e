/*
 * Turns the four stored texts for the main window's place into a rectangle in twips that lies on
 * the given screens. A text that does not parse, is not finite or exceeds a million in size
 * invalidates all four, as does a width or height of zero or less; the whole set then becomes a
 * value-initialised MainGeometry. PlacedOnScreens fits the rounded rectangle to the screens,
 * allowing for the title bar's height.
 */
#include "shell/core/MainGeometry.h"

#include "platform/core/NumberForms.h"
#include "platform/core/ScreenFit.h"
#include "platform/core/Twips.h"

#include <cmath>
#include <optional>

namespace talvo {
namespace {

// Far beyond any screen, yet safe to turn into pixels.
constexpr Single LargestCoordinate = 1.0e6f;

std::optional<Single> coordinate(const QString& text)
{
    // "2e6" parses but exceeds LargestCoordinate, so it counts as missing.
    const std::optional<Single> value = ParseFileSingle(text);
    if (!value || !std::isfinite(*value) || std::fabs(*value) > LargestCoordinate)
        return std::nullopt;
    return value;
}

} // namespace

MainGeometry MainGeometryFromSettings(const QString& left, const QString& top, const QString& width,
                                      const QString& height, const QList<QRect>& screensInTwips)
{
    const auto l = coordinate(left), t = coordinate(top), w = coordinate(width), h = coordinate(height);
    const bool valid = l && t && w && h && *w > 0 && *h > 0;
    const MainGeometry stored = valid ? MainGeometry{*l, *t, *w, *h} : MainGeometry{};
    const QRect place(static_cast<int>(std::lround(stored.Left)), static_cast<int>(std::lround(stored.Top)),
                      static_cast<int>(std::lround(stored.Width)), static_cast<int>(std::lround(stored.Height)));
    const QRect placed = PlacedOnScreens(place, PixelsToTwips(TitleBarPixels), screensInTwips);
    // An unmoved place returns the stored values with their fractions intact.
    if (placed == place)
        return stored;
    return MainGeometry{Single(placed.x()), Single(placed.y()), Single(placed.width()), Single(placed.height())};
}

QString GeometrySettingText(Single value)
{
    return FormatStandard(value);
}

} // namespace talvo
