/*
 * Turns an exception that leaves an event handler into a message to the player and a raised count,
 * so the event loop goes on. notify passes what it catches to ReportError, which gets the text
 * from Describe.
 */
#include "ui/Application.h"

#include "ui/Language.h"
#include "ui/Platform.h"

#include <stdexcept>

namespace skerrow {

namespace {

int ErrorCount = 0;

QString Describe(const std::exception_ptr& Error)
{
    // Throwing it again is the way to reach the exception behind an exception_ptr.
    try {
        std::rethrow_exception(Error);
    } catch (const std::exception& error) {
        return QString::fromUtf8(error.what());
    } catch (...) {
        return Tr("Messages", "unknown error");
    }
}

} // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {}

bool TApplication::notify(QObject* Receiver, QEvent* Event)
{
    try {
        return QApplication::notify(Receiver, Event);
    } catch (...) {
        ReportError(std::current_exception());
    }
    return false;
}

void TApplication::ReportError(const std::exception_ptr& Error)
{
    ++ErrorCount;
    ShowMessage(activeWindow(), Tr("Messages", "Run-time error: %1").arg(Describe(Error)));
}

int TApplication::ErrorsReported() { return ErrorCount; }


} // namespace skerrow
