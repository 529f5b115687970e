/*
 * Turns the bytes of an evaluation file back into EvaluationFileContent, checking each item as it
 * goes. ParseEvaluationFile decodes the bytes one byte a character, splits them into lines and
 * gives them to a LineReader, which hands out one line per call in item order and keeps the first
 * error. After an error every later call returns empty, so the parser can read a run of items with
 * value_or and test failed() only where a value decides what follows. The counts and the two done
 * flags, read early, fix how many lines each later section holds.
 */
#include "casefile/core/EvaluationFile.h"

#include "platform/core/NumberForms.h"
#include "platform/core/ShownName.h"

#include <cmath>

namespace talvo {

QString DecodeFileText(const QByteArray& bytes)
{
    // fromLatin1 maps each byte to the code point of the same value, so no two bytes decode alike
    // and toLatin1 gives the same bytes back.
    return QString::fromLatin1(bytes);
}

QStringList SplitFileLines(const QString& text)
{
    // Splitting "a\r\nb\r\n" gives "a\r", "b\r" and "", and the empty last piece is dropped;
    // "a\r\nb" keeps "b", which the reader later refuses as cut short.
    QStringList lines = text.split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    // Only one CR at a line's end is removed; a CR anywhere else stays in the line for the parsers
    // to see.
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    return lines;
}

namespace {

// A carriage return inside a text could not be written back as one line.
std::optional<QString> parseTextLine(const QString& line)
{
    // Only text items get this check; number lines go straight to their own parsers.
    return line.contains(QLatin1Char('\r')) ? std::nullopt : ParseFileString(line);
}

} // namespace

// A 70-character text shows its first 60 characters followed by ..." so that a message never
// carries a whole 32,767-character line.
QString QuotedText(const QString& text)
{
    // A control character is shown by its code ("\x89PNG"), so the message stays one readable line.
    return QLatin1Char('"') + ShownName(text.left(60)) +
           (text.size() > 60 ? QStringLiteral("...\"") : QStringLiteral("\""));
}

namespace {

// Walks the lines in item order; the first line of a wrong form stops the walk with a message naming it.
class LineReader
{
public:
    // lastLineEnded: whether the file's last line has its line end; a line without one was cut short.
    LineReader(QStringList lines, bool lastLineEnded) : lines_(std::move(lines)), lastLineEnded_(lastLineEnded) {}

    // An error, once set, is never cleared, so every take after it returns empty without consuming
    // a line.
    bool failed() const { return !error_.isEmpty(); }
    const QString& error() const { return error_; }

    std::optional<QString> text(const QString& what)
    {
        return take<QString>(what, QStringLiteral("a text in double quotes"), parseTextLine);
    }
    std::optional<Integer> integer(const QString& what)
    {
        return take<Integer>(what, QStringLiteral("a whole number"), ParseFileInteger);
    }
    std::optional<Single> single(const QString& what)
    {
        return take<Single>(what, QStringLiteral("a number"), ParseFileSingle);
    }
    std::optional<Double> dbl(const QString& what)
    {
        return take<Double>(what, QStringLiteral("a number"), ParseFileNumber);
    }
    std::optional<bool> boolean(const QString& what)
    {
        return take<bool>(what, QStringLiteral("#TRUE# or #FALSE#"), ParseFileBoolean);
    }
    // A number that the reader converts to an Integer, rounding half to even.
    std::optional<Integer> integerFromNumber(const QString& what)
    {
        // The line is parsed as a general number and only then rounded, so 6.5 becomes 6 and 7.5
        // becomes 8.
        auto value = take<Double>(what, QStringLiteral("a whole number"), ParseFileNumber);
        if (!value)
            return std::nullopt;
        const double rounded = std::nearbyint(*value);
        // Out-of-range values are refused before the cast, so the cast only sees values in the
        // range the message names.
        if (rounded < -32768.0 || rounded > 32767.0)
            return reject<Integer>(what, QStringLiteral("a whole number from -32768 to 32767"));
        return static_cast<Integer>(rounded);
    }

