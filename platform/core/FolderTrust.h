#pragma once

#include <QString>

#include <sys/stat.h>

namespace talvo {

// Who besides the user could change what a folder holds: anyone who may write into it can create, rename and remove
// its entries. One test for the walk's links, the working folder and the program's own files.

// Whether anyone but the user (and root) may write into the folder `fd` of status `info`: its group or others have
// write permission. An access list that grants write to anyone shows as the group's write bit (its mask). Group write
// is the user's alone where the group is the user's private group, as pam_umask's usergroups makes every folder a user
// makes: the user's own number and name, with no other member, and no access list behind the bit. A handle opened
// with O_PATH will do.
bool OthersMayWrite(int fd, const struct stat& info);

// Whether the folder or file `fd` is the user's or root's and no one else may write into it.
bool OnlyUserOrRootMayChange(int fd, const struct stat& info);

// Whether no one but the user and root could have changed the way from the root to the folder `fd`: it and every
// folder above it, as the system has them whatever path led there, are the user's or root's and no one else may
// write into them.
bool NoOneElseCouldChangeTheWayTo(int fd);

// The account's name where the system knows it (an NFS file may show as "nobody"), with its number: "bob (user
// 1001)"; its number alone otherwise.
QString AccountName(uid_t uid);

} // namespace talvo
