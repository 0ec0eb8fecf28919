// Small controls the window needs that Qt has no exact match for.
#pragma once

#include <QButtonGroup>
#include <QGroupBox>
#include <QLabel>
#include <QStringList>

#include <functional>

namespace skerrow {

// A captioned group of radio buttons, one selected. OnClick runs when the player selects another
// item; clicking the selected item again does nothing.
class TRadioGroup : public QGroupBox {
public:
    TRadioGroup(const QString& Caption, const QStringList& Items, QWidget* Parent);

    // The selected item, or -1 when none is.
    int ItemIndex() const { return Buttons.checkedId(); }
    // Selects an item, or none for an index outside the items; OnClick is not raised.
    void SetItemIndex(int Index);
    QAbstractButton* Item(int Index) const { return Buttons.button(Index); }

    std::function<void()> OnClick;

private:
    QButtonGroup Buttons;
};

// A label that reacts to a click of the left mouse button.
class TStaticText : public QLabel {
public:
    using QLabel::QLabel;

    std::function<void()> OnClick;

protected:
    void mouseReleaseEvent(QMouseEvent* Event) override;
};

} // namespace skerrow