    // The value last read lies outside what the arrays hold.
    template <typename T> std::optional<T> reject(const QString& what, const QString& form)
    {
        // Call only after a line was read: index_ is then that line's 1-based number and
        // lines_.at(index_ - 1) is its text.
        error_ = QStringLiteral("Line %1 should hold %2 (%3), but it holds %4.")
                     .arg(index_)
                     .arg(what, form, quoted(lines_.at(index_ - 1)));
        return std::nullopt;
    }

private:
    template <typename T, typename Parse> std::optional<T> take(const QString& what, const QString& form, Parse parse)
    {
        // No line is consumed after a failure, so index_ stays on the bad line and the first
        // message stands.
        if (failed())
            return std::nullopt;
        if (index_ >= lines_.size()) {
            error_ = QStringLiteral("The file ends after line %1, where line %2 should hold %3 (%4).")
                         .arg(index_)
                         .arg(index_ + 1)
                         .arg(what, form);
            return std::nullopt;
        }
        // Advancing first makes index_ the 1-based number of this line in every message below.
        ++index_;
        // Length is checked before parsing, so an overlong line is reported by its size rather
        // than parsed or quoted at length.
        if (lines_.at(index_ - 1).size() > EvaluationFileContent::MaxLineLength) {
            error_ = QStringLiteral("Line %1 should hold %2 (%3), but it is %4 characters long, longer than any line "
                                    "of an evaluation file.")
                         .arg(index_)
                         .arg(what, form)
                         .arg(lines_.at(index_ - 1).size());
            return std::nullopt;
        }
        // Only the last line can lack its end; it is refused even when it would parse, since its
        // value may be cut short.
        if (index_ == lines_.size() && !lastLineEnded_) {
            error_ = QStringLiteral("Line %1 should hold %2 (%3), but the file ends inside it, after %4.")
                         .arg(index_)
                         .arg(what, form, quoted(lines_.at(index_ - 1)));
            return std::nullopt;
        }
        std::optional<T> value = parse(lines_.at(index_ - 1));
        if (!value)
            return reject<T>(what, form);
        return value;
    }

    // An empty line is named "nothing" rather than shown as an empty pair of quotes.
    static QString quoted(const QString& line) { return line.isEmpty() ? QStringLiteral("nothing") : QuotedText(line); }

