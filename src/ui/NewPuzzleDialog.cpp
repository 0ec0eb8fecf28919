/*
 * Asks for a board, a fleet and a grade, and closes with OK when the resulting plan passes its
 * check. The constructor builds the boxes from the last choices, fills the ship counts through
 * ShowFleet and then connects the signals; from there on, a change of size or of the kind of fleet
 * runs ShowFleet again. The same five ship boxes show both kinds of fleet, so the player's own
 * counts live apart in OwnCounts. Choice, Grade and Plan work from the current state at each call,
 * and accept checks that same Plan.
 */
#include "ui/NewPuzzleDialog.h"

#include "model/PuzzleDef.h"
#include "model/Words.h"
#include "ui/Language.h"

#include <QButtonGroup>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QRegularExpression>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <algorithm>
#include <stdexcept>

namespace skerrow {

namespace {

constexpr std::array<TGrade, 4> Grades = {TGrade::Easy, TGrade::Medium, TGrade::Hard, TGrade::Expert};
// Limits both the ship boxes and the remembered counts, so the two cannot disagree.
constexpr int MostShipsOfALength = 30;

// The range is set before the value because a new QSpinBox stops at 99 and would hold the value to
// its old range. A remembered size outside the limits moves to the nearest one: with a limit of
// 15, 20 opens as 15.
QSpinBox* SizeBox(const char* Name, int Value, QWidget* Parent)
{
    auto* box = new QSpinBox(Parent);
    box->setObjectName(QLatin1String(Name));
    box->setRange(MinBoardSize, MaxBoardSize);
    box->setValue(std::clamp(Value, MinBoardSize, MaxBoardSize));
    return box;
}

} // namespace

// A ship's length less one is its index, so lengths 3, 2, 2, 1 give {1, 2, 1, 0, 0}. A length
// outside 1 to 5 makes at() throw instead of writing past the array.
std::array<int, 5> UsualCounts(int Width, int Height)
{
    std::array<int, 5> counts{};
    for (int length : DefaultFleet(Width, Height))
        ++counts.at(static_cast<std::size_t>(length - 1));
    return counts;
}

TNewPuzzleDialog::TNewPuzzleDialog(const TNewPuzzleChoice& Last, TGrade Grade, QWidget* Parent) : QDialog(Parent)
{
    setWindowTitle(Tr("New puzzle dialog", "New puzzle"));
    setObjectName(QStringLiteral("NewPuzzleDialog"));

    auto* form = new QFormLayout;
    // Comes before the label, whose buddy is the WidthBox made in this call.
    QLayout* size = NewSizeRow(Last);
    auto* board = new QLabel(Tr("New puzzle dialog", "&Board:"), this);
    board->setBuddy(WidthBox);
    form->addRow(board, size);
    form->addRow(Tr("New puzzle dialog", "Fleet:"), NewFleetChoice(Last));
    GradeBox = new QComboBox(this);
    GradeBox->setObjectName(QStringLiteral("GradeBox"));
    for (TGrade grade : Grades)
        GradeBox->addItem(Tr("Grades", GradeName(grade)), static_cast<int>(grade));
    // findData gives -1 for a grade not in the list, which becomes 0, the first entry.
    GradeBox->setCurrentIndex(std::max(0, GradeBox->findData(static_cast<int>(Grade))));
    form->addRow(Tr("New puzzle dialog", "&Grade:"), GradeBox);

    Problem = new QLabel(this);
    Problem->setObjectName(QStringLiteral("Problem"));
    Problem->setWordWrap(true);
    Problem->hide();
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->setObjectName(QStringLiteral("Buttons"));
    connect(buttons, &QDialogButtonBox::accepted, this, &TNewPuzzleDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &TNewPuzzleDialog::reject);
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(form);
    whole->addWidget(Problem);
    whole->addWidget(buttons);

    // Reads the size boxes, OwnFleet, the ship boxes and Problem, so it must follow their
    // creation. Running before the connections, it fills the boxes without setting off the
    // handlers below.
    ShowFleet();
    for (QSpinBox* box : {WidthBox, HeightBox})
        connect(box, &QSpinBox::valueChanged, this, [this] { ShowFleet(); });
    // One connection is enough: the two buttons exclude each other, so choosing the usual fleet
    // unticks OwnFleet and fires this too.
    connect(OwnFleet, &QRadioButton::toggled, this, [this] { ShowFleet(); });
    for (std::size_t k = 0; k < ShipBoxes.size(); ++k)
        connect(ShipBoxes[k], &QSpinBox::valueChanged, this, [this, k](int Count) {
            // ShowFleet's own setValue calls also arrive here. Without this test the usual counts
            // would overwrite the player's: 4 typed for one square would be lost after a look at
            // the usual fleet.
            if (OwnFleet->isChecked()) {
                OwnCounts[k] = Count;
                HideProblem();
            }
        });
}

QLayout* TNewPuzzleDialog::NewSizeRow(const TNewPuzzleChoice& Last)
{
    WidthBox = SizeBox("WidthBox", Last.Width, this);
    HeightBox = SizeBox("HeightBox", Last.Height, this);
    auto* size = new QHBoxLayout;
    size->addWidget(WidthBox);
    size->addWidget(new QLabel(Tr("New puzzle dialog", "across,"), this));
    size->addWidget(HeightBox);
    size->addWidget(new QLabel(Tr("New puzzle dialog", "down"), this));
    size->addStretch();
    return size;
}

QLayout* TNewPuzzleDialog::NewFleetChoice(const TNewPuzzleChoice& Last)
{
    UsualFleet = new QRadioButton(Tr("New puzzle dialog", "&Usual for the size"), this);
    UsualFleet->setObjectName(QStringLiteral("UsualFleetButton"));
    OwnFleet = new QRadioButton(Tr("New puzzle dialog", "My &own:"), this);
    OwnFleet->setObjectName(QStringLiteral("OwnFleetButton"));
    auto* fleetChoice = new QButtonGroup(this);
    fleetChoice->addButton(UsualFleet);
    fleetChoice->addButton(OwnFleet);
    (Last.OwnFleet ? OwnFleet : UsualFleet)->setChecked(true);
    auto* ships = new QHBoxLayout;
    for (std::size_t k = 0; k < ShipBoxes.size(); ++k) {
        // Choice returns these counts even if the player touches nothing, so they are held to what
        // a box can show: 45 becomes 30, and -1 becomes 0. The boxes get their values later, from
        // ShowFleet.
        OwnCounts[k] = std::clamp(Last.Counts[k], 0, MostShipsOfALength);
        ShipBoxes[k] = new QSpinBox(this);
        ShipBoxes[k]->setObjectName(QStringLiteral("ShipsOf%1Box").arg(k + 1));
        ShipBoxes[k]->setRange(0, MostShipsOfALength);
        ShipBoxes[k]->setToolTip((k == 0 ? Tr("New puzzle dialog", "Ships of 1 square")
                                         : Tr("New puzzle dialog", "Ships of %1 squares").arg(k + 1)));
        ships->addWidget(new QLabel(QStringLiteral("%1:").arg(k + 1), this));
        ships->addWidget(ShipBoxes[k]);
    }
    ships->addStretch();
    auto* fleet = new QVBoxLayout;
    fleet->addWidget(UsualFleet);
    fleet->addWidget(OwnFleet);
    fleet->addWidget(new QLabel(Tr("New puzzle dialog", "Ships of 1, 2, 3, 4 and 5 squares:"), this));
    fleet->addLayout(ships);
    return fleet;
}

void TNewPuzzleDialog::ShowFleet()
{
    const bool own = OwnFleet->isChecked();
    // A copy, so the setValue calls below can write to OwnCounts through their handler without
    // disturbing the loop.
    const std::array<int, 5> counts = own ? OwnCounts : UsualCounts(WidthBox->value(), HeightBox->value());
    for (std::size_t k = 0; k < ShipBoxes.size(); ++k) {
        ShipBoxes[k]->setEnabled(own);
        ShipBoxes[k]->setValue(counts[k]);
    }
    HideProblem();
}

void TNewPuzzleDialog::HideProblem()
{
    // With no reason on show there is no gap to close, and a dialog the player has resized keeps
    // its size.
    if (Problem->isHidden())
        return;
    Problem->hide();
    adjustSize();  // no gap where the reason was
}

// The counts come from OwnCounts and not from the boxes, which show the usual fleet while that is
// chosen.
TNewPuzzleChoice TNewPuzzleDialog::Choice() const
{
    return {WidthBox->value(), HeightBox->value(), OwnFleet->isChecked(), OwnCounts};
}

TGrade TNewPuzzleDialog::Grade() const { return static_cast<TGrade>(GradeBox->currentData().toInt()); }

TBoardPlan TNewPuzzleDialog::Plan() const
{
    const TNewPuzzleChoice choice = Choice();
    if (!choice.OwnFleet)
        return DefaultPlan(choice.Width, choice.Height);
    return {choice.Width, choice.Height, FleetFromCounts({choice.Counts.begin(), choice.Counts.end()})};
}

// An empty fleet is refused before CheckBoardPlan sees it. Plan is called inside the try, so an
// invalid_argument from building the fleet is shown like one from the check; other exceptions pass
// on to the caller.
void TNewPuzzleDialog::accept()
{
    try {
        const TBoardPlan plan = Plan();
        if (plan.Fleet.empty())
            throw std::invalid_argument(Words("Puzzle", "the fleet has no ships"));
        CheckBoardPlan(plan);
    } catch (const std::invalid_argument& Why) {
        // A board's size, "6 x 6", stays on one line however the reason wraps.
        QString why = QString::fromStdString(Why.what());
        why.replace(QRegularExpression(QStringLiteral("(\\d+) x (\\d+)")), QStringLiteral("\\1\u00a0x\u00a0\\2"));
        Problem->setText(Tr("New puzzle dialog", "No puzzle: %1.").arg(why));
        Problem->show();
        return;
    }
    QDialog::accept();
}

} // namespace skerrow
