// Hints and the check: what they find is outlined on the board and said on the status line.
#include "ui/Form1.h"
#include "ui/Language.h"

#include "game/Aids.h"
#include "ui/Application.h"
#include "ui/board/HintOutlines.h"

#include <QAction>

namespace skerrow {

void TForm1::CreateAidActions()
{
    HintAction = new QAction(Tr("Menus", "&Hint"), this);
    HintAction->setObjectName(QStringLiteral("HintAction"));
    HintAction->setShortcut(QKeySequence(Qt::Key_H));
    HintAction->setShortcutContext(Qt::WindowShortcut);
    addAction(HintAction);
    connect(HintAction, &QAction::triggered, this, Guarded([this] { HintClick(); }));
    CheckAction = new QAction(Tr("Menus", "&Check"), this);
    CheckAction->setObjectName(QStringLiteral("CheckAction"));
    connect(CheckAction, &QAction::triggered, this, Guarded([this] { CheckClick(); }));
}

void TForm1::HintClick()
{
    const THint hint = NextHint(Puzzle(), View.Told());
    ShowView(View.Outline(HintOutlines(hint, View.Told()), HintTells(hint)));
    if (HintCounts(hint)) {
        Play.CountHint();
        emit AidsCounted();
    }
    emit Status(QString::fromStdString(hint.Text));
}

void TForm1::CheckClick()
{
    const TCheck check = CheckPosition(Puzzle(), Play.PencilNotes());
    ShowView(View.Outline(CheckOutlines(check)));
    Play.CountCheck();
    emit AidsCounted();
    emit Status(QString::fromStdString(check.Text));
}

} // namespace skerrow
