#include "ui/Leaving.h"

#include <QCoreApplication>

namespace skerrow {

namespace {

bool LeavingNow = false;

} // namespace

void LeaveProgram()
{
    LeavingNow = true;
    // Ends every running event loop of the thread, nested ones too, and makes any loop started
    // later return at once; a posted quit would be dropped by the next nested loop.
    QCoreApplication::exit(0);
}

bool ProgramLeaving() { return LeavingNow; }

} // namespace skerrow
