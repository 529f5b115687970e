#include "platform/core/ShownName.h"

namespace talvo {
namespace {

bool reordersOrBreaks(char16_t code)
{
    return code == 0x061C || code == 0x200E || code == 0x200F || (code >= 0x2028 && code <= 0x202E) ||
           (code >= 0x2066 && code <= 0x2069);
}

QString hex(char16_t code, int digits)
{
    return QString::number(code, 16).toUpper().rightJustified(digits, u'0');
}

} // namespace

QString ShownName(const QString& name)
{
    QString shown;
    shown.reserve(name.size());
    // Surrogate pairs pass through as two unchanged units.
    for (const QChar c : name) {
        const char16_t code = c.unicode();
        if (code < 0x20 || (code >= 0x7F && code <= 0x9F))
            shown += QStringLiteral("\\x") + hex(code, 2);
        else if (reordersOrBreaks(code))
            shown += QStringLiteral("\\u{") + hex(code, 4) + QLatin1Char('}');
        else
            shown += c;
    }
    return shown;
}

} // namespace talvo
