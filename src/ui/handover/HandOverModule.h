// The face of the hand-over module: the shared library that talks over a local socket between two
// starts of the program. The program loads it (ModulePath, LoadModule) only once its window has
// painted, or in a later start that hands its argument over (OneProgram.h), because the toolkit's
// network module it links costs start-up time when the program loads it with the rest. Its plugin
// id carries the program's version.
#pragma once

#include <QString>
#include <QtPlugin>

#include <functional>

class QObject;

namespace skerrow {

class IHandOverModule {
public:
    virtual ~IHandOverModule() = default;
    // Listens at the local socket Name (a path), in place of any socket a program that ended left
    // there; each argument handed over is passed to Received on this thread, and the sender is
    // answered once it was. Listens as long as Parent lives. False, with Why, when it cannot.
    virtual bool Listen(const QString& Name, QObject* Parent, std::function<void(const QString&)> Received,
                        QString& Why) = 0;
    // Hands Argument to the program listening at Name and waits for its answer, trying again
    // while nothing listens there yet, for at most Milliseconds. False, with Why, when no answer came.
    virtual bool Send(const QString& Name, const QString& Argument, int Milliseconds, QString& Why) = 0;
};

} // namespace skerrow

// "org.example.skerrow.HandOverModule/<version>", defined by the build.
#define SkerrowHandOverModuleIid SKERROW_HANDOVER_IID
Q_DECLARE_INTERFACE(skerrow::IHandOverModule, SkerrowHandOverModuleIid)
