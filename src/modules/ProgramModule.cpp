#include "modules/ProgramModule.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMutex>
#include <QPluginLoader>

#include <map>
#include <memory>

namespace skerrow {

namespace {

QMutex Lock;

// The folder tests set; guarded by Lock.
QString& TestFolder()
{
    static auto* const Folder = new QString;
    return *Folder;
}

} // namespace

QString ModulePath(const QString& FileName)
{
    {
        const QMutexLocker Locked(&Lock);
        if (!TestFolder().isEmpty())
            return QDir(TestFolder()).filePath(FileName);
    }
    const QString Here = QCoreApplication::applicationDirPath();
    const QString Beside = QDir(Here).filePath(FileName);
    if (QFileInfo::exists(Beside))
        return Beside;
    return QDir::cleanPath(Here + QStringLiteral("/" SKERROW_MODULE_FROM_BIN "/") + FileName);
}

void SetModuleFolder(const QString& Folder)
{
    const QMutexLocker Locked(&Lock);
    TestFolder() = Folder;
}

QObject* LoadModuleRoot(const QString& Path, QString* Why)
{
    struct TLoaded {
        std::unique_ptr<QPluginLoader> Loader;
        QObject* Root = nullptr;
        QString Why;
    };
    // By path. A module once loaded stays to the end of the program, so the registry is never
    // destroyed either.
    static auto* const Loaded = new std::map<QString, TLoaded>;
    const QMutexLocker Locked(&Lock);
    auto Found = Loaded->find(Path);
    if (Found == Loaded->end()) {
        TLoaded Result;
        Result.Loader = std::make_unique<QPluginLoader>(Path);
        Result.Root = Result.Loader->instance();
        if (!Result.Root)
            Result.Why = Result.Loader->errorString();
        else if (QCoreApplication* App = QCoreApplication::instance(); App && Result.Root->thread() != App->thread())
            // Made on a worker's thread, it belongs with the window's objects.
            Result.Root->moveToThread(App->thread());
        Found = Loaded->emplace(Path, std::move(Result)).first;
    }
    if (Why)
        *Why = Found->second.Why;
    return Found->second.Root;
}

} // namespace skerrow
