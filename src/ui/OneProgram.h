// One program per kept game: the first start takes a lock in the folder where the game is kept
// and, once its window is up, listens for later starts; a later start finds the lock taken, hands
// its argument (a file, a code, a name, or nothing) to the window that has it, and ends. A lock
// left by a program that was killed does not count: the lock is taken again.
//
// The lock is the toolkit's core (QLockFile) and decides at start-up; the talking is a library of
// its own (handover/HandOverApi.h), loaded only by a window after its first paint, or by a later
// start, so that it costs the first window's start-up nothing.
#pragma once

#include <QLockFile>
#include <QString>

#include <functional>
#include <memory>

class QLibrary;
class QObject;

namespace skerrow {

namespace handover {
struct TApi;
}

class TOneProgram {
public:
    enum class TClaim {
        Ours,    // this start keeps the game
        Taken,   // another program keeps it, and is running
        NoLock,  // no lock could be taken (a folder that cannot be written): nothing is decided
    };

    // Claims the game kept in Folder (made when it is not there yet).
    explicit TOneProgram(const QString& Folder);
    ~TOneProgram();
    TOneProgram(const TOneProgram&) = delete;
    TOneProgram& operator=(const TOneProgram&) = delete;

    TClaim Claim() const { return Claimed; }

    // Ours: each argument a later start hands over goes to Received. False, with Why, when later
    // starts cannot be heard.
    bool Listen(QObject* Parent, std::function<void(const QString&)> Received, QString& Why);
    // Taken: hands Argument to the program that keeps the game, waiting at most Milliseconds for
    // it to answer. True when it answered. When that program ends meanwhile, this start takes the
    // game over: Claim() is Ours then, and HandOver false with an empty Why.
    bool HandOver(const QString& Argument, int Milliseconds, QString& Why);

    // Where the program's own hand-over library lies: beside the program in a build, under the
    // library folder once installed.
    static QString InstalledLibrary();

private:
    const handover::TApi* Load(QString& Why);

    QLockFile Lock;
    QString Socket;
    std::unique_ptr<QLibrary> Library;
    TClaim Claimed = TClaim::NoLock;
};

} // namespace skerrow
