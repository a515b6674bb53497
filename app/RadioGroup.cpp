/*
 * Numbers the buttons by item position, so that selection, lookup and layout work by index, and
 * emits Click when a button becomes checked, except while SetItemIndex has quiet set.
 */
#include "RadioGroup.h"

#include "app/state/ControlLayout.h"

#include <QButtonGroup>
#include <QRadioButton>

#include <algorithm>

RadioGroup::RadioGroup(const QString& caption, const QStringList& items, QWidget* parent)
    : QGroupBox(caption, parent),
      group(new QButtonGroup(this))
{
    group->setExclusive(true);
    for (int i = 0; i < items.size(); ++i) group->addButton(new QRadioButton(items[i], this), i);
    connect(group, &QButtonGroup::idToggled, this, [this](int, bool checked) {
        // A new choice toggles two buttons, the old one off and the new one on; testing checked
        // makes that one Click.
        if (checked && !quiet) emit Click();
    });
}

// Gives -1 while no item is selected.
int RadioGroup::ItemIndex() const { return group->checkedId(); }

void RadioGroup::SetItemIndex(int index)
{
    quiet = true;
    // An index without a button leaves the selection as it was.
    if (QAbstractButton* b = group->button(index)) b->setChecked(true);
    quiet = false;
}

QRadioButton* RadioGroup::Item(int index) const { return static_cast<QRadioButton*>(group->button(index)); }

int RadioGroup::Count() const { return static_cast<int>(group->buttons().size()); }

void RadioGroup::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    // The items share the height below the caption evenly, one column
    // (RadioRowAt), each button upright in the middle of its row.
    const int n = Count();
    for (int i = 0; i < n; ++i) {
        QRadioButton* b = Item(i);
        const RadioRow row = RadioRowAt(height(), n, i);
        const int h = std::min(b->sizeHint().height(), row.Height);
        // A button 20 high in a row of 30 starts 5 below the row's top.
        b->setGeometry(kRadioItemLeft, row.Top + (row.Height - h) / 2, width() - kRadioItemLeft - kRadioItemRight, h);
    }
}
