// The application object, and the one place where run-time errors end up.
//
// An operation of the puzzle either completes or throws before it changes anything, so after a
// run-time error (an exception) the position on the board is intact: the error is shown to the
// player and the program goes on. The window's handlers run inside `Guarded`, which stops the
// exception before it unwinds through the toolkit's own frames; `notify` catches whatever else
// escapes an event handler.
#pragma once

#include "ui/Leaving.h"

#include <QApplication>

#include <exception>
#include <utility>

namespace skerrow {

class TApplication : public QApplication {
public:
    TApplication(int& argc, char** argv);

    bool notify(QObject* Receiver, QEvent* Event) override;

    // Shows a run-time error to the player.
    static void ReportError(const std::exception_ptr& Error);
    // Run-time errors reported so far in this process (tests read it).
    static int ErrorsReported();

};

// Wraps a handler so that an exception leaving it is reported, not propagated. Once the program
// is leaving (Leaving.h), the handler does not run at all.
template <typename THandler>
auto Guarded(THandler Handler)
{
    return [Handler = std::move(Handler)] {
        if (ProgramLeaving())
            return;
        try {
            Handler();
        } catch (...) {
            TApplication::ReportError(std::current_exception());
        }
    };
}

} // namespace skerrow
