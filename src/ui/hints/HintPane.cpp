/*
 * Shows the hints of the current game beside the board: the chosen hint in full, a button to apply
 * it, a line of news and a list of all hints. The pane keeps no hints itself but reads them from
 * the form each time. Refresh rebuilds the list from the form's trail and ends in ShowDetails,
 * which fills the labels and sets the button. A choice in the list runs the other way: Choose
 * hands the row's hint number to the form and then calls ShowDetails. The Refreshing flag keeps a
 * rebuild from being taken for such a choice.
 */
#include "ui/hints/HintPane.h"

#include "game/HintTrail.h"
#include "ui/Application.h"
#include "ui/Form1.h"
#include "ui/Language.h"

#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace skerrow {

namespace {

QString Text(const std::string& Words) { return QString::fromStdString(Words); }

// The name a hint has in the list: its technique once its reasoning was shown, else its place.
QString ListName(const TTrailHint& Hint)
{
    QString name;
    if (!Hint.IsStep())
        name = THintPane::tr("A wrong ship");
    else if (Hint.Reached == THintRung::Place)
        name = Text(RungText(Hint, THintRung::Place));
    else
        name = Tr("Techniques", Hint.Hint.Step.Technique.c_str());
    // The number goes in first and the name last, so a percent sign followed by a digit inside the
    // name is not taken for a place marker.
    return THintPane::tr("%1. %2").arg(Hint.Number).arg(name);
}

// Plain text keeps characters such as < in a hint from being read as markup. The parent owns the
// label.
QLabel* WrappedLabel(QWidget* Parent, const QString& Name)
{
    auto* label = new QLabel(Parent);
    label->setObjectName(Name);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    // A click gives the label the focus, so the keyboard can then extend a selection, while Tab
    // passes it by.
    label->setFocusPolicy(Qt::ClickFocus);
    return label;
}

// Whether writing the hint down would note a square the board and the notes do not show yet.
bool SomethingToNote(const TForm1& Form, const TTrailHint& Hint)
{
    // One square is enough for true. If a hint decides two squares, one already on the board and
    // one already noted as wanted, the result is false; a note of the other kind on the second
    // makes it true. A hint that decides nothing gives false.
    for (const TPlacement& square : Hint.Decides()) {
        if (BoardShows(Form.Puzzle(), square))
            continue;
        const TPencil wanted = square.Kind == pkWater ? TPencil::Water : TPencil::Ship;
        if (Form.Game().Note(square.Col, square.Row) != wanted)
            return true;
    }
    return false;
}

} // namespace

QString HintTitle(const TTrailHint& Hint)
{
    if (!Hint.IsStep())
        return THintPane::tr("Hint %1: a wrong ship").arg(Hint.Number);
    if (Hint.Reached == THintRung::Place)
        return THintPane::tr("Hint %1: where to look").arg(Hint.Number);
    return THintPane::tr("Hint %1: %2").arg(Hint.Number).arg(Tr("Techniques", Hint.Hint.Step.Technique.c_str()));
}

QString HintWords(const TTrailHint& Hint)
{
    if (!Hint.IsStep())
        return Text(Hint.Hint.Text);
    QStringList lines;
    // The rungs add up: a hint that has reached Reasoning gives the Place and Reasoning lines, in
    // that order. The comparison needs the enum's values to rise from Place to Conclusion.
    for (const THintRung rung : {THintRung::Place, THintRung::Reasoning, THintRung::Conclusion})
        if (static_cast<int>(rung) <= static_cast<int>(Hint.Reached))
            lines << Text(RungText(Hint, rung));
    // Refresh adds the chain's rows under the same test on Reached. The two must change together,
    // or this sentence would point to rows that are not in the list.
    if (Hint.Reached != THintRung::Place && !Hint.Hint.Step.Chain.empty())
        lines << THintPane::tr("The list below shows the %1 key steps from the assumption to its contradiction.")
                     .arg(Hint.Hint.Step.Chain.size());
    return lines.join(QChar('\n'));
}

