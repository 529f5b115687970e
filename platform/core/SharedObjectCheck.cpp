/*
 * Checks that a file is a complete ELF shared object for this process's class, byte order and,
 * where it is listed, machine. The file is opened only as a regular file, then its header, each
 * program header and each section header are read at their offsets. Every range they give must lie
 * within the file's size. IsCompleteSharedObject reports the first problem found as the reason; an
 * empty problem means the file passed.
 */
#include "platform/core/SharedObjectCheck.h"

#include "platform/core/RegularFile.h"

#include <QFile>
#include <QtGlobal>

#include <elf.h>

#include <cstring>
#include <type_traits>

namespace talvo {
namespace {

using Ehdr = std::conditional_t<sizeof(void*) == 8, Elf64_Ehdr, Elf32_Ehdr>;
using Phdr = std::conditional_t<sizeof(void*) == 8, Elf64_Phdr, Elf32_Phdr>;
using Shdr = std::conditional_t<sizeof(void*) == 8, Elf64_Shdr, Elf32_Shdr>;
// The class follows the pointer width, as the Ehdr, Phdr and Shdr aliases do, so a 64-bit build
// accepts only 64-bit files and the entry sizes compared below are the native ones.
constexpr unsigned char NativeClass = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
constexpr unsigned char NativeByteOrder = Q_BYTE_ORDER == Q_LITTLE_ENDIAN ? ELFDATA2LSB : ELFDATA2MSB;

// 0 where the architecture is not listed: then the loader's own check of the machine has to do.
constexpr Elf32_Half NativeMachine =
#if defined(__x86_64__)
    EM_X86_64;
#elif defined(__i386__)
    EM_386;
#elif defined(__aarch64__)
    EM_AARCH64;
#elif defined(__arm__)
    EM_ARM;
#else
    0;
#endif

// Whether count entries of entrySize bytes from offset lie inside a file of fileSize bytes, without overflow.
bool inside(quint64 offset, quint64 count, quint64 entrySize, quint64 fileSize)
{
    // The offset is tested first so the subtraction cannot wrap, and the count is compared by
    // dividing so nothing is multiplied. With fileSize 1000, offset 936 and entrySize 56, only one
    // entry fits: (1000-936)/56 = 1.
    return offset <= fileSize && count <= (fileSize - offset) / entrySize;
}

template <typename T> bool readAt(QFile& file, quint64 offset, T& value)
{
    // A read that stops short at the end of the file counts as failure, so a structure cut off by
    // the end is caught.
    return file.seek(static_cast<qint64>(offset)) &&
           file.read(reinterpret_cast<char*>(&value), sizeof(T)) == static_cast<qint64>(sizeof(T));
}

QString checkFile(QFile& file)
{
    const quint64 size = static_cast<quint64>(file.size());
    Ehdr header{};
    if (!readAt(file, 0, header))
        return QStringLiteral("it ends inside its ELF header");
    if (std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0)
        return QStringLiteral("it is not an ELF file");
    if (header.e_ident[EI_CLASS] != NativeClass || header.e_ident[EI_DATA] != NativeByteOrder ||
        header.e_ident[EI_VERSION] != EV_CURRENT || (NativeMachine != 0 && header.e_machine != NativeMachine))
        return QStringLiteral("it is not built for this machine");
    if (header.e_type != ET_DYN)
        return QStringLiteral("it is not a shared library");
    // Entries are read straight into Phdr, so their size must match it exactly; a file with no
    // program headers is refused.
    if (header.e_phentsize != sizeof(Phdr) || header.e_phnum == 0 ||
        !inside(header.e_phoff, header.e_phnum, sizeof(Phdr), size))
        return QStringLiteral("its program headers are damaged or cut off");
    for (quint64 i = 0; i < header.e_phnum; ++i) {
        Phdr segment{};
        // The offset cannot overflow: inside has already bounded e_phoff plus e_phnum entries by
        // the file's size.
        if (!readAt(file, header.e_phoff + i * sizeof(Phdr), segment))
            return QStringLiteral("its program headers cannot be read");
        // With entrySize 1, inside is a plain byte-range test. A loadable segment holding more
        // bytes in the file than in memory is refused.
        if (!inside(segment.p_offset, segment.p_filesz, 1, size) ||
            (segment.p_type == PT_LOAD && segment.p_filesz > segment.p_memsz))
            return QStringLiteral("its segment %1 is cut off or damaged").arg(i);
    }
    if (header.e_shnum != 0) {
        // The index of the section that names the sections must name one that exists, unless it is
        // SHN_XINDEX.
        if (header.e_shentsize != sizeof(Shdr) || !inside(header.e_shoff, header.e_shnum, sizeof(Shdr), size) ||
            (header.e_shstrndx >= header.e_shnum && header.e_shstrndx != SHN_XINDEX))
            return QStringLiteral("its section headers are damaged or cut off");
        for (quint64 i = 0; i < header.e_shnum; ++i) {
            Shdr section{};
            if (!readAt(file, header.e_shoff + i * sizeof(Shdr), section))
                return QStringLiteral("its section headers cannot be read");
            // SHT_NOBITS sections take no room in the file, so their offset and size are not
            // tested against it.
            if (section.sh_type != SHT_NOBITS && !inside(section.sh_offset, section.sh_size, 1, size))
                return QStringLiteral("its section %1 is cut off or damaged").arg(i);
        }
    }
    return {};
}

} // namespace

bool IsCompleteSharedObject(const QString& path, QString* reason)
{
    QFile file(path);
    QString problem;
    // A FIFO would block the check, and the system loader after it, for good. Only the headers are read.
    if (OpenRegularFile(file, &problem, AnySize))
        problem = checkFile(file);
    if (problem.isEmpty())
        return true;
    if (reason)
        *reason = problem;
    return false;
}

} // namespace talvo
