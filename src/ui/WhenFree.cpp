#include "ui/WhenFree.h"

#include "ui/Leaving.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>

#include <utility>

namespace skerrow {

TWhenFree::TWhenFree(std::function<bool()> IsBusy, QObject* Parent) : QObject(Parent), Busy(std::move(IsBusy)) {}

TWhenFree::~TWhenFree()
{
    if (Watching)
        qApp->removeEventFilter(this);
}

bool TWhenFree::Free() const
{
    return !QApplication::activePopupWidget() && !QApplication::activeModalWidget() && !Busy();
}

void TWhenFree::Run(std::function<void()> Work)
{
    Held = std::move(Work);
    Try();
}

void TWhenFree::GameChanged()
{
    if (Held)
        TryLater();
}

void TWhenFree::Try()
{
    if (!Held || ProgramLeaving())
        return;
    if (Free()) {
        if (std::exchange(Watching, false))
            qApp->removeEventFilter(this);
        std::exchange(Held, nullptr)();
        return;
    }
    // Menus and boxes are windows of their own: they end with a hide. The window's own work ends
    // with a change of the game.
    if (!std::exchange(Watching, true))
        qApp->installEventFilter(this);
}

void TWhenFree::TryLater()
{
    // Not at once: the menu that hides is still choosing its item, the box still returning, the
    // replay still finishing. Once they are done, the queued try finds the window free.
    if (std::exchange(TryPosted, true))
        return;
    QTimer::singleShot(0, this, [this] {
        TryPosted = false;
        Try();
    });
}

bool TWhenFree::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Event->type() == QEvent::Hide && Watched->isWidgetType() && static_cast<QWidget*>(Watched)->isWindow())
        TryLater();
    return false;
}

} // namespace skerrow
