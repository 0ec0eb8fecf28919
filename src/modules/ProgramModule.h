// The program's modules: shared libraries of its own, loaded with QPluginLoader at their first
// use so that what they need does not load while the window starts up (cmake/ProgramModules.cmake
// builds and installs them). A module lies beside the program in a build, and in the program's
// library folder once installed. Its plugin id carries the program's version, so a module of
// another build, or another plugin, is refused when it loads.
//
//     const QString Path = ModulePath(QStringLiteral(SKERROW_RECORDS_MODULE_NAME));
//     QString Why;
//     if (auto* Records = LoadModule<IRecordsModule>(Path, QStringLiteral("records module"), &Why))
//         ...
#pragma once

#include "ui/Language.h"

#include <QObject>
#include <QString>

namespace skerrow {

// Where the module file FileName ("libskerrow-records.so") lies for this program: in the folder
// tests set, else beside the program when it is there (a build), else in the program's library
// folder (installed).
QString ModulePath(const QString& FileName);

// For tests, whose programs lie elsewhere: modules are looked for in Folder first. An empty
// Folder ends that.
void SetModuleFolder(const QString& Folder);

// The root object of the module at Path, loaded now if it was not: it stays loaded to the end of
// the program, and lives on the application's thread whichever thread loaded it. Null when the
// file cannot be loaded, and then Why, when given, holds the loader's reason. Safe on any thread.
QObject* LoadModuleRoot(const QString& Path, QString* Why = nullptr);

// The module at Path with the interface T, What naming it for the player ("records module").
// Null when it cannot be loaded ("the records module cannot be loaded (<reason>)") or is no module
// of T's ("<Path> is not the records module of this Skerrow"), and then Why, when given, says so.
template <typename T>
T* LoadModule(const QString& Path, const QString& What, QString* Why = nullptr)
{
    QString Fault;
    QObject* Root = LoadModuleRoot(Path, &Fault);
    T* Module = qobject_cast<T*>(Root);
    if (Why) {
        if (!Root)
            *Why = Tr("Status", "the %1 cannot be loaded (%2)").arg(What, Fault);
        else if (!Module)
            *Why = Tr("Status", "%1 is not the %2 of this Skerrow").arg(Path, What);
        else
            Why->clear();
    }
    return Module;
}

} // namespace skerrow
