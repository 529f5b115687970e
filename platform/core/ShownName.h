#pragma once

#include <QString>

namespace talvo {

// A file name, or a line read from a file, as shown to the user: control characters (C0, DEL, C1) show as "\xNN",
// and the characters that reorder text or break a line (the bidi controls, U+2028, U+2029) as "\u{NNNN}". So a name
// keeps to one line and reads in its own order; the name itself, as stored and used, is unchanged.
QString ShownName(const QString& name);

} // namespace talvo
