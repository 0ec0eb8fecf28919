// How one start of the program hands its argument to the window of another: the part that talks
// over a local socket lives in a library of its own, loaded only when it is needed (OneProgram.h),
// because the toolkit's network module it needs costs start-up time when the program loads it
// with the rest. The library and the program share this table of functions.
#pragma once

#include <QString>

#include <functional>

class QObject;

namespace skerrow::handover {

inline constexpr int ApiVersion = 1;
inline constexpr char EntryName[] = "skerrow_hand_over";

struct TApi {
    int Version;
    // Listens at the local socket Name (a path), in place of any socket a program that ended left
    // there; each argument handed over is passed to Received on this thread, and the sender is
    // answered once it was. Listens as long as Parent lives. False, with Why, when it cannot.
    bool (*Listen)(const QString& Name, QObject* Parent, std::function<void(const QString&)> Received, QString& Why);
    // Hands Argument to the program listening at Name and waits for its answer, trying again
    // while nothing listens there yet, for at most Milliseconds. False, with Why, when no answer came.
    bool (*Send)(const QString& Name, const QString& Argument, int Milliseconds, QString& Why);
};

// The library's one entry, found by EntryName: extern "C" const TApi* skerrow_hand_over();
using TEntry = const TApi* (*)();

} // namespace skerrow::handover