// The form is kept by reference and must outlive the pane. The constructor ends in Refresh, so the
// form's hint trail must already be usable when the pane is made.
THintPane::THintPane(TForm1& OfForm, QWidget* Parent) : QDockWidget(tr("Hints"), Parent), Form(OfForm)
{
    setObjectName(QStringLiteral("HintPane"));
    setAccessibleName(tr("Hints"));
    setAccessibleDescription(tr("The hint shown, the hints of this game, and the news of hints dropped"));
    setFeatures(QDockWidget::NoDockWidgetFeatures);
    setAllowedAreas(Qt::RightDockWidgetArea);
    setFixedWidth(Width);

    auto* inside = new QWidget(this);
    auto* layout = new QVBoxLayout(inside);
    Title = WrappedLabel(inside, QStringLiteral("HintTitle"));
    QFont bold = Title->font();
    bold.setBold(true);
    Title->setFont(bold);
    Title->setAccessibleName(tr("Hint shown"));
    Current = WrappedLabel(inside, QStringLiteral("HintText"));
    Current->setAccessibleName(tr("Hint in full"));
    Apply = new QPushButton(tr("Apply hint"), inside);
    Apply->setObjectName(QStringLiteral("ApplyHintButton"));
    Apply->setToolTip(tr("Writes what this hint decided as pencil notes, as one step (Shift+H)"));
    Apply->setAccessibleDescription(Apply->toolTip());
    auto* listTitle = new QLabel(tr("Hints of this game"), inside);
    List = new QTreeWidget(inside);
    List->setObjectName(QStringLiteral("HintList"));
    List->setAccessibleName(listTitle->text());
    List->setAccessibleDescription(tr("Choose a hint to see its marks on the board again"));
    listTitle->setBuddy(List);
    List->setHeaderHidden(true);
    List->setColumnCount(1);
    List->header()->setStretchLastSection(true);
    List->setWordWrap(true);
    List->setUniformRowHeights(false);
    List->setTextElideMode(Qt::ElideNone);
    List->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    News = WrappedLabel(inside, QStringLiteral("HintNews"));
    News->setAccessibleName(tr("News of the hints"));
    News->hide();

    layout->addWidget(Title);
    layout->addWidget(Current);
    layout->addWidget(Apply, 0, Qt::AlignLeft);
    layout->addWidget(News);
    layout->addWidget(listTitle);
    layout->addWidget(List, 1);
    setWidget(inside);

    connect(Apply, &QPushButton::clicked, this, Guarded([this] { Form.ApplyHintClick(); }));
    // This signal comes for mouse and keyboard choices, but also when code changes the current
    // row, as Refresh does.
    connect(List, &QTreeWidget::currentItemChanged, this,
            [this](QTreeWidgetItem* Item) { Guarded([this, Item] { Choose(Item); })(); });
    Refresh();
}

void THintPane::Choose(QTreeWidgetItem* Item)
{
    // The item is null when the list is left without a current row, which happens when it is
    // cleared.
    if (Refreshing || !Item)
        return;
    // A step of an assumption's chain stands for its hint.
    QTreeWidgetItem* hint = Item->parent() ? Item->parent() : Item;
    // Only top-level rows carry a hint number; on a chain row toInt would give 0. The details
    // alone are renewed afterwards, because a Refresh here would delete the row whose signal is
    // being handled.
    Form.ShowHint(hint->data(0, Qt::UserRole).toInt());
    ShowDetails();
}

// Call this after the trail or the shown hint changes. All rows are made anew, so item pointers
// from before are dead and rows the user had opened are closed again.
void THintPane::Refresh()
{
    Refreshing = true;
    const THintTrail& trail = Form.Hints();
    // When the form names no shown hint, the latest one stands in. ShowDetails picks in the same
    // way, so the selected row and the text above it agree. With no hint at all this is null and
    // no row is selected.
    const TTrailHint* shown = Form.ShownHint() ? trail.Find(Form.ShownHint()) : trail.Last();
    List->clear();
    QTreeWidgetItem* current = nullptr;
    for (const TTrailHint& hint : trail.Hints()) {
        auto* item = new QTreeWidgetItem(List, {ListName(hint)});
        item->setData(0, Qt::UserRole, hint.Number);
        item->setToolTip(0, HintWords(hint));
        if (hint.Reached != THintRung::Place)
            for (std::size_t k = 0; k < hint.Hint.Step.Chain.size(); ++k) {
                const TLogicStep& step = hint.Hint.Step.Chain[k];
                // The last two texts are put in by a single arg call, so a marker-like piece of
                // the technique's name is not replaced by the sentence.
                const QString words = tr("%1. %2: %3").arg(k + 1).arg(Tr("Techniques", step.Technique.c_str()), Text(step.Sentence));
                auto* link = new QTreeWidgetItem(item, {words});
                link->setToolTip(0, words);
            }
        // Compares addresses, so the loop must bind each hint by reference; a copy would never
        // match and no row would be selected.
        if (&hint == shown)
            current = item;
    }
    if (current) {
        List->setCurrentItem(current);
        current->setExpanded(true);
        List->scrollToItem(current);
    }
    // Cleared only now because setCurrentItem above also raises the list's signal, which Choose
    // has to ignore.
    Refreshing = false;
    ShowDetails();
}

// Leaves the list as it is, so it can be called from within the list's own signal.
void THintPane::ShowDetails()
{
    const THintTrail& trail = Form.Hints();
    const TTrailHint* shown = Form.ShownHint() ? trail.Find(Form.ShownHint()) : trail.Last();
    Title->setText(shown ? HintTitle(*shown) : tr("No hint yet"));
    Current->setText(shown ? HintWords(*shown)
                           : tr("Press H for a hint: first where to look, then the reasoning, then what it decides."));
    Current->setAccessibleDescription(Current->text());
    // The null test must come first, as the later terms read the hint. The state is worked out
    // from the board and notes at this moment, so it needs another call once either has changed.
    Apply->setEnabled(shown && shown->IsStep() && SomethingToNote(Form, *shown));
}

// Empty text hides the line. Inside this method Text is the parameter, not the helper of that name
// above.
void THintPane::SetNews(const QString& Text)
{
    News->setText(Text);
    News->setAccessibleDescription(Text);
    News->setVisible(!Text.isEmpty());
}

// Gives the title and words as ShowDetails last set them, without the news or the list.
QString THintPane::CurrentText() const
{
    return Title->text() + QChar('\n') + Current->text();
}

} // namespace skerrow
