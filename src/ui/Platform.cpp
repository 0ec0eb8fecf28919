#include "ui/Platform.h"

#include "ui/Leaving.h"

#include <QApplication>
#include <QDesktopServices>
#include <QEventLoop>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include <xcb/xcb.h>

namespace skerrow {

namespace {

const char PassesPauses[] = "skerrow-passes-pauses";

TPauseHandler& PauseHandler()
{
    static TPauseHandler handler;
    return handler;
}

bool IsPlayersInput(QEvent::Type Type)
{
    switch (Type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Shortcut:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return true;
    default:
        return false;
    }
}

// Holds the player's clicks and keys back while a pause lasts and sends them on, in the order they
// came, when it ends; everything else goes on meanwhile: painting, the window manager's request to
// close the window, which the toolkit itself counts as input, and input for the receivers let
// through.
class TInputHold : public QObject {
public:
    TInputHold() { QCoreApplication::instance()->installEventFilter(this); }
    ~TInputHold() override
    {
        QCoreApplication::instance()->removeEventFilter(this);
        if (ProgramLeaving())
            return;  // nothing will handle them now
        for (auto& [receiver, event] : Held)
            if (receiver)
                QCoreApplication::postEvent(receiver, event.release());
    }

protected:
    bool eventFilter(QObject* Receiver, QEvent* Event) override
    {
        if (!IsPlayersInput(Event->type()) || Receiver->property(PassesPauses).toBool())
            return false;
        Held.emplace_back(Receiver, std::unique_ptr<QEvent>(Event->clone()));
        return true;
    }

private:
    std::vector<std::pair<QPointer<QObject>, std::unique_ptr<QEvent>>> Held;
};

} // namespace

void ShowMessage(QWidget* Parent, const QString& Text)
{
    if (ProgramLeaving())
        return;
    QMessageBox box(QMessageBox::NoIcon, QString(), QString(Text).replace(QChar('\r'), QChar('\n')),
                    QMessageBox::Ok, Parent);
    box.setTextFormat(Qt::PlainText);  // messages may quote a file's name or content
    box.exec();
}

void Pause(int Milliseconds)
{
    if (const auto& handler = PauseHandler()) {
        handler(Milliseconds);
        return;
    }
    // A local loop that paints and closes the window when asked, while the player's clicks and
    // keys wait for the pause to end.
    if (ProgramLeaving())
        return;
    const TInputHold hold;
    QEventLoop loop;
    // A coarse timer may fire up to 5 % early; the solution is shown for the full time.
    QTimer::singleShot(Milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec();
}

void LetThroughPauses(QObject* Receiver)
{
    Receiver->setProperty(PassesPauses, true);
}

TPauseHandler SetPauseHandler(TPauseHandler Handler)
{
    return std::exchange(PauseHandler(), std::move(Handler));
}

QString AskSaveFile(QWidget* Parent, const QString& Title, const QString& Path, const QString& Filter, const QString& Suffix)
{
    QFileDialog dialog(Parent, Title, Path, Filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    const QString named = dialog.selectedFiles().first();
    if (!QFileInfo(named).suffix().isEmpty())
        return named;  // the dialog asked before it let an existing file be chosen
    // The dialog asked, if at all, about the name as typed; the desktop's own dialog does not know
    // the suffix. The name with it is asked about here, in the dialog's own words.
    const QString file = named + QLatin1Char('.') + Suffix;
    // Qt's own translations hold these words, under the dialog's name; the program's do not.
    const char* const dialogWords = "QFileDialog";
    const char* const replace = "%1 already exists.\nDo you want to replace it?";
    const QString question = QCoreApplication::translate(dialogWords, replace);
    if (QFileInfo::exists(file) &&
        QMessageBox::question(Parent, Title, question.arg(QFileInfo(file).fileName()), QMessageBox::Yes | QMessageBox::No,
                              QMessageBox::No) != QMessageBox::Yes)
        return {};
    return file;
}

bool OpenWebPage(const QString& Address)
{
    const QUrl url(Address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != "http" && scheme != "https") || url.host().isEmpty())
        return false;
    return QDesktopServices::openUrl(url);
}

TCloseWhileBlocked::TCloseWhileBlocked(QWidget& Watched, std::function<void()> OnLeave)
    : Window(Watched), Leave(std::move(OnLeave))
{
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (QGuiApplication::platformName() != QLatin1String("xcb") || !x11)
        return;
    xcb_connection_t* connection = x11->connection();
    const char name[] = "WM_DELETE_WINDOW";
    const xcb_intern_atom_cookie_t cookie = xcb_intern_atom(connection, 0, sizeof name - 1, name);
    if (xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(connection, cookie, nullptr)) {
        DeleteWindow = reply->atom;
        std::free(reply);
    }
    qApp->installNativeEventFilter(this);
    Installed = true;
}

TCloseWhileBlocked::~TCloseWhileBlocked()
{
    if (Installed)
        qApp->removeNativeEventFilter(this);
}

bool TCloseWhileBlocked::nativeEventFilter(const QByteArray& Type, void* Message, qintptr*)
{
    if (DeleteWindow == XCB_NONE || Type != "xcb_generic_event_t")
        return false;
    const auto* event = static_cast<const xcb_generic_event_t*>(Message);
    if ((event->response_type & 0x7f) != XCB_CLIENT_MESSAGE)
        return false;
    const auto* request = static_cast<const xcb_client_message_event_t*>(Message);
    if (request->format != 32 || request->data.data32[0] != DeleteWindow ||
        request->window != static_cast<xcb_window_t>(Window.winId()) || !QApplication::activeModalWidget())
        return false;
    Leave();
    return true;
}

} // namespace skerrow
