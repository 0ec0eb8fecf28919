// One program per kept game: the first start takes a lock in the folder where the game is kept
// and, once its window is up, listens for later starts; a later start finds the lock taken, hands
// its argument (a file, a code, a name, or nothing) to the window that has it, and ends. A lock
// left by a program that was killed does not count: the lock is taken again.
//
// The lock is the toolkit's core (QLockFile) and decides at start-up; the talking is a module of
// the program's (handover/HandOverModule.h), loaded only by a window after its first paint, or by
// a later start, so that it costs the first window's start-up nothing.
#pragma once

#include <QLockFile>
#include <QString>

#include <functional>

class QObject;

namespace skerrow {

class IHandOverModule;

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

    // The hand-over module beside the program (a build), or in the program's library folder
    // (installed).
    static QString DefaultModulePath();
    // The module, loaded now if it was not. Null when it cannot be, and Why says why.
    static IHandOverModule* Module(const QString& ModulePath, QString* Why = nullptr);

private:
    QLockFile Lock;
    QString Socket;
    TClaim Claimed = TClaim::NoLock;
};

} // namespace skerrow
