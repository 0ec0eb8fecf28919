#include "ui/OneProgram.h"

#include "modules/ProgramModule.h"
#include "ui/Language.h"
#include "ui/handover/HandOverModule.h"

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>

#include <sys/un.h>

namespace skerrow {

namespace {

// The socket's path: in the folder itself when it is short enough for a socket's name, else in
// the player's runtime folder (or the temporary one), named after the folder.
QString SocketFor(const QString& Folder)
{
    const QString beside = Folder + QStringLiteral("/skerrow.socket");
    if (static_cast<std::size_t>(QFile::encodeName(beside).size()) < sizeof(sockaddr_un::sun_path))
        return beside;
    QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (runtime.isEmpty() || !QDir::isAbsolutePath(runtime))
        runtime = QDir::tempPath();
    const QByteArray key = QCryptographicHash::hash(QFile::encodeName(Folder), QCryptographicHash::Sha256).toHex();
    return runtime + QStringLiteral("/skerrow-") + QString::fromLatin1(key.left(24)) + QStringLiteral(".socket");
}

} // namespace

TOneProgram::TOneProgram(const QString& Folder)
    : Lock(Folder + QStringLiteral("/skerrow.lock")), Socket(SocketFor(Folder))
{
    // Only a running program holds the lock, however long it runs; one that ended left nothing.
    Lock.setStaleLockTime(0);
    if (!QDir().mkpath(Folder))
        return;
    if (Lock.tryLock(0))
        Claimed = TClaim::Ours;
    else if (Lock.error() == QLockFile::LockFailedError)
        Claimed = TClaim::Taken;
}

TOneProgram::~TOneProgram() = default;

QString TOneProgram::DefaultModulePath() { return ModulePath(QStringLiteral(SKERROW_HANDOVER_MODULE_NAME)); }

IHandOverModule* TOneProgram::Module(const QString& ModulePath, QString* Why)
{
    return LoadModule<IHandOverModule>(ModulePath, Tr("Status", "hand-over module"), Why);
}

bool TOneProgram::Listen(QObject* Parent, std::function<void(const QString&)> Received, QString& Why)
{
    if (Claimed != TClaim::Ours) {
        Why = Tr("Status", "another program keeps the game");
        return false;
    }
    IHandOverModule* module = Module(DefaultModulePath(), &Why);
    return module && module->Listen(Socket, Parent, std::move(Received), Why);
}

bool TOneProgram::HandOver(const QString& Argument, int Milliseconds, QString& Why)
{
    IHandOverModule* module = Module(DefaultModulePath(), &Why);
    if (!module)
        return false;
    // In short tries, so that a program that ends meanwhile hands the game over to this one.
    const QDeadlineTimer deadline(Milliseconds);
    for (;;) {
        if (module->Send(Socket, Argument, static_cast<int>(qMin<qint64>(500, qMax<qint64>(1, deadline.remainingTime()))), Why))
            return true;
        if (Lock.tryLock(0)) {
            Claimed = TClaim::Ours;
            Why.clear();
            return false;
        }
        if (deadline.hasExpired())
            return false;
    }
}

} // namespace skerrow
