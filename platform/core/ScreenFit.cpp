/*
 * Decides where a window goes among the screens. Covered subtracts each area from the rectangle
 * piece by piece, and FittedInside clamps a rectangle into one area. PlacedOnScreens first tests
 * the whole window, then the strip of its title bar, to choose the area it fits into.
 */
#include "platform/core/ScreenFit.h"

#include <algorithm>

namespace talvo {

bool Covered(const QRect& rect, const QList<QRect>& areas)
{
    // What is left of the rectangle once each area is taken away.
    QList<QRect> rest{rect};
    for (const QRect& area : areas) {
        QList<QRect> left;
        for (const QRect& piece : rest) {
            const QRect common = piece.intersected(area);
            if (common.isEmpty()) {
                left << piece;
                continue;
            }
            // Each piece that overlaps the area splits into up to four: bands of the piece's full
            // width above and below the overlap, then the parts left and right of it within the
            // overlap's rows. Piece (0,0)-(99,99) minus area (50,0)-(149,49) leaves (0,50)-(99,99)
            // and (0,0)-(49,49).
            left << QRect(QPoint(piece.left(), piece.top()), QPoint(piece.right(), common.top() - 1))
                 << QRect(QPoint(piece.left(), common.bottom() + 1), QPoint(piece.right(), piece.bottom()))
                 << QRect(QPoint(piece.left(), common.top()), QPoint(common.left() - 1, common.bottom()))
                 << QRect(QPoint(common.right() + 1, common.top()), QPoint(piece.right(), common.bottom()));
            left.removeIf([](const QRect& r) { return r.isEmpty(); });
        }
        rest = left;
    }
    return rest.isEmpty();
}

QRect FittedInside(const QRect& rect, const QRect& area, bool resizable)
{
    QRect fitted = rect;
    if (resizable)
        fitted.setSize(rect.size().boundedTo(area.size()));
    // The min is taken first, so when the window is wider than the area the max wins. With area
    // left 0, width 100 and a window 120 wide at left 30: min(30, -20) = -20, then max(0, -20) =
    // 0.
    fitted.moveLeft(std::max(area.left(), std::min(fitted.left(), area.left() + area.width() - fitted.width())));
    fitted.moveTop(std::max(area.top(), std::min(fitted.top(), area.top() + area.height() - fitted.height())));
    return fitted;
}

QRect PlacedOnScreens(const QRect& rect, int titleBarHeight, const QList<QRect>& areas)
{
    if (areas.isEmpty() || Covered(rect, areas))
        return rect;
    const QRect titleBar(rect.topLeft(), QSize(rect.width(), titleBarHeight));
    if (!Covered(titleBar, areas))
        return FittedInside(rect, areas.first(), true);
    // The area whose overlap with the title bar is largest wins. The products are taken in qint64
    // so large areas cannot overflow int, and on a tie max_element keeps the earlier area, so the
    // primary one is preferred.
    const QRect& its = *std::max_element(areas.begin(), areas.end(), [&titleBar](const QRect& a, const QRect& b) {
        const QRect x = a.intersected(titleBar), y = b.intersected(titleBar);
        return qint64(x.width()) * x.height() < qint64(y.width()) * y.height();
    });
    return FittedInside(rect, its, true);
}

} // namespace talvo
