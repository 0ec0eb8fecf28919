// The end of the program. No Qt widgets: the lowest part of the window, which the others ask.
#pragma once

namespace skerrow {

// The player closed the window: every event loop ends now, the ones a handler is waiting in
// (a pause, a menu, a message box) included, none starts again, and no handler runs after
// this, so a click still queued cannot open a menu on an empty screen.
void LeaveProgram();
bool ProgramLeaving();

} // namespace skerrow
