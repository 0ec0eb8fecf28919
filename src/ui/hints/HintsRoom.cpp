/*
 * Builds the hint pane and the two View actions, and ties them to the form, the settings and the
 * window's size. The constructor docks the pane hidden, connects the actions and the form's
 * signals, then shows the pane if the stored setting says so. A click on Show hints, the first
 * hint and that start all go through ShowPane, which resizes the window; storing the setting is
 * left to its callers.
 */
#include "ui/hints/HintsRoom.h"

#include "ui/Application.h"
#include "ui/Form1.h"
#include "ui/Settings.h"
#include "ui/hints/HintPane.h"
#include "ui/hints/WholeStatus.h"

#include <QAction>
#include <QMainWindow>
#include <QStyle>

namespace skerrow {

THintsRoom::THintsRoom(QMainWindow& Main, TForm1& OfForm, TSettings& Kept, std::function<void(const QString&)> Problem)
    : QObject(&Main), Window(Main), Form(OfForm), Settings(Kept), Tell(std::move(Problem)),
      HintPane(new THintPane(OfForm, &Main)), Status(new TWholeStatus(Main))
{
    Window.addDockWidget(Qt::RightDockWidgetArea, HintPane);
    HintPane->hide();

    ShowHintsAction = new QAction(tr("Show &hints"), this);
    ShowHintsAction->setObjectName(QStringLiteral("ShowHintsAction"));
    ShowHintsAction->setCheckable(true);
    // Listens to triggered, which setChecked does not emit, so ShowPane can set the check mark
    // without storing the setting again.
    connect(ShowHintsAction, &QAction::triggered, this, Guarded([this] {
                const bool shown = ShowHintsAction->isChecked();
                ShowPane(shown);
                Tell(Settings.SetShowHints(shown));
            }));
    GivenMarksAction = new QAction(tr("Mark &given parts"), this);
    GivenMarksAction->setObjectName(QStringLiteral("GivenMarksAction"));
    GivenMarksAction->setCheckable(true);
    GivenMarksAction->setChecked(Settings.GivenMarks());
    Form.SetGivenMarks(Settings.GivenMarks());
    connect(GivenMarksAction, &QAction::triggered, this, Guarded([this] {
                Form.SetGivenMarks(GivenMarksAction->isChecked());
                Tell(Settings.SetGivenMarks(GivenMarksAction->isChecked()));
            }));

    connect(&Form, &TForm1::HintsChanged, HintPane, &THintPane::Refresh);
    connect(&Form, &TForm1::HintNews, HintPane, &THintPane::SetNews);
    // The first hint shows the pane, unless the player has chosen whether it shows.
    if (QAction* hint = Form.findChild<QAction*>(QStringLiteral("HintAction")))
        connect(hint, &QAction::triggered, this, Guarded([this] {
                    // The setting is unset, true or false. A stored false also returns here, so a
                    // pane the player turned off stays off.
                    if (Settings.ShowHints().has_value() || HintPane->isVisible())
                        return;
                    ShowPane(true);
                    Tell(Settings.SetShowHints(true));
                }));
    if (Settings.ShowHints().value_or(false))
        ShowPane(true);
}

QList<QAction*> THintsRoom::ViewActions() const { return {ShowHintsAction, GivenMarksAction}; }

void THintsRoom::ShowPane(bool Shown)
{
    ShowHintsAction->setChecked(Shown);
    // Asks isHidden rather than isVisible, which is false for a pane whose window is not on screen
    // yet. A repeated call stops here, so the width is not added twice.
    if (Shown == !HintPane->isHidden())
        return;
    // The window grows or shrinks by the pane and the separator beside it; the form keeps its size.
    const int width = THintPane::Width + Window.style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, &Window);
    const int by = Shown ? width : -width;
    const bool free = !Window.isMaximized() && !Window.isFullScreen();
    // Growing, the window widens before its least width does; shrinking, after.
    if (free && Shown)
        Window.resize(Window.width() + by, Window.height());
    // The least width moves even when the window is maximized or full screen, so that showing and
    // hiding cancel out. With a separator of 6 it moves by 326 either way.
    Window.setMinimumWidth(Window.minimumWidth() + by);
    if (free && !Shown)
        Window.resize(Window.width() + by, Window.height());
    HintPane->setVisible(Shown);
    if (Shown)
        HintPane->Refresh();
}

} // namespace skerrow
