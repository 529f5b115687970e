#pragma once

// Our component registry: which library supplies the class of a ProgID. The question-widget libraries write it
// from their DllRegisterServer and the program reads it, so this header is inline and needs QtCore alone.
//
// It is an INI file in the user's configuration folder ($XDG_CONFIG_HOME/NewTalvo/ComponentRegistry.ini), read and
// written by IniFile.h:
//   ProgID/<ProgID>/CLSID   = <class id>
//   CLSID/<class id>/ProgID  = <ProgID>
//   CLSID/<class id>/Library = <absolute path of the library>
// When that file cannot be read or written, the program keeps the same entries for the rest of its run in a
// property of the application object, which the libraries share with it, being loaded into the same process.

#include "platform/core/IniFile.h"

#include <QCoreApplication>
#include <QStandardPaths>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace talvo {

struct ComponentRegistration
{
    QString ProgID;
    QString ClassId; // "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}"
    QString Library;
};

// Empty when the configuration folder is unknown.
inline QString ComponentRegistryPath()
{
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    if (folder.isEmpty())
        return {};
    return folder + QStringLiteral("/NewTalvo/ComponentRegistry.ini");
}

// The application object's property that holds the registry of this run, once there is one.
inline constexpr char RunComponentRegistryProperty[] = "NewTalvoRunComponentRegistry";

inline bool UsingRunComponentRegistry()
{
    const QCoreApplication* app = QCoreApplication::instance();
    return app && app->property(RunComponentRegistryProperty).isValid();
}

// From here on to the end of the run, registrations are kept in memory, starting empty.
inline void UseRunComponentRegistry()
{
    if (QCoreApplication* app = QCoreApplication::instance(); app && !UsingRunComponentRegistry())
        app->setProperty(RunComponentRegistryProperty, QVariantMap());
}

namespace registry_detail {

inline QString progIdKey(const QString& progId)
{
    return QStringLiteral("ProgID/") + progId + QStringLiteral("/CLSID");
}
inline QString classGroup(const QString& classId)
{
    return QStringLiteral("CLSID/") + classId.toUpper();
}
inline QString classKey(const QString& classId, const char* name)
{
    return classGroup(classId) + QLatin1Char('/') + QLatin1String(name);
}

// The same three operations on the file and on the run's registry.
inline QString get(const IniFile& store, const QString& key)
{
    return store.Text(key).value_or(QString());
}
inline QString get(const QVariantMap& store, const QString& key)
{
    return store.value(key).toString();
}
inline void put(IniFile& store, const QString& key, const QString& value)
{
    store.SetText(key, value);
}
inline void put(QVariantMap& store, const QString& key, const QString& value)
{
    store.insert(key, value);
}
inline void removeGroup(IniFile& store, const QString& group)
{
    store.Remove(group);
}
inline void removeGroup(QVariantMap& store, const QString& group)
{
    store.remove(group);
    for (auto it = store.begin(); it != store.end();)
        it = it.key().startsWith(group + QLatin1Char('/')) ? store.erase(it) : std::next(it);
}

template <typename Store> void write(Store& store, const ComponentRegistration& entry)
{
    put(store, progIdKey(entry.ProgID), entry.ClassId.toUpper());
    put(store, classKey(entry.ClassId, "ProgID"), entry.ProgID);
    put(store, classKey(entry.ClassId, "Library"), entry.Library);
}

template <typename Store> void remove(Store& store, const QString& progId, const QString& classId)
{
    // Another library may have taken the ProgID over since; leave its entry alone.
    if (get(store, progIdKey(progId)) == classId.toUpper())
        removeGroup(store, progIdKey(progId));
    removeGroup(store, classGroup(classId));
}

template <typename Store> std::optional<ComponentRegistration> find(const Store& store, const QString& progId)
{
    ComponentRegistration entry;
    entry.ProgID = progId;
    entry.ClassId = get(store, progIdKey(progId));
    if (entry.ClassId.isEmpty())
        return std::nullopt;
    entry.Library = get(store, classKey(entry.ClassId, "Library"));
    if (entry.Library.isEmpty())
        return std::nullopt;
    return entry;
}

// Runs change on the run's registry when there is one and reports true; false otherwise.
template <typename Change> bool changeRunRegistry(Change change)
{
    if (!UsingRunComponentRegistry())
        return false;
    QCoreApplication* app = QCoreApplication::instance();
    QVariantMap store = app->property(RunComponentRegistryProperty).toMap();
    change(store);
    app->setProperty(RunComponentRegistryProperty, store);
    return true;
}

// The registry file read (a missing one reads empty), or nothing with the reason it cannot be.
inline std::optional<IniFile> readFile(const QString& file, QString* reason)
{
    if (file.isEmpty()) {
        *reason = QStringLiteral("the user's configuration folder is unknown");
        return std::nullopt;
    }
    return ReadIniFile(file, QStringLiteral("component registry"), reason);
}

// Runs change on the registry file and saves it; false when it cannot be read or saved.
template <typename Change> bool changeFile(Change change)
{
    const QString file = ComponentRegistryPath();
    QString reason;
    auto store = readFile(file, &reason);
    if (!store)
        return false;
    change(*store);
    return SaveIniFile(file, *store, &reason);
}

} // namespace registry_detail

// Why the registry file cannot be read and written, or nothing when it can: it is read and saved back as it is (a
// missing one is made).
inline std::optional<QString> ComponentRegistryProblem()
{
    const QString file = ComponentRegistryPath();
    QString reason;
    if (const auto store = registry_detail::readFile(file, &reason); store && SaveIniFile(file, *store, &reason))
        return std::nullopt;
    return reason;
}

inline bool WriteComponentRegistration(const ComponentRegistration& entry)
{
    const auto change = [&](auto& store) { registry_detail::write(store, entry); };
    return registry_detail::changeRunRegistry(change) || registry_detail::changeFile(change);
}

inline bool RemoveComponentRegistration(const QString& progId, const QString& classId)
{
    const auto change = [&](auto& store) { registry_detail::remove(store, progId, classId); };
    return registry_detail::changeRunRegistry(change) || !QFileInfo::exists(ComponentRegistryPath()) ||
           registry_detail::changeFile(change);
}

// The registration of a ProgID, or nothing when the ProgID or its class is not registered.
inline std::optional<ComponentRegistration> FindComponentRegistration(const QString& progId)
{
    if (UsingRunComponentRegistry())
        return registry_detail::find(QCoreApplication::instance()->property(RunComponentRegistryProperty).toMap(),
                                     progId);
    QString unused;
    const auto store = registry_detail::readFile(ComponentRegistryPath(), &unused);
    return store ? registry_detail::find(*store, progId) : std::nullopt;
}

} // namespace talvo
