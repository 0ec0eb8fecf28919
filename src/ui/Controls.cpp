/*
 * Both controls turn Qt's own events into one plain OnClick callback, which may be left unset; a
 * selection made through SetItemIndex does not raise it.
 */
#include "ui/Controls.h"

#include <QMouseEvent>
#include <QRadioButton>
#include <QSignalBlocker>

namespace skerrow {

TRadioGroup::TRadioGroup(const QString& Caption, const QStringList& Items, QWidget* Parent)
    : QGroupBox(Caption, Parent)
{
    constexpr int ItemLeft = 8, FirstItemTop = 18, ItemHeight = 24;
    for (int i = 0; i < Items.size(); ++i) {
        auto* button = new QRadioButton(Items[i], this);
        button->move(ItemLeft, FirstItemTop + i * ItemHeight);
        Buttons.addButton(button, i);
    }
    // A new choice toggles two buttons, the old one off and the new one on; passing on just the
    // checked one gives one OnClick for one choice.
    connect(&Buttons, &QButtonGroup::idToggled, this, [this](int, bool Checked) {
        if (Checked && OnClick)
            OnClick();
    });
}

void TRadioGroup::SetItemIndex(int Index)
{
    const QSignalBlocker quiet(Buttons);
    if (auto* button = Buttons.button(Index)) {
        button->setChecked(true);
    } else if (QAbstractButton* checked = Buttons.checkedButton()) {
        // An exclusive group keeps one button checked; let go of it for a moment.
        Buttons.setExclusive(false);
        checked->setChecked(false);
        Buttons.setExclusive(true);
    }
}

void TStaticText::mouseReleaseEvent(QMouseEvent* Event)
{
    QLabel::mouseReleaseEvent(Event);
    // A press that is dragged off the label before the release is not a click.
    if (Event->button() == Qt::LeftButton && rect().contains(Event->position().toPoint()) && OnClick)
        OnClick();
}

} // namespace skerrow
