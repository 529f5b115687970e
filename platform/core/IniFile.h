#pragma once

// The settings file and the component registry, in the INI form that QSettings writes: files of earlier versions read
// the same, and what is written here reads the same there. They are not read and written through QSettings because
// its save takes a lock file beside them (`<file>.lock`, and `<file>.lock.rmlock` to clear a stale one) that it reads
// without bound and waits on for good when a FIFO, a folder or a stale lock it cannot remove stands there. Here
// nothing but the file itself is read, by handle and bounded; a save replaces it through a new file beside it, so that
// a save cut short leaves the old file whole. There is no lock: of two saves at the same moment the later one stands,
// whole. Header-only: the control libraries write the registry and link Qt alone.

#include "platform/core/RegularFile.h"

#include <QDir>
#include <QFileInfo>
#include <QHash>
#include <QString>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <unistd.h>

namespace talvo {

namespace ini_detail {

inline bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}
inline int hexValue(char c)
{
    return c >= '0' && c <= '9'   ? c - '0'
           : c >= 'a' && c <= 'f' ? c - 'a' + 10
           : c >= 'A' && c <= 'F' ? c - 'A' + 10
                                  : -1;
}

// A key as QSettings writes it: letters, digits, "_-." as they are, '/' as '\', any other character as %XX or %UXXXX.
inline QByteArray escapedKey(const QString& key)
{
    QByteArray out;
    for (const QChar c : key) {
        const char16_t u = c.unicode();
        if (u == '/')
            out += '\\';
        else if ((u >= 'a' && u <= 'z') || (u >= 'A' && u <= 'Z') || (u >= '0' && u <= '9') || u == '_' || u == '-' ||
                 u == '.')
            out += char(u);
        else if (u <= 0xff)
            out += '%' + QByteArray::number(u, 16).toUpper().rightJustified(2, '0');
        else
            out += "%U" + QByteArray::number(u, 16).toUpper().rightJustified(4, '0');
    }
    return out;
}

inline QString unescapedKey(QByteArrayView raw)
{
    const QString text = QString::fromUtf8(raw);
    QString key;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        const qsizetype digits = c == u'%' && i + 1 < text.size() && text[i + 1] == u'U' ? 4 : 2;
        const qsizetype first = i + 1 + (digits == 4 ? 1 : 0);
        bool ok = false;
        const ushort code = c == u'%' && first + digits <= text.size() ? text.mid(first, digits).toUShort(&ok, 16) : 0;
        if (ok) {
            key += QChar(code);
            i = first + digits - 1;
        } else {
            key += c == u'\\' ? QChar(u'/') : c;
        }
    }
    return key;
}

// A text value as QSettings writes it: '@' first doubled (a NUL inside makes it @String(...)), C escapes, UTF-8, and
// quotes around a value holding ";,=" or starting or ending with a blank.
inline QByteArray escapedText(const QString& value)
{
    const QString text = value.contains(QChar(0))             ? QStringLiteral("@String(%1)").arg(value)
                         : value.startsWith(QLatin1Char('@')) ? QLatin1Char('@') + value
                                                              : value;
    static const char named[] = "\a\b\f\n\r\t\v\"\\";
    static const char letters[] = "abfnrtv\"\\";
    QByteArray out;
    bool quote = false;
    bool hexNext = false; // a hex digit right after a numeric escape would join it
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t u = text[i].unicode();
        quote = quote || u == ';' || u == ',' || u == '=';
        if (hexNext && u < 0x80 && hexValue(char(u)) >= 0) {
            out += "\\x" + QByteArray::number(u, 16);
            continue;
        }
        hexNext = false;
        if (const char* at = u != 0 && u < 0x80 ? std::strchr(named, char(u)) : nullptr) {
            out += '\\';
            out += letters[at - named];
        } else if (u < 0x20) {
            out += u == 0 ? QByteArray("\\0") : "\\x" + QByteArray::number(u, 16);
            hexNext = true;
        } else if (QChar::isHighSurrogate(u) && i + 1 < text.size()) {
            out += text.mid(i++, 2).toUtf8();
        } else {
            out += QString(text[i]).toUtf8();
        }
    }
    if (quote || out.startsWith(' ') || out.endsWith(' '))
        out = '"' + out + '"';
    return out;
}

