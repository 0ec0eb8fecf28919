/*
 * Watches the status bar and its window, to set a tooltip for a message that does not fit and to
 * keep a message from being cleared. Fit runs when the message changes or the bar is resized or
 * laid out, and compares the text's width with Room. The filter on the window swallows empty
 * status tips while a message stands.
 */
#include "ui/hints/WholeStatus.h"

#include <QEvent>
#include <QMainWindow>
#include <QSizeGrip>
#include <QStatusBar>
#include <QStatusTipEvent>

namespace skerrow {

TWholeStatus::TWholeStatus(QMainWindow& Main) : QObject(&Main), Window(Main), Bar(Main.statusBar())
{
    connect(Bar, &QStatusBar::messageChanged, this, [this] { Fit(); });
    Window.installEventFilter(this);
    Bar->installEventFilter(this);
}

int TWholeStatus::Room() const
{
    // The status line draws its message from 6 pixels in to 2 pixels before the first widget
    // kept on it, or 12 before its end.
    int right = Bar->width() - 12;
    for (const QObject* child : Bar->children()) {
        const auto* widget = qobject_cast<const QWidget*>(child);
        if (widget && widget->isVisible() && widget->x() > 0)
            right = std::min(right, widget->x() - 2);
    }
    // On a bar 400 wide with a visible widget at 300, right falls from 388 to 298 and the room is
    // 292.
    return right - 6;
}

void TWholeStatus::Fit()
{
    const QString text = Bar->currentMessage();
    const bool whole = Bar->fontMetrics().horizontalAdvance(text) <= Room();
    Bar->setToolTip(whole ? QString() : text);
}

bool TWholeStatus::eventFilter(QObject* Watched, QEvent* Event)
{
    if (Watched == &Window && Event->type() == QEvent::StatusTip &&
        static_cast<QStatusTipEvent*>(Event)->tip().isEmpty() && !Bar->currentMessage().isEmpty())
        return true;
    if (Watched == Bar && (Event->type() == QEvent::Resize || Event->type() == QEvent::LayoutRequest))
        Fit();
    return QObject::eventFilter(Watched, Event);
}

} // namespace skerrow
