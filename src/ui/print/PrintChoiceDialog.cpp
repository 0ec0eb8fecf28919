/*
 * Builds the dialog from a given choice and reads a choice back from its widgets. The combo boxes
 * made by ComboOf carry each value as an int, so Choice reads that data and not the text shown;
 * the paper goes by its position in the list. The radio buttons pick between the board's puzzle
 * and new ones, and ShowWhat enables the count, grade and size to match.
 */
#include "ui/print/PrintChoiceDialog.h"

#include "ui/Language.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include <array>

namespace skerrow {

namespace {

constexpr std::array<TGrade, 4> Grades = {TGrade::Easy, TGrade::Medium, TGrade::Hard, TGrade::Expert};
constexpr std::array<int, 3> PerPageChoices = {1, 2, 4};

// A combo box of the given items, each carrying its value, showing the one of Current.
template <typename T, std::size_t N>
QComboBox* ComboOf(const char* Name, const std::array<T, N>& Values, T Current, QString (*Text)(T))
{
    auto* Box = new QComboBox;
    Box->setObjectName(QLatin1String(Name));
    for (T Value : Values) {
        Box->addItem(Text(Value), QVariant::fromValue(static_cast<int>(Value)));
        // A Current that is not among Values selects nothing here, and the box stays on its first
        // item: a size of 20 would show 6 × 6.
        if (Value == Current)
            Box->setCurrentIndex(Box->count() - 1);
    }
    return Box;
}

QString GradeText(TGrade Grade) { return Tr("Grades", GradeName(Grade)); }
// arg replaces both %1 marks at once, so 10 gives "10 × 10".
QString SideText(int Side) { return QStringLiteral("%1 × %1").arg(Side); }
QString PerPageText(int PerPage) { return QString::number(PerPage); }

std::array<int, TPrintChoice::MaxSize - TPrintChoice::MinSize + 1> Sides()
{
    // Both ends count, hence the + 1: 15 - 6 + 1 makes ten sides.
    std::array<int, TPrintChoice::MaxSize - TPrintChoice::MinSize + 1> All{};
    for (std::size_t i = 0; i < All.size(); ++i)
        All[i] = TPrintChoice::MinSize + static_cast<int>(i);
    return All;
}

} // namespace

TPrintChoiceDialog::TPrintChoiceDialog(const QString& Title, const QString& Go, const QString& Current,
                                       const TPrintChoice& Choice, QWidget* Parent)
    : QDialog(Parent), ThisPuzzle(new QRadioButton(Tr("Print dialog", "This &puzzle: %1").arg(Current))),
      NewPuzzles(new QRadioButton(Tr("Print dialog", "&New puzzles:"))), Count(new QSpinBox),
      Grade(ComboOf("Grade", Grades, Choice.Grade, &GradeText)),
      Size(ComboOf("Size", Sides(), Choice.Size, &SideText)),
      PerPage(ComboOf("PerPage", PerPageChoices, Choice.PerPage, &PerPageText)),
      Solutions(new QCheckBox(Tr("Print dialog", "&Solutions on the last pages"))), Paper(new QComboBox)
{
    setObjectName(QStringLiteral("PrintChoice"));
    setWindowTitle(Title);
    ThisPuzzle->setObjectName(QStringLiteral("ThisPuzzle"));
    NewPuzzles->setObjectName(QStringLiteral("NewPuzzles"));
    (Choice.NewPuzzles ? NewPuzzles : ThisPuzzle)->setChecked(true);
    Count->setObjectName(QStringLiteral("Count"));
    // The range comes before the value, since a new spin box stops at 99 and would cut a count of
    // 100.
    Count->setRange(1, TPrintChoice::MaxCount);
    Count->setValue(Choice.Count);
    Count->setAccessibleName(Tr("Print dialog", "How many"));
    Grade->setAccessibleName(Tr("Print dialog", "Grade"));
    Size->setAccessibleName(Tr("Print dialog", "Size"));
    Solutions->setObjectName(QStringLiteral("Solutions"));
    Solutions->setChecked(Choice.Solutions);
    Paper->setObjectName(QStringLiteral("Paper"));
    // The order matters: index 1 stands for Letter both on the next line and in Choice.
    Paper->addItems({Tr("Print dialog", "A4"), Tr("Print dialog", "Letter")});
    Paper->setCurrentIndex(Choice.Letter ? 1 : 0);

    auto* Set = new QHBoxLayout;
    Set->addWidget(NewPuzzles);
    Set->addWidget(Count);
    Set->addWidget(Grade);
    Set->addWidget(Size);
    Set->addStretch();

    auto* Page = new QFormLayout;
    // addRow makes the label the buddy of its field, so the letter marked with & moves the focus
    // there.
    Page->addRow(Tr("Print dialog", "Puzzles on a p&age:"), PerPage);
    Page->addRow(Tr("Print dialog", "Pape&r:"), Paper);
    Page->addRow(Solutions);

    auto* Buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    Buttons->button(QDialogButtonBox::Ok)->setText(Go);
    connect(Buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(Buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* Layout = new QVBoxLayout(this);
    Layout->addWidget(ThisPuzzle);
    Layout->addLayout(Set);
    Layout->addSpacing(Layout->spacing());
    Layout->addLayout(Page);
    Layout->addWidget(Buttons);

    // The two radio buttons exclude each other, so one signal covers both directions. The button
    // was checked before this connection existed, so ShowWhat is called once by hand.
    connect(NewPuzzles, &QRadioButton::toggled, this, &TPrintChoiceDialog::ShowWhat);
    ShowWhat();
}

void TPrintChoiceDialog::ShowWhat()
{
    for (QWidget* Part : std::initializer_list<QWidget*>{Count, Grade, Size})
        Part->setEnabled(NewPuzzles->isChecked());
}

TPrintChoice TPrintChoiceDialog::Choice() const
{
    // The count, grade and size are read even while their widgets are disabled, so a caller that
    // stores the choice keeps them for the next time.
    TPrintChoice Choice;
    Choice.NewPuzzles = NewPuzzles->isChecked();
    Choice.Count = Count->value();
    Choice.Grade = static_cast<TGrade>(Grade->currentData().toInt());
    Choice.Size = Size->currentData().toInt();
    Choice.PerPage = PerPage->currentData().toInt();
    Choice.Solutions = Solutions->isChecked();
    Choice.Letter = Paper->currentIndex() == 1;
    return Bounded(Choice);
}

} // namespace skerrow
