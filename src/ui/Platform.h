// The few desktop services the window needs beyond its own widgets: a message box, a pause that
// keeps the window painting, the save dialog, opening the home page, and hearing a close request
// while a box blocks the window. Tests replace the pause and the URL opener; the message box is the real one.
#pragma once

#include <QAbstractNativeEventFilter>
#include <QString>

#include <functional>

class QObject;
class QWidget;

namespace skerrow {

// A modal message box with an OK button, its text shown as it is (never as rich text). A carriage
// return in the text starts a new line.
void ShowMessage(QWidget* Parent, const QString& Text);

// A save dialog over Parent, opening at Path (a folder, or a file in it to suggest): the file the
// player names, with Suffix ("pdf") added when the name has none, or empty when they cancel. A
// file of the name with the suffix added is replaced only when the player says so, whichever
// dialog the desktop shows.
QString AskSaveFile(QWidget* Parent, const QString& Title, const QString& Path, const QString& Filter, const QString& Suffix);

// Waits Milliseconds while the window goes on painting and can be closed; the player's input made
// meanwhile waits, and is handled in order once the pause is over. Returns at once when the
// program is leaving.
void Pause(int Milliseconds);

// Input meant for Receiver, such as the action that quits, is never held by a pause: the player
// who asks to leave leaves at once.
void LetThroughPauses(QObject* Receiver);

// Replaces the pause (nullptr restores the real one); returns the previous replacement.
using TPauseHandler = std::function<void(int Milliseconds)>;
TPauseHandler SetPauseHandler(TPauseHandler Handler);

// Opens an http or https address with the desktop's browser; anything else is refused.
bool OpenWebPage(const QString& Address);

// The toolkit drops a request to close a window that a message box blocks; on X11 this filter
// hears it anyway and calls Leave: the player who asked to leave leaves. It listens from its
// construction (which asks the X server for a name, and waits for the answer) to its end; on
// other platforms it does nothing.
class TCloseWhileBlocked : public QAbstractNativeEventFilter {
public:
    TCloseWhileBlocked(QWidget& Window, std::function<void()> Leave);
    ~TCloseWhileBlocked() override;
    TCloseWhileBlocked(const TCloseWhileBlocked&) = delete;
    TCloseWhileBlocked& operator=(const TCloseWhileBlocked&) = delete;

    bool nativeEventFilter(const QByteArray& Type, void* Message, qintptr* Result) override;

private:
    QWidget& Window;
    std::function<void()> Leave;
    unsigned DeleteWindow = 0;  // the X atom WM_DELETE_WINDOW, or none
    bool Installed = false;
};

} // namespace skerrow