    QStringList lines_;
    bool lastLineEnded_;
    int index_ = 0; // lines read so far; the 1-based number of the last line read
    QString error_;
};

} // namespace

bool LooksLikeEvaluationFile(const QByteArray& bytes)
{
    // An empty file or any NUL byte is refused without looking for lines.
    if (bytes.isEmpty() || bytes.contains('\0'))
        return false;
    QByteArray first = bytes.left(bytes.indexOf('\n'));
    if (first.endsWith('\r'))
        first.chop(1);
    // Only the first line is tested; a file that passes may still fail ParseEvaluationFile with a
    // line-by-line message.
    return parseTextLine(DecodeFileText(first)).has_value();
}

QString NotAnEvaluationFileText(const QString& path)
{
    return QStringLiteral("\"%1\" is not a TalvoDSS evaluation file.").arg(ShownName(path));
}

std::optional<EvaluationFileContent> ParseEvaluationFile(const QByteArray& bytes, QString* error)
{
    const QString text = DecodeFileText(bytes);
    // The text ends with LF exactly when its last split line had a line end; a file ending in a
    // bare CR counts as unended.
    LineReader in(SplitFileLines(text), text.endsWith(QLatin1Char('\n')));
    EvaluationFileContent content;
    // error may be null; the reader's message is copied out only when a place for it is given.
    auto failed = [&]() -> std::optional<EvaluationFileContent> {
        if (error)
            *error = in.error();
        return std::nullopt;
    };

    // All three are read before one check; if an early one fails, the later calls return empty, so
    // *nc is dereferenced only after failed() is false.
    const auto scenario = in.text(QStringLiteral("the deposition scenario"));
    const auto farmType = in.text(QStringLiteral("the farm type"));
    const auto nc = in.integer(QStringLiteral("the number of countermeasures"));
    if (in.failed())
        return failed();
    if (*nc < 0 || *nc > EvaluationFileContent::MaxCountermeasures) {
        in.reject<int>(QStringLiteral("the number of countermeasures"), QStringLiteral("a whole number from 0 to 19"));
        return failed();
    }
    const auto nk = in.integer(QStringLiteral("the number of criteria"));
    if (in.failed())
        return failed();
    // Only ten criteria are accepted, so each score row and the weight and ideal lists hold ten
    // lines.
    if (*nk != EvaluationFileContent::StoredCriteria) {
        in.reject<int>(QStringLiteral("the number of criteria"), QStringLiteral("the number 10"));
        return failed();
    }
    content.DepositionScenario = *scenario;
    content.AgricultureType = *farmType;
    content.NumberOfCountermeasures = *nc;
    content.NumberOfCriteria = *nk;

    // A failed read leaves an empty name or zero as a placeholder; content is not returned then,
    // because the checks at the later failed() tests catch it.
    for (int i = 0; i < *nc; ++i)
        content.FinalCountermeasures.push_back(
            in.text(QStringLiteral("countermeasure %1").arg(i + 1)).value_or(QString()));
    for (int i = 0; i < *nc; ++i) {
        std::vector<Single> row;
        for (int j = 0; j < *nk; ++j)
            row.push_back(
                in.single(QStringLiteral("the score of countermeasure %1 against criterion %2").arg(i + 1).arg(j + 1))
                    .value_or(0));
        content.Scores.push_back(std::move(row));
    }
    // Lines come in LimitationAnswerOrder, so the ninth line fills record 9 and the tenth record
    // 8; messages name the record, not the line's place.
    for (int r : LimitationAnswerOrder())
        content.LimitationAnswers[static_cast<std::size_t>(r)] =
            in.text(QStringLiteral("the answer to site question %1").arg(r)).value_or(QString());
    // These flags decide which sections follow, so the check below makes sure both were read
    // before they are used.
    content.MCDMDone = in.boolean(QStringLiteral("whether the ranking was done")).value_or(false);
    content.EconomicDone = in.boolean(QStringLiteral("whether the costs were done")).value_or(false);
    if (in.failed())
        return failed();

    if (content.MCDMDone) {
        for (int j = 0; j < *nk; ++j)
            content.Weights.push_back(in.single(QStringLiteral("the weight of criterion %1").arg(j + 1)).value_or(0));
        for (int i = 0; i < *nc; ++i) {
            FinalScoreRecord entry;
            const QString what = QStringLiteral("the countermeasure of ranking entry %1").arg(i + 1);
            const auto index = in.integer(what);
            // The index is range-checked only when it was read; a failed read leaves the reader's
            // own error in place.
            if (index && (*index < 0 || *index >= EvaluationFileContent::MaxCountermeasures)) {
                in.reject<int>(what, QStringLiteral("a whole number from 0 to 18"));
                return failed();
            }
            entry.CountermeasureIndex = index.value_or(0);
            entry.Score = in.single(QStringLiteral("the score of ranking entry %1").arg(i + 1)).value_or(0);
            content.FinalScores.push_back(entry);
        }
        for (int j = 0; j < *nk; ++j)
            content.IdealValues.push_back(
                in.single(QStringLiteral("the ideal value of criterion %1").arg(j + 1)).value_or(0));
        // PValue is read as a number and rounded, so a fractional value on this line still reads.
        content.PValue = in.integerFromNumber(QStringLiteral("the value of p")).value_or(0);
    }
    if (content.EconomicDone) {
        for (int i = 0; i < *nc; ++i) {
            EconomicResultRecord result;
            result.CountermeasureIndex =
                in.integer(QStringLiteral("the countermeasure of cost entry %1").arg(i + 1)).value_or(0);
            result.Cost = in.dbl(QStringLiteral("the cost of entry %1").arg(i + 1)).value_or(0);
            result.Benefit = in.dbl(QStringLiteral("the benefit of entry %1").arg(i + 1)).value_or(0);
            content.EconomicResults.push_back(result);
        }
        // Record 8 stands twice; the later line wins.
        for (int r : EconomicAnswerOrder())
            content.EconomicAnswers[static_cast<std::size_t>(r)] =
                in.text(QStringLiteral("the answer to farm question %1").arg(r)).value_or(QString());
        // Record r goes to EconomicValues[r - 42]: record 42 at index 0, record 136 at index 94.
        for (int r = 42; r <= 136; ++r)
            content.EconomicValues[static_cast<std::size_t>(r - 42)] =
                in.dbl(QStringLiteral("the value of economic variable %1").arg(r)).value_or(0);
    }
    // One check covers both optional sections, since any failure inside them leaves the reader's
    // error set.
    if (in.failed())
        return failed();
    return content;
}

} // namespace talvo
