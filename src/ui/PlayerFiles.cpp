/*
 * Finds the folders for the player's files from the environment, words read and write errors for
 * the player, and renames an unreadable file out of the way. The folder lookups create nothing on
 * disk: they give a path, or an empty path with the reason. WriteFailure builds on WriteFault,
 * which shares ItIs with ReadFault. The environment is read at each lookup, so a changed variable
 * counts at the next one.
 */
#include "ui/PlayerFiles.h"

#include "AppInfo.h"
#include "files/RegularFile.h"
#include "files/WholeFile.h"
#include "ui/Language.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>

namespace skerrow {

namespace {

// An absolute XDG value wins without a look at HOME or at whether its folder exists: "/srv/data/"
// and the program's name are joined with a single slash. An empty or relative value falls through
// to HOME, which must be an existing folder.
TPlayerFolder Folder(const char* Variable, const char* UnderHome)
{
    const QString app = QString::fromLatin1(appinfo::Name);
    const QString set = qEnvironmentVariable(Variable);
    if (!set.isEmpty() && QDir::isAbsolutePath(set))
        return {QDir::cleanPath(set + QChar('/') + app), {}};
    const QString home = qEnvironmentVariable("HOME");
    if (home.isEmpty())
        return {{}, Tr("Status", "HOME is not set")};
    if (!QDir::isAbsolutePath(home))
        return {{}, Tr("Status", "HOME is no absolute path")};
    if (!QFileInfo(home).isDir())
        return {{}, Tr("Status", "the home folder %1 is not there").arg(home)};
    return {QDir::cleanPath(home + QChar('/') + QLatin1String(UnderHome) + QChar('/') + app), {}};
}

// "it is a named pipe (FIFO)": Kind as NonRegularKind words it.
QString ItIs(const std::string& Kind) { return Tr("Status", "it is %1").arg(Tr("File kinds", Kind.c_str())); }

// Tries this many names for a file set aside before it gives up.
constexpr int SetAsideNames = 100;

// Renames From to To unless To is there already, in one step where the file system can.
bool RenameToFreeName(const QString& From, const QString& To, QString& Why)
{
    const QByteArray from = QFile::encodeName(From), to = QFile::encodeName(To);
    if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) == 0)
        return true;
    if (errno == EINVAL || errno == ENOSYS) {  // a file system that cannot refuse to replace
        // exists() follows links and is false for a dangling one, so a link is asked about
        // separately; otherwise the rename would replace it.
        if (QFileInfo::exists(To) || QFileInfo(To).isSymLink()) {
            // Set by hand because SetAsideUnreadable reads errno: EEXIST makes it try the next
            // name, and another error ends the search.
            errno = EEXIST;
        } else if (std::rename(from.constData(), to.constData()) == 0) {
            return true;
        }
    }
    Why = QString::fromLocal8Bit(std::strerror(errno));
    return false;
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
    case TFileReadError::TKind::NotRegular: return ItIs(Error.Reason());
    case TFileReadError::TKind::TooLarge: return Tr("Status", "it is far too large");
    case TFileReadError::TKind::Unreadable: break;
    }
    return reason;
}

QString WriteFault(const TWriteError& Error)
{
    return Error.Kind().empty() ? Tr("Writing", Error.Cause().c_str()) : ItIs(Error.Kind());
}

QString WriteFailure(const QString& Path, const TWriteError& Error)
{
    const QString why = Error.Step().empty()
                            ? WriteFault(Error)
                            : Tr("Writing", "%1 (%2)").arg(WriteFault(Error), Tr("Writing", Error.Step().c_str()));
    // Both values go in with one call, so a "%2" within the path is not taken for a place to fill.
    return Tr("Writing", "cannot write '%1': %2").arg(Path, why);
}

QString SetAsideUnreadable(const QString& Path, QString& Why)
{
    const QString base =
        Path + QStringLiteral(".unreadable-") + QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-HHmmss"));
    // The time is read once, before the loop, so the tries differ only in their ending: none, then
    // "-2" up to "-100".
    for (int n = 1; n <= SetAsideNames; ++n) {
        const QString aside = n == 1 ? base : base + QStringLiteral("-%1").arg(n);
        if (RenameToFreeName(Path, aside, Why))
            return aside;
        if (errno != EEXIST)
            return {};
    }
    Why = Tr("Status", "no name is free beside it");
    return {};
}

QString DialogPath(const QStringList& Recent, const QString& Name)
{
    QString folder = QDir::homePath();
    // Only the folder of the recent file must still be there; the file itself may be gone.
    if (!Recent.isEmpty())
        if (const QFileInfo last(Recent.first()); last.absoluteDir().exists())
            folder = last.absolutePath();
    return Name.isEmpty() ? folder : QDir(folder).filePath(Name);
}

} // namespace skerrow
