// Writes the Debian package's copyright file in the machine-readable format, from the texts the about box shows:
//   NewTalvoCopyrightWriter OUTPUT-FILE UPSTREAM-NAME

#include "shell/core/ShellTexts.h"

#include <QSaveFile>
#include <QStringList>

#include <cstdio>

namespace {

constexpr int LineWidth = 79;

// A text as continuation lines of a field: each begins with a blank, and words wrap before the width.
QString continuation(const QString& text)
{
    QString lines;
    QString line;
    for (const QString& word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!line.isEmpty() && line.size() + 1 + word.size() > LineWidth) {
            lines += line + QLatin1Char('\n');
            line.clear();
        }
        line += QLatin1Char(' ') + word;
    }
    return lines + line + QLatin1Char('\n');
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s OUTPUT-FILE UPSTREAM-NAME\n", argv[0]);
        return 2;
    }
    using namespace talvo;
    // The project states no licence of its own: its terms are the about box's, under a name of ours.
    QString text = QStringLiteral("Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n"
                                  "Upstream-Name: %1\n\n"
                                  "Files: *\n"
                                  "Copyright: %2\n"
                                  "License: TalvoDSS-conditions\n")
                       .arg(QString::fromLocal8Bit(argv[2]), CopyrightText);
    const QStringList terms{ConditionsOfUseText, IntellectualPropertyText, DisclaimerText};
    for (qsizetype i = 0; i < terms.size(); ++i)
        text += (i > 0 ? QStringLiteral(" .\n") : QString()) + continuation(terms.at(i));

    QSaveFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::WriteOnly) || file.write(text.toUtf8()) < 0 || !file.flush() || !file.commit()) {
        std::fprintf(stderr, "%s: could not write %s: %s\n", argv[0], argv[1], qPrintable(file.errorString()));
        return 1;
    }
    return 0;
}
