#include "casefile/ui/ResultsTextBox.h"

#include <QMimeData>
#include <QTextDocumentFragment>

namespace talvo {
namespace {

// Qt breaks a word wider than the box in time that grows with the square of the word's length, and a name from a
// file may be one word of 32,767 characters. A long word is shown with a zero width space every few characters,
// where a line may break. No text shown here holds that character (the files are Latin-1), so a copy drops them.
constexpr qsizetype LongWord = 32;
constexpr qsizetype BreakEvery = 16;
constexpr QChar BreakPoint(0x200B);

QString withBreakPoints(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    qsizetype run = 0;
    for (const QChar c : text) {
        run = c.isSpace() ? 0 : run + 1;
        if (run > LongWord && run % BreakEvery == 1)
            shown += BreakPoint;
        shown += c;
    }
    return shown;
}

} // namespace

ResultsTextBox::ResultsTextBox(QWidget* parent) : QPlainTextEdit(parent)
{
    setReadOnly(true);
}

void ResultsTextBox::setText(const QString& text)
{
    text_ = text;
    QString shown = withBreakPoints(text);
    shown.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    setPlainText(shown);
}

QMimeData* ResultsTextBox::createMimeDataFromSelection() const
{
    auto* copied = new QMimeData();
    copied->setText(textCursor().selection().toPlainText().remove(BreakPoint));
    return copied;
}

} // namespace talvo
