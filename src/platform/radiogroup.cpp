/*
 * Builds a framed group of radio buttons, one per item, whose QButtonGroup ids equal the item
 * indexes. The checked id is therefore the chosen index, and the id from idClicked is the index
 * that clicked carries. A programmatic setChecked emits no idClicked, so setItemIndex stays
 * silent.
 */
#include "platform/radiogroup.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QRadioButton>
#include <algorithm>

namespace lumetra {

RadioGroup::RadioGroup(const QString& title, const QStringList& items, QWidget* parent, int columns)
    : QGroupBox(title, parent), group_(new QButtonGroup(this)), grid_(new QGridLayout(this)) {
    // Zero or negative becomes one column; e.g. 5 items in 2 columns fill rows 0 to 2, with item 4
    // at row 2, column 0.
    columns = std::max(columns, 1);
    for (int i = 0; i < items.size(); ++i) {
        auto* b = new QRadioButton(items[i], this);
        group_->addButton(b, i);
        grid_->addWidget(b, i / columns, i % columns);
        buttons_.push_back(b);
    }
    connect(group_, &QButtonGroup::idClicked, this, &RadioGroup::clicked);
}

int RadioGroup::itemIndex() const {
    return group_->checkedId();
}

void RadioGroup::setItemIndex(int index) {
    if (index >= 0 && index < count()) {
        buttons_[static_cast<std::size_t>(index)]->setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked; clearing needs it off.
    group_->setExclusive(false);
    for (QRadioButton* b : buttons_)
        b->setChecked(false);
    group_->setExclusive(true);
}

QRadioButton* RadioGroup::button(int index) const {
    if (index < 0 || index >= count()) return nullptr;
    return buttons_[static_cast<std::size_t>(index)];
}

} // namespace lumetra
