#pragma once

#include <QString>

namespace talvo {

// What a control shows of a text from a file. A name may be 32,767 characters long, far more than a grid cell, a
// legend entry or a chart label has room for; laying it all out would cost time for nothing anyone can see.

inline const QString Ellipsis = QStringLiteral("\u2026");

// The text's first `most` characters, then "…" when more than blanks follow them.
QString ShownStart(const QString& text, qsizetype most);

// Whether anything but blanks stands in the text from `from` on.
bool HasTextFrom(const QString& text, qsizetype from);

} // namespace talvo
