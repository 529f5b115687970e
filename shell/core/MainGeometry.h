#pragma once

#include "platform/core/BasicTypes.h"

#include <QList>
#include <QRect>
#include <QString>

namespace talvo {

// The main window's place and size in twips, as the settings store keeps them.
struct MainGeometry
{
    Single Left = 100;
    Single Top = 100;
    Single Width = 6900;
    Single Height = 8700;
};

// The top of a window that must lie on the screens for it to stay where it is: its title bar, in pixels.
constexpr int TitleBarPixels = 30;

inline const QString SettingsSection = QStringLiteral("Settings");
inline const QString MainLeftKey = QStringLiteral("MainLeft");
inline const QString MainTopKey = QStringLiteral("MainTop");
inline const QString MainWidthKey = QStringLiteral("MainWidth");
inline const QString MainHeightKey = QStringLiteral("MainHeight");

// The geometry from the four stored texts (left, top, width, height), read as Singles. A text that is not a
// number or a size that is not positive gives the defaults for all four, placed as stored ones are. The place is used
// as stored when the screens' available areas taken together (in twips, the primary screen first) hold it whole, as
// when it spreads over two screens. Otherwise it is cut to, and moved the least distance into, the screen that holds
// most of its title bar (its top TitleBarPixels across its whole width), or the primary one when its title bar does
// not lie wholly on the screens, as after a move to a smaller screen.
MainGeometry MainGeometryFromSettings(const QString& left, const QString& top, const QString& width,
                                      const QString& height, const QList<QRect>& screensInTwips);

// The stored text of one coordinate.
QString GeometrySettingText(Single value);

} // namespace talvo
