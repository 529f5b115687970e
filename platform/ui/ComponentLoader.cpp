/*
 * Makes question widgets from the control libraries named in the component registry.
 * CreateRegisteredWidget looks up the prog id, loads the registered library at most once per
 * process, resolves its DllGetClassObject and asks the returned factory for a widget. The first
 * attempt accepts only a library that is also one of the libraries found in the program's folders,
 * or in the folder given to SetComponentLibraryFolder. When that attempt ends in NotFound, the
 * found libraries register themselves through DllRegisterServer and the lookup runs again without
 * that restriction. If the registry file cannot be read, or a library reports that it could not
 * write to it, the run switches to a run registry of its own and registers again.
 */
#include "platform/ui/ComponentLoader.h"

#include "platform/core/ComponentRegistry.h"
#include "platform/core/ProgramFolders.h"
#include "platform/core/Seams.h"
#include "platform/core/SharedObjectCheck.h"
#include "platform/core/ShownName.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

#include <map>
#include <memory>

namespace talvo {
namespace {

// Empty until SetComponentLibraryFolder sets it; while it is empty, ourFolders takes the folders
// from the application's own folder.
QString libraryFolder;

// One QLibrary per file for the life of the process; none is ever unloaded.
QLibrary* loadedLibrary(const QString& file, QString* error)
{
    // Keyed by absolute path, so a relative and an absolute spelling of the same file share one
    // QLibrary. An entry stays in the map even when loading fails, so a later call runs the checks
    // and the load again on the same object.
    static std::map<QString, std::unique_ptr<QLibrary>> libraries;
    const QString path = QFileInfo(file).absoluteFilePath();
    auto& library = libraries[path];
    if (!library)
        library = std::make_unique<QLibrary>(path);
    // Once a library has loaded, later calls return it at once and skip the checks below.
    if (library->isLoaded())
        return library.get();
    // A library cut short would end the process inside the system loader; it is reported like a missing one.
    QString damage;
    if (!IsCompleteSharedObject(path, &damage)) {
        if (error)
            *error = QStringLiteral("The control library %1 is damaged (%2) and was not loaded.")
                         .arg(ShownName(path), damage);
        return nullptr;
    }
    // Runs only after the completeness check; a refused file leaves its map entry unloaded and
    // returns null.
    if (!IsKeptFile(path)) {
        if (error)
            *error = QStringLiteral("The control library %1 was not loaded: another user could have changed it or a "
                                    "folder on its way.")
                         .arg(path);
        return nullptr;
    }
    if (!library->load()) {
        if (error)
            *error = QStringLiteral("The control library %1 could not be loaded: %2")
                         .arg(ShownName(path), ShownName(library->errorString()));
        return nullptr;
    }
    return library.get();
}

template <typename Function> Function entryPoint(QLibrary& library, const char* name, QString* error)
{
    // The cast takes the exported symbol to have the signature of Function; nothing here checks
    // that.
    auto function = reinterpret_cast<Function>(library.resolve(name));
    if (!function && error)
        *error = QStringLiteral("The control library %1 has no entry point %2.")
                     .arg(ShownName(library.fileName()), QLatin1String(name));
    return function;
}

// NotFound covers every missing or refused step up to the entry point, which lets
// CreateRegisteredWidget register and try again. Failed means the library answered but gave no
// widget.
enum class Attempt { Created, NotFound, Failed };

// With ours, a registered library that is none of those counts as not registered.
Attempt tryCreate(const QString& progId, QWidget* parent, QuestionWidget** created, QString* error,
                  const QStringList* ours = nullptr)
{
    const auto entry = FindComponentRegistration(progId);
    if (!entry) {
        *error = QStringLiteral("The control %1 is not registered.").arg(progId);
        return Attempt::NotFound;
    }
    if (!QFileInfo::exists(entry->Library)) {
        *error = QStringLiteral("The control library %1 of %2 is missing.").arg(ShownName(entry->Library), progId);
        return Attempt::NotFound;
    }
    // Both sides are canonical paths, so a link or another spelling of a path to one of the
    // program's own libraries still matches.
    if (ours && !ours->contains(QFileInfo(entry->Library).canonicalFilePath())) {
        *error = QStringLiteral("The control library %1 of %2 is not the program's own.")
                     .arg(ShownName(entry->Library), progId);
        return Attempt::NotFound;
    }
    QLibrary* library = loadedLibrary(entry->Library, error);
    if (!library)
        return Attempt::NotFound;
    const auto getClassObject = entryPoint<DllGetClassObjectFunction>(*library, "DllGetClassObject", error);
    if (!getClassObject)
        return Attempt::NotFound;
    void* object = nullptr;
    // The class id goes in as Latin-1 bytes. On ComponentOk, object must point to a
    // QuestionWidgetFactory, because the static_cast from void* below takes it as one without a
    // check.
    const ComponentResult result =
        getClassObject(entry->ClassId.toLatin1().constData(), QuestionWidgetFactoryId, &object);
    if (result != ComponentOk || !object) {
        *error = QStringLiteral("The control library %1 does not supply the class %2 of %3 (code %4).")
                     .arg(ShownName(entry->Library), entry->ClassId, progId)
                     .arg(result);
        return Attempt::Failed;
    }
    QuestionWidget* widget = static_cast<QuestionWidgetFactory*>(object)->CreateInstance(parent);
    if (!widget) {
        *error =
            QStringLiteral("The control library %1 made no instance of %2.").arg(ShownName(entry->Library), progId);
        return Attempt::Failed;
    }
    *created = widget;
    return Attempt::Created;
}

// Looks for lib<name>.so for each name in ControlLibraryNames, in that order. A name that
// FindFileIn finds in no folder is skipped, so the list can be short or empty.
QStringList librariesIn(const QStringList& folders)
{
    QStringList files;
    for (const QString& name : ControlLibraryNames) {
        if (const QString file = FindFileIn(folders, QStringLiteral("lib") + name + QStringLiteral(".so"));
            !file.isEmpty())
            files << file;
    }
    return files;
}

QString noLibrariesIn(const QStringList& folders)
{
    return QStringLiteral("There are no control libraries in %1.").arg(folders.join(QStringLiteral(", ")));
}

QStringList ourFolders()
{
    return libraryFolder.isEmpty() ? ControlLibraryFolders(QCoreApplication::applicationDirPath())
                                   : QStringList{libraryFolder};
}

// Each library registers itself through its own DllRegisterServer; *refused tells whether one could not write.
void registerFiles(const QStringList& files, QStringList* problems, bool* refused = nullptr)
{
    // A file that cannot be loaded, or that has no DllRegisterServer, adds its message and the
    // loop goes on with the next file. Only ComponentRegistryFailed sets refused; other codes are
    // just reported.
    for (const QString& file : files) {
        QString problem;
        QLibrary* library = loadedLibrary(file, &problem);
        const auto registerServer =
            library ? entryPoint<DllRegisterServerFunction>(*library, "DllRegisterServer", &problem) : nullptr;
        if (!registerServer) {
            *problems << problem;
            continue;
        }
        if (const ComponentResult result = registerServer(); result != ComponentOk) {
            *problems << QStringLiteral("The control library %1 could not register itself (code %2) in %3.")
                             .arg(file)
                             .arg(result)
                             .arg(ComponentRegistryPath());
            if (refused && result == ComponentRegistryFailed)
                *refused = true;
        }
    }
}

void useRunRegistry(const QString& reason)
{
    UseRunComponentRegistry();
    MsgBox(QStringLiteral("The component registry \"%1\" cannot be read or written: %2. The question widgets of this "
                          "run are taken from the program's own library folder.")
               .arg(ShownName(ComponentRegistryPath()), reason),
           MessageButtons::OK, MessageIcon::Exclamation, FailureTitle);
}

// Registers the libraries the program finds; when the registry file cannot take them, this run keeps its own.
QString registerOurLibraries(const QStringList& files)
{
    // A registry that is already known to be unusable is replaced before any library is asked to
    // write to it.
    if (!UsingRunComponentRegistry()) {
        if (const auto problem = ComponentRegistryProblem())
            useRunRegistry(*problem);
    }
    QStringList problems;
    bool refused = false;
    registerFiles(files, &problems, &refused);
    // The second pass runs only when the first one switched nothing yet. Its problems replace
    // those of the registry that was given up, and since it passes no refused flag, no third pass
    // can follow.
    if (refused && !UsingRunComponentRegistry()) {
        useRunRegistry(QStringLiteral("the control libraries could not write to it"));
        problems.clear();
        registerFiles(files, &problems);
    }
    // With no files, registerFiles does nothing and the only problem is this message.
    if (files.isEmpty())
        problems << noLibrariesIn(ourFolders());
    return problems.join(QLatin1Char('\n'));
}

} // namespace

QStringList FindControlLibraries(const QString& programFolder)
{
    return librariesIn(ControlLibraryFolders(programFolder));
}

// Registers into whatever registry is current and never switches to a run registry. Returns true
// only when at least one library was found and each one registered with ComponentOk.
bool EnsureComponentsRegistered(const QString& folder, QString* error)
{
    const QStringList files = librariesIn({folder});
    QStringList problems;
    registerFiles(files, &problems);
    if (files.isEmpty())
        problems << noLibrariesIn({folder});
    if (error)
        *error = problems.join(QLatin1Char('\n'));
    return problems.isEmpty();
}

void SetComponentLibraryFolder(const QString& folder)
{
    libraryFolder = folder;
}

QuestionWidget* CreateRegisteredWidget(const QString& progId, QWidget* parent, QString* error)
{
    QuestionWidget* widget = nullptr;
    QString problem;
    const QStringList files = librariesIn(ourFolders());
    QStringList ours;
    for (const QString& file : files)
        ours << QFileInfo(file).canonicalFilePath();
    // A registration that points to a library outside ours counts as NotFound here and leads to
    // registering.
    Attempt attempt = tryCreate(progId, parent, &widget, &problem, &ours);
    if (attempt == Attempt::NotFound) {
        // The libraries the program finds register themselves on first need, and again when another took over.
        const QString registration = registerOurLibraries(files);
        // This retry passes no list, so any registered library is now accepted. Its message
        // replaces that of the first attempt, and the registration problems are added only when
        // the retry also fails.
        attempt = tryCreate(progId, parent, &widget, &problem);
        if (attempt != Attempt::Created && !registration.isEmpty())
            problem += QLatin1Char('\n') + registration;
    }
    if (attempt != Attempt::Created) {
        if (error)
            *error = problem;
        return nullptr;
    }
    return widget;
}

} // namespace talvo
