// Hints and the check: the hint ladder and the trail of hints (HintTrail.h), their marks on the
// board, a hint written down in pencil, and the check's outlines. The words go to the status line
// and, through HintsChanged and HintNews, to the hint pane.
#include "ui/Form1.h"

#include "game/Aids.h"
#include "ui/Application.h"
#include "ui/Language.h"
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
    ApplyHintAction = new QAction(Tr("Menus", "&Apply hint"), this);
    ApplyHintAction->setObjectName(QStringLiteral("ApplyHintAction"));
    ApplyHintAction->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_H));
    ApplyHintAction->setShortcutContext(Qt::WindowShortcut);
    addAction(ApplyHintAction);
    connect(ApplyHintAction, &QAction::triggered, this, Guarded([this] { ApplyHintClick(); }));
    CheckAction = new QAction(Tr("Menus", "&Check"), this);
    CheckAction->setObjectName(QStringLiteral("CheckAction"));
    connect(CheckAction, &QAction::triggered, this, Guarded([this] { CheckClick(); }));
}

void TForm1::HintClick()
{
    const TAsked asked = Trail.Ask(Puzzle());
    Shown = 0;
    CheckOutlined = false;
    ShowHintMarks();
    if (asked.Hint && asked.Counts) {
        Play.CountHint(asked.Rung);
        emit AidsCounted();
    }
    emit HintsChanged();
    emit HintNews(asked.Hint ? QString() : QString::fromStdString(asked.Text));
    emit Status(QString::fromStdString(asked.Text));
}

void TForm1::ApplyHintClick()
{
    const TTrailHint* hint = Shown ? Trail.Find(Shown) : Trail.Last();
    if (!hint || !hint->IsStep()) {
        emit Status(tr("There is no hint to write down yet: H asks for one."));
        return;
    }
    const int number = hint->Number;
    const std::string conclusion = ConclusionWords(hint->Hint.Step);
    std::vector<TMove> notes;
    for (const TPlacement& square : hint->Decides())
        if (!BoardShows(Puzzle(), square))
            notes.push_back(TMove::Pencil(square.Col, square.Row, square.Kind == pkWater ? TPencil::Water : TPencil::Ship));
    // Writing a hint down shows its conclusion, which counts as one when it was not shown yet.
    if (Trail.Conclude(number)) {
        Play.CountHint(THintRung::Conclusion);
        emit AidsCounted();
    }
    if (!Play.ApplyNotes(notes)) {
        ShowHintMarks();
        emit HintsChanged();
        emit Status(tr("Hint %1 is on the board and in the notes already.").arg(number));
        return;
    }
    emit Status(tr("Hint %1 is written down in pencil: %2").arg(number).arg(QString::fromStdString(conclusion)));
}

void TForm1::CheckClick()
{
    const TCheck check = CheckPosition(Puzzle(), Play.PencilNotes());
    std::vector<TOutlinedCell> cells = TrailMarks(Trail, nullptr, Puzzle(), Play.PencilNotes());
    const std::vector<TOutlinedCell> mistakes = CheckOutlines(check);
    cells.insert(cells.end(), mistakes.begin(), mistakes.end());
    CheckOutlined = true;
    ShowView(View.Outline(cells));
    Play.CountCheck();
    emit AidsCounted();
    emit Status(QString::fromStdString(check.Text));
}

void TForm1::ShowHint(int Number)
{
    Shown = Trail.Find(Number) ? Number : 0;
    CheckOutlined = false;
    ShowHintMarks();
}

void TForm1::ShowHintMarks()
{
    if (CheckOutlined)
        return;
    const TTrailHint* hint = Shown ? Trail.Find(Shown) : Trail.Last();
    ShowView(View.Outline(TrailMarks(Trail, hint, Puzzle(), Play.PencilNotes())));
}

void TForm1::FollowHints(bool OtherPuzzle)
{
    QString news;
    if (OtherPuzzle) {
        Trail.Clear();
        Shown = 0;
    } else if (!Play.Replaying()) {
        // While "Show me" shows the solution the board is not the player's: the hints wait.
        const TDropped dropped = Trail.Follow(Puzzle(), Play.PencilNotes());
        news = QString::fromStdString(dropped.Text);
        if (Shown && !Trail.Find(Shown))
            Shown = 0;
    }
    // A check's outlines go; the hints' marks stay where they still hold.
    CheckOutlined = false;
    ShowHintMarks();
    emit HintsChanged();
    if (!news.isEmpty()) {
        emit HintNews(news);
        // Also where the hints' words stood when the pane is hidden, in place of what they said.
        emit Status(news);
    }
}

} // namespace skerrow
