#include "platform/ui/SettingsStore.h"

#include "platform/core/IniFile.h"

#include <QStandardPaths>

namespace talvo {
namespace {

QString& overrideFile()
{
    static QString path;
    return path;
}

// Where a setting is kept: the file, and the key in it (in a file of the test's own, under a group of AppName's).
struct Place
{
    QString file;
    QString key;
};

std::optional<Place> place(const QString& AppName, const QString& Section, const QString& Key)
{
    const QString file = overrideFile().isEmpty() ? UserSettingsFile(AppName) : overrideFile();
    if (file.isEmpty())
        return std::nullopt;
    const QString group = overrideFile().isEmpty() ? QString() : AppName + QLatin1Char('/');
    return Place{file, group + Section + QLatin1Char('/') + Key};
}

// A settings file whose name holds anything but a regular file, a FIFO say, or one far too large to be the program's,
// counts as no settings and is neither read nor replaced, so the window's place is then simply not remembered. So is
// one that cannot be saved.
std::optional<IniFile> read(const Place& at)
{
    QString unused;
    return ReadIniFile(at.file, QStringLiteral("settings file"), &unused);
}

} // namespace

QString GetSetting(const QString& AppName, const QString& Section, const QString& Key, const QString& Default)
{
    QString value;
    return QuerySetting(AppName, Section, Key, value) ? value : Default;
}

void SaveSetting(const QString& AppName, const QString& Section, const QString& Key, const QString& Setting)
{
    const auto at = place(AppName, Section, Key);
    auto settings = at ? read(*at) : std::nullopt;
    if (!settings)
        return;
    settings->SetText(at->key, Setting);
    QString unused;
    SaveIniFile(at->file, *settings, &unused);
}

bool QuerySetting(const QString& AppName, const QString& Section, const QString& Key, QString& Value)
{
    const auto at = place(AppName, Section, Key);
    const auto settings = at ? read(*at) : std::nullopt;
    // A list or other structure written by hand holds no text.
    const auto stored = settings ? settings->Text(at->key) : std::nullopt;
    if (!stored)
        return false;
    Value = *stored;
    return true;
}

QString UserSettingsFile(const QString& AppName)
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (folder.isEmpty())
        return {};
    return folder + QLatin1Char('/') + SettingsOrganisation + QLatin1Char('/') + AppName + QStringLiteral(".conf");
}

void SetSettingsFile(const QString& Path)
{
    overrideFile() = Path;
}
QString SettingsFile()
{
    return overrideFile();
}

} // namespace talvo
