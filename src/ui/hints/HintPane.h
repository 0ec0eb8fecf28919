// The hint pane, docked beside the board: the hint shown, whole and wrapped, as far up its ladder
// as it went; the hints of this game in order, each with its technique once its reasoning was
// shown, an assumption with the key steps of its chain below it; a button that writes the hint
// down in pencil; and the news of hints the game dropped. Choosing a hint in the list shows its
// marks on the board again. Every part has a name and a description for screen readers.
#pragma once

#include <QDockWidget>

class QLabel;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace skerrow {

class TForm1;
struct TTrailHint;

class THintPane : public QDockWidget {
    Q_OBJECT
public:
    // The pane's width, which the window grows by while it is shown.
    static constexpr int Width = 320;

    THintPane(TForm1& Form, QWidget* Parent);

    // Shows the form's hints as they are now.
    void Refresh();
    // News of the hints: which were dropped and why; empty clears it.
    void SetNews(const QString& Text);

    // The hint shown, whole: its title and what each rung it reached said, a line each.
    QString CurrentText() const;

private:
    void Choose(QTreeWidgetItem* Item);
    // The hint shown, its words and whether it can be written down.
    void ShowDetails();

    TForm1& Form;
    QLabel* Title;
    QLabel* Current;
    QTreeWidget* List;
    QPushButton* Apply;
    QLabel* News;
    bool Refreshing = false;
};

// The words of a hint in the pane, as far as its rung: "Hint 3: Line complete", then the place,
// the reasoning and the conclusion it showed, a line each.
QString HintTitle(const TTrailHint& Hint);
QString HintWords(const TTrailHint& Hint);

} // namespace skerrow
