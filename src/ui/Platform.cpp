#include "ui/Platform.h"

#include "ui/Application.h"

#include <QDesktopServices>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>
#include <QUrl>

namespace skerrow {

namespace {

TPauseHandler& PauseHandler()
{
    static TPauseHandler handler;
    return handler;
}

} // namespace

void ShowMessage(QWidget* Parent, const QString& Text)
{
    if (TApplication::Leaving())
        return;
    QMessageBox box(QMessageBox::NoIcon, QString(), QString(Text).replace(QChar('\r'), QChar('\n')),
                    QMessageBox::Ok, Parent);
    box.exec();
}

void Pause(int Milliseconds)
{
    if (const auto& handler = PauseHandler()) {
        handler(Milliseconds);
        return;
    }
    // A local loop that handles paint and timer events but leaves the player's clicks and keys in
    // the queue, so the window stays drawn and responsive to the desktop without reacting to input.
    QEventLoop loop;
    // A coarse timer may fire up to 5 % early; the solution is shown for the full time.
    QTimer::singleShot(Milliseconds, Qt::PreciseTimer, &loop, &QEventLoop::quit);
    loop.exec(QEventLoop::ExcludeUserInputEvents);
}

TPauseHandler SetPauseHandler(TPauseHandler Handler)
{
    return std::exchange(PauseHandler(), std::move(Handler));
}

bool OpenWebPage(const QString& Address)
{
    const QUrl url(Address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    if (!url.isValid() || (scheme != "http" && scheme != "https") || url.host().isEmpty())
        return false;
    return QDesktopServices::openUrl(url);
}

} // namespace skerrow
