#include "ui/PlayerFiles.h"

#include "AppInfo.h"
#include "files/RegularFile.h"

#include <QDir>
#include <QFileInfo>

namespace skerrow {

namespace {

TPlayerFolder Folder(const char* Variable, const char* UnderHome)
{
    const QString app = QString::fromLatin1(appinfo::Name);
    const QString set = qEnvironmentVariable(Variable);
    if (!set.isEmpty() && QDir::isAbsolutePath(set))
        return {QDir::cleanPath(set + QChar('/') + app), {}};
    const QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty())
        return {{}, QStringLiteral("HOME is not set")};
    if (!QDir::isAbsolutePath(home))
        return {{}, QStringLiteral("HOME is no absolute path")};
    if (!QFileInfo(home).isDir())
        return {{}, QStringLiteral("the home folder %1 is not there").arg(home)};
    return {QDir::cleanPath(home + QChar('/') + QLatin1String(UnderHome) + QChar('/') + app), {}};
}

} // namespace

TPlayerFolder DataFolder() { return Folder("XDG_DATA_HOME", ".local/share"); }

TPlayerFolder ConfigFolder() { return Folder("XDG_CONFIG_HOME", ".config"); }

QString RecordsFolder() { return DataFolder().Path; }

QString ReadFault(const TFileReadError& Error)
{
    const QString reason = QString::fromStdString(Error.Reason());
    switch (Error.Kind()) {
    case TFileReadError::TKind::Missing: return {};
    case TFileReadError::TKind::NotRegular: return QStringLiteral("it is %1").arg(reason);
    case TFileReadError::TKind::TooLarge: return QStringLiteral("it is far too large");
    case TFileReadError::TKind::Unreadable: break;
    }
    return reason;
}

} // namespace skerrow