// The text of a value as it stands in the file, read as QSettings reads it; nothing for a list, which QSettings makes
// of a value with a comma outside quotes, and for the typed values it writes as @Type(...).
inline std::optional<QString> unescapedText(QByteArrayView raw)
{
    static const char letters[] = "abfnrtv\"?'\\";
    static const char named[] = "\a\b\f\n\r\t\v\"?'\\";
    QString text;
    bool quoted = false;
    bool inQuotes = false;
    qsizetype kept = 0; // trailing blanks beyond this are dropped, unless the value was quoted
    qsizetype i = 0;
    const auto skipBlanks = [&] {
        while (i < raw.size() && isBlank(raw[i]))
            ++i;
        kept = text.size();
    };
    skipBlanks();
    while (i < raw.size()) {
        const char c = raw[i];
        if (c == '\\') {
            if (++i >= raw.size())
                break;
            const char e = raw[i++];
            int base = e == 'x' ? 16 : e >= '0' && e <= '7' ? 8 : 0;
            if (const char* at = std::strchr(letters, e); at && e != 0) {
                text += QLatin1Char(named[at - letters]);
            } else if (base != 0) {
                char16_t code = base == 8 ? char16_t(e - '0') : 0;
                bool any = base == 8;
                for (int d; i < raw.size() && (d = hexValue(raw[i])) >= 0 && d < base; ++i, any = true)
                    code = char16_t(code * base + d);
                if (any)
                    text += QChar(code);
            } else if ((e == '\n' || e == '\r') && i < raw.size() && (raw[i] == '\n' || raw[i] == '\r') &&
                       raw[i] != e) {
                ++i; // an escaped line break of two characters
            }
            kept = text.size();
        } else if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            if (!inQuotes)
                skipBlanks();
        } else if (c == ',' && !inQuotes) {
            return std::nullopt;
        } else {
            qsizetype end = i + 1;
            while (end < raw.size() && raw[end] != '\\' && raw[end] != '"' && raw[end] != ',')
                ++end;
            text += QString::fromUtf8(raw.sliced(i, end - i));
            i = end;
        }
    }
    if (!quoted)
        while (text.size() > kept && (text.back() == u' ' || text.back() == u'\t'))
            text.chop(1);
    if (!text.startsWith(QLatin1Char('@')))
        return text;
    if (text.startsWith(QLatin1String("@@")))
        return text.mid(1);
    if (!text.endsWith(QLatin1Char(')')))
        return text;
    if (text.startsWith(QLatin1String("@String(")))
        return text.mid(8).chopped(1);
    if (text.startsWith(QLatin1String("@ByteArray(")))
        return QString::fromUtf8(text.mid(11).chopped(1).toLatin1());
    for (const char* typed : {"@Variant(", "@DateTime(", "@Rect(", "@Size(", "@Point("})
        if (text.startsWith(QLatin1String(typed)))
            return std::nullopt;
    return text == QLatin1String("@Invalid()") ? std::nullopt : std::optional<QString>(text);
}

// The next line of the file from `at`, as QSettings divides them: it goes on past a line break that is escaped or
// inside quotes, and a ';' outside quotes ends it (a line that starts with one is a comment). `equals` is the first
// '=' outside quotes, or -1. False at the end.
inline bool nextLine(QByteArrayView data, qsizetype& at, QByteArrayView& line, qsizetype& equals)
{
    for (;;) {
        while (at < data.size() &&
               (isBlank(data[at]) || data[at] == '\n' || data[at] == '\r' || data[at] == '\f' || data[at] == '\v'))
            ++at;
        if (at >= data.size())
            return false;
        if (data[at] != ';')
            break;
        while (at < data.size() && data[at] != '\n' && data[at] != '\r')
            ++at;
    }
    const qsizetype start = at;
    bool inQuotes = false;
    equals = -1;
    for (; at < data.size(); ++at) {
        const char c = data[at];
        if (c == '\\') {
            const char next = ++at < data.size() ? data[at] : 0;
            if (at + 1 < data.size() &&
                ((next == '\n' && data[at + 1] == '\r') || (next == '\r' && data[at + 1] == '\n')))
                ++at;
        } else if (c == '"') {
            inQuotes = !inQuotes;
        } else if (!inQuotes && c == '=' && equals < 0) {
            equals = at - start;
        } else if (!inQuotes && (c == '\n' || c == '\r' || c == ';')) {
            break;
        }
    }
    at = std::min(at, data.size());
    line = data.sliced(start, at - start);
    return true;
}

} // namespace ini_detail

// The keys and values of one INI file. A key names its groups as QSettings does, joined by '/' ("Settings/MainLeft");
// a key of no group stands under [General]. Values are kept as the file holds them, so that those of other kinds come
// back unchanged when the file is saved.
class IniFile
{
    struct Entry
    {
        QString key;
        QByteArray value; // as in the file
    };

    static QString groupOf(const QString& key)
    {
        const qsizetype slash = key.indexOf(u'/');
        return slash < 0 ? QString() : key.left(slash);
    }
    static auto* find(auto& entries, const QString& key)
    {
        const auto entry =
            std::find_if(entries.begin(), entries.end(), [&](const Entry& each) { return each.key == key; });
        return entry == entries.end() ? nullptr : &*entry;
    }

public:
    static IniFile Parse(QByteArrayView data)
    {
        using namespace ini_detail;
        if (data.startsWith("\xEF\xBB\xBF"))
            data = data.sliced(3);
        IniFile file;
        QHash<QString, size_t> index;
        QString group;
        QByteArrayView line;
        qsizetype equals = -1;
        for (qsizetype at = 0; nextLine(data, at, line, equals);) {
            if (line.startsWith('[')) {
                const qsizetype close = line.indexOf(']');
                const QByteArray name = line.sliced(1, (close < 0 ? line.size() : close) - 1).toByteArray().trimmed();
                group = name.compare("general", Qt::CaseInsensitive) == 0 ? QString()
                        : name.compare("%general", Qt::CaseInsensitive) == 0
                            ? QString::fromLatin1(name.mid(1)) + QLatin1Char('/')
                            : unescapedKey(name) + QLatin1Char('/');
                continue;
            }
            if (equals < 0)
                continue;
            qsizetype keyEnd = equals;
            while (keyEnd > 0 && isBlank(line[keyEnd - 1]))
                --keyEnd;
            const QString key = group + unescapedKey(line.first(keyEnd));
            const QByteArray value = line.sliced(equals + 1).toByteArray();
            // The last of a key given twice holds, as it does for QSettings.
            if (const auto known = index.constFind(key); known != index.cend()) {
                file.entries_[*known].value = value;
            } else {
                index.insert(key, file.entries_.size());
                file.entries_.push_back({key, value});
            }
        }
        return file;
    }

