/*
 * Shortens text for display; ShownStart adds the ellipsis only when HasTextFrom finds something
 * beyond the cut.
 */
#include "platform/core/ShownText.h"

#include <algorithm>

namespace talvo {

bool HasTextFrom(const QString& text, qsizetype from)
{
    // A negative start counts from 0.
    for (qsizetype i = std::max<qsizetype>(from, 0); i < text.size(); ++i) {
        if (!text.at(i).isSpace())
            return true;
    }
    return false;
}

QString ShownStart(const QString& text, qsizetype most)
{
    return HasTextFrom(text, most) ? text.left(most) + Ellipsis : text;
}

} // namespace talvo
