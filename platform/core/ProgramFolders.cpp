/*
 * Builds the lists of folders in which a program looks for the control libraries and data files it
 * ships, and picks from such a list the first file that is kept. FindFileIn tries each folder in
 * order and asks IsKeptFile, which walks to the entry with a PathWalk and then checks the entry
 * and its folder through FolderTrust.
 */
#include "platform/core/ProgramFolders.h"

#include "platform/core/FolderTrust.h"
#include "platform/core/PathWalk.h"

#include <QDir>
#include <QFile>

#include <fcntl.h>

namespace talvo {
namespace {

QStringList ownThenInstalled(const QString& programFolder, const char* installedFromProgram, const char* installed)
{
    const QString own = QDir::cleanPath(programFolder);
    QStringList folders{own, QDir::cleanPath(own + QLatin1Char('/') + QLatin1String(installedFromProgram))};
    // The installed folder is added only when, once cleaned, it differs from both earlier ones, so
    // a program run from where it is installed searches that folder once.
    if (const QString fixed = QDir::cleanPath(QLatin1String(installed)); !folders.contains(fixed))
        folders << fixed;
    return folders;
}

} // namespace

QStringList ControlLibraryFolders(const QString& programFolder)
{
    return ownThenInstalled(programFolder, TALVO_LIBRARY_DIR_FROM_PROGRAM, TALVO_INSTALLED_LIBRARY_DIR);
}

QStringList DataFileFolders(const QString& programFolder)
{
    return ownThenInstalled(programFolder, TALVO_DATA_DIR_FROM_PROGRAM, TALVO_INSTALLED_DATA_DIR);
}

QString FindFileIn(const QStringList& folders, const QString& name)
{
    for (const QString& folder : folders) {
        const QString path = folder + QLatin1Char('/') + name;
        if (IsKeptFile(path))
            return path;
    }
    return {};
}

bool IsKeptFile(const QString& path)
{
    PathWalk walk;
    QString reason;
    FileDescriptor folder;
    QByteArray name;
    struct stat info
    {
    };
    if (!walk.findEntry(QFile::encodeName(path), folder, name, &info, &reason) || !S_ISREG(info.st_mode))
        return false;
    // The entry is opened again by handle in the folder the walk reached, and its type is checked
    // on that handle's own status, so the ownership checks look at that same file and not at
    // whatever the name led to earlier.
    const FileDescriptor file = OpenEntry(folder.get(), name, &info);
    return file.valid() && S_ISREG(info.st_mode) && OnlyUserOrRootMayChange(file.get(), info) &&
           NoOneElseCouldChangeTheWayTo(folder.get());
}

} // namespace talvo
