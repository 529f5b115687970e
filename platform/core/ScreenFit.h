#pragma once

#include <QList>
#include <QRect>

namespace talvo {

// Whether the areas taken together hold the whole rectangle.
bool Covered(const QRect& rect, const QList<QRect>& areas);

// A window's rectangle brought inside an area: cut to the area's size when the window may be resized, then moved the
// least distance that brings it inside. A fixed-size window larger than the area is only moved, its top left corner
// into the area.
QRect FittedInside(const QRect& rect, const QRect& area, bool resizable);

// Where a resizable top-level window whose outer rectangle is rect goes among the screens' available areas, the
// primary first, all in one unit: where it is, when those areas together hold it whole; otherwise fitted inside the
// one that holds most of its title bar (its top titleBarHeight, across its whole width), or inside the primary one
// when its title bar does not lie wholly on them. With no areas it stays where it is.
QRect PlacedOnScreens(const QRect& rect, int titleBarHeight, const QList<QRect>& areas);

} // namespace talvo
