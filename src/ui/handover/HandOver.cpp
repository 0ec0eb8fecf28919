// The hand-over module's entry, the object the program finds with QPluginLoader, and the local
// socket between two starts of the program: a length, then the argument in UTF-8; the window
// answers with one byte once it has the argument.
#include "ui/handover/HandOverModule.h"

#include "ui/Language.h"

#include <QByteArray>
#include <QDataStream>
#include <QDeadlineTimer>
#include <QLocalServer>
#include <QLocalSocket>
#include <QObject>
#include <QThread>
#include <QVariant>

namespace skerrow {

namespace {

constexpr quint32 MaxArgumentBytes = 1 << 16;  // more than a file name, a code or a URL takes
constexpr char Answer = 'k';

// Reads one argument from a connection, as it arrives.
void Serve(QLocalSocket* Socket, const std::function<void(const QString&)>& Received)
{
    QObject::connect(Socket, &QLocalSocket::readyRead, Socket, [Socket, Received] {
        if (Socket->property("skerrow-done").toBool())
            return;
        if (Socket->bytesAvailable() < 4)
            return;
        QByteArray head = Socket->peek(4);
        quint32 length = 0;
        QDataStream(head) >> length;
        if (length > MaxArgumentBytes) {
            Socket->abort();
            return;
        }
        if (Socket->bytesAvailable() < 4 + static_cast<qint64>(length))
            return;
        Socket->read(4);
        const QString argument = QString::fromUtf8(Socket->read(length));
        Socket->setProperty("skerrow-done", true);
        Received(argument);
        Socket->write(&Answer, 1);
        Socket->disconnectFromServer();
    });
    QObject::connect(Socket, &QLocalSocket::disconnected, Socket, &QObject::deleteLater);
}

bool ListenAt(const QString& Name, QObject* Parent, std::function<void(const QString&)> Received, QString& Why)
{
    auto* server = new QLocalServer(Parent);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    QLocalServer::removeServer(Name);  // one a program that was killed left behind
    if (!server->listen(Name)) {
        Why = server->errorString();
        delete server;
        return false;
    }
    QObject::connect(server, &QLocalServer::newConnection, server, [server, Received] {
        while (QLocalSocket* socket = server->nextPendingConnection())
            Serve(socket, Received);
    });
    return true;
}

bool SendTo(const QString& Name, const QString& Argument, int Milliseconds, QString& Why)
{
    const QByteArray bytes = Argument.toUtf8();
    QByteArray message;
    QDataStream(&message, QIODevice::WriteOnly) << static_cast<quint32>(bytes.size());
    message += bytes;
    const QDeadlineTimer deadline(Milliseconds);
    QLocalSocket socket;
    for (;;) {
        socket.connectToServer(Name);
        if (socket.waitForConnected(static_cast<int>(qMax<qint64>(1, deadline.remainingTime()))))
            break;
        Why = socket.errorString();
        if (deadline.hasExpired())
            return false;
        QThread::msleep(20);  // nobody listens yet: the window may still be starting
    }
    socket.write(message);
    while (socket.bytesAvailable() < 1) {
        if (deadline.hasExpired() || !socket.waitForReadyRead(static_cast<int>(qMax<qint64>(1, deadline.remainingTime())))) {
            Why = socket.state() == QLocalSocket::UnconnectedState ? Tr("Status", "it hung up")
                                                                     : Tr("Status", "it did not answer");
            return false;
        }
    }
    return socket.read(1) == QByteArray(1, Answer);
}

} // namespace

class THandOverPlugin : public QObject, public IHandOverModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SkerrowHandOverModuleIid)
    Q_INTERFACES(skerrow::IHandOverModule)

public:
    bool Listen(const QString& Name, QObject* Parent, std::function<void(const QString&)> Received,
                QString& Why) override
    {
        return ListenAt(Name, Parent, std::move(Received), Why);
    }

    bool Send(const QString& Name, const QString& Argument, int Milliseconds, QString& Why) override
    {
        return SendTo(Name, Argument, Milliseconds, Why);
    }
};

} // namespace skerrow

#include "HandOver.moc"
