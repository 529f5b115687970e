#pragma once

#include <QString>
#include <QStringList>

namespace talvo {

// The folders in which a program lying in programFolder looks for the files it ships, best first: its own folder,
// where the build puts them, then the folder an installation puts them in, at a place relative to the program
// that is fixed when the build is configured, so that any installation prefix works, and last that folder as the
// build's own installation has it, for a program run from a folder it may not take code from.
QStringList ControlLibraryFolders(const QString& programFolder);
QStringList DataFileFolders(const QString& programFolder);

// The path of name in the first of folders where it is a kept file; empty when it is in none.
QString FindFileIn(const QStringList& folders, const QString& name);

// Whether path names a regular file that only the user and root could have put there or changed: the file and every
// folder on the way to it are the user's or root's and closed to others' writes. Code and help are taken from no
// other: another user could have placed the program beside a library of their own (a hard link to it will do).
bool IsKeptFile(const QString& path);

} // namespace talvo