    // The text of key; nothing when it holds none, or a list or a value of another kind.
    std::optional<QString> Text(const QString& key) const
    {
        const Entry* entry = find(entries_, key);
        return entry ? ini_detail::unescapedText(entry->value) : std::nullopt;
    }

    void SetText(const QString& key, const QString& value)
    {
        const QByteArray text = ini_detail::escapedText(value);
        if (Entry* entry = find(entries_, key))
            entry->value = text;
        else
            entries_.push_back({key, text});
    }

    // Removes key and every key in the group it names.
    void Remove(const QString& key)
    {
        std::erase_if(entries_, [&](const Entry& entry) {
            return entry.key == key || (entry.key.startsWith(key) && entry.key.mid(key.size()).startsWith(u'/'));
        });
    }

    // The file's bytes: each group under its own heading, in the order the groups first come.
    QByteArray Bytes() const
    {
        using namespace ini_detail;
        QStringList groups;
        QHash<QString, std::vector<const Entry*>> members;
        for (const Entry& entry : entries_) {
            auto& group = members[groupOf(entry.key)];
            if (group.empty())
                groups << groupOf(entry.key);
            group.push_back(&entry);
        }
        QByteArray out;
        for (const QString& group : groups) {
            const QByteArray name = escapedKey(group);
            out += (out.isEmpty() ? "" : "\n") +
                   (group.isEmpty()                                     ? QByteArray("[General]")
                    : name.compare("general", Qt::CaseInsensitive) == 0 ? "[%" + name + ']'
                                                                        : '[' + name + ']') +
                   '\n';
            for (const Entry* entry : members[group])
                out += escapedKey(entry->key.mid(group.isEmpty() ? 0 : group.size() + 1)) + '=' + entry->value + '\n';
        }
        return out;
    }

private:
    std::vector<Entry> entries_;
};

// The INI file at path, of `what` a file; an empty one when nothing is there. Nothing, with the reason, when the name
// holds anything but a regular file (never read, so a FIFO blocks nothing) or one larger than SmallFileBound.
inline std::optional<IniFile> ReadIniFile(const QString& path, const QString& what, QString* reason)
{
    QFile file(path);
    if (!OpenRegularFile(file, reason, SmallFileBound, what))
        return QFileInfo::exists(path) ? std::nullopt : std::optional<IniFile>(IniFile());
    const std::optional<QByteArray> bytes = ReadAtMost(file, SmallFileBound, what, reason);
    return bytes ? std::optional<IniFile>(IniFile::Parse(*bytes)) : std::nullopt;
}

// Replaces the file at path (making its folder when needed) through a new file beside it, readable by the user alone,
// whose data has reached the disk; a link at the name is replaced, never followed. A file that the user may not change
// is left as it is. False, with the system's reason, when it could not be saved; the old file then stays as it was.
inline bool SaveIniFile(const QString& path, const IniFile& ini, QString* reason)
{
    const QByteArray name = QFile::encodeName(path);
    QByteArray temporary = name + ".XXXXXX";
    int fd = -1;
    const auto fail = [&](int error) {
        if (fd >= 0)
            ::close(fd), ::unlink(temporary.constData());
        *reason = QString::fromLocal8Bit(std::strerror(error));
        return false;
    };
    if (::access(name.constData(), W_OK) != 0 && errno != ENOENT)
        return fail(errno);
    QDir().mkpath(QFileInfo(path).path());
    if ((fd = ::mkostemp(temporary.data(), O_CLOEXEC)) < 0)
        return fail(errno);
    const QByteArray bytes = ini.Bytes();
    for (qsizetype done = 0; done < bytes.size();) {
        const ssize_t step = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (step < 0 && errno == EINTR)
            continue;
        if (step <= 0)
            return fail(step < 0 ? errno : EIO);
        done += step;
    }
    if (::fdatasync(fd) != 0 && errno != EINVAL && errno != ENOTSUP)
        return fail(errno);
    const int closed = ::close(std::exchange(fd, -1));
    if (closed != 0 || ::rename(temporary.constData(), name.constData()) != 0) {
        const int error = errno;
        ::unlink(temporary.constData());
        return fail(error);
    }
    return true;
}

} // namespace talvo
