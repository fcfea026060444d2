/*
 * Builds a row of checkable tool buttons in one exclusive button group, which holds all the state:
 * the group's ids are the label indices, and its checked button is the current choice. A click
 * travels from the button through the group to onChoose, while setCurrentIndex changes the check
 * marks without calling it. The number of segments is fixed at construction; setLabels changes
 * texts only.
 */
#include "Penloom/widgets/SegmentedControl.h"

#include "Penloom/widgets/AccessibleName.h"

#include <QBoxLayout>
#include <QButtonGroup>
#include <QSignalBlocker>
#include <QToolButton>

namespace penloom {

SegmentedControl::SegmentedControl(const std::vector<QString>& labels, QWidget* parent)
    : QWidget(parent), group_(new QButtonGroup(this)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);
    group_->setExclusive(true);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        auto* button = new QToolButton;
        button->setText(labels[i]);
        button->setCheckable(true);
        button->setFocusPolicy(Qt::StrongFocus);
        button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        button->setAccessibleName(labels[i]);
        // Joined segments; the chosen one in the accent colour, so that it reads in light and dark alike.
        const char* corners = labels.size() == 1 ? "border-radius: 5px;"
                              : i == 0           ? "border-top-left-radius: 5px; border-bottom-left-radius: 5px;"
                              : i + 1 == labels.size()
                                  ? "border-top-right-radius: 5px; border-bottom-right-radius: 5px; "
                                  : "";
        // With three labels the first rounds its left corners, the middle none and the last its
        // right ones. Later segments drop their left border, so that neighbours share one line.
        button->setStyleSheet(
            QStringLiteral("QToolButton { border: 1px solid palette(mid); padding: 3px 8px; background: palette(button);"
                           " color: palette(button-text); %1 %2 }"
                           " QToolButton:checked { background: palette(highlight); color: palette(highlighted-text);"
                           " border-color: palette(highlight); }"
                           " QToolButton:focus { border-color: palette(highlight); }")
                .arg(QString::fromLatin1(corners), i == 0 ? QString() : QStringLiteral("border-left: none;")));
        // The id equals the label's index; setCurrentIndex, segment and setLabels look buttons up
        // by it.
        group_->addButton(button, static_cast<int>(i));
        row->addWidget(button);
    }
    // idClicked comes from clicks, not from setChecked, and the callback is read at each click, so
    // onChoose may be set or replaced after construction.
    connect(group_, &QButtonGroup::idClicked, this, [this](int index) {
        if (onChoose)
            onChoose(index);
    });
}

void SegmentedControl::setCurrentIndex(int index) {
    const QSignalBlocker blocker(group_);
    // No button has the id −1 or one past the end, so such an index falls through and clears the
    // choice.
    if (QAbstractButton* button = group_->button(index)) {
        button->setChecked(true);
        return;
    }
    // An exclusive group keeps one button checked; none is shown by lifting the rule for a moment.
    group_->setExclusive(false);
    for (QAbstractButton* button : group_->buttons())
        button->setChecked(false);
    group_->setExclusive(true);
}

int SegmentedControl::currentIndex() const {
    // Gives −1 when no segment is checked, which setCurrentIndex accepts in turn.
    return group_->checkedId();
}

void SegmentedControl::setLabels(const std::vector<QString>& labels) {
    // Equal counts also guarantee that each lookup below finds a button, since the ids run from 0
    // to count() − 1.
    if (static_cast<int>(labels.size()) != count())
        return;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        QAbstractButton& button = *group_->button(static_cast<int>(i));
        button.setText(labels[i]);
        setAccessibleNameIfChanged(button, labels[i]);
    }
}

QAbstractButton* SegmentedControl::segment(int index) const {
    return group_->button(index);
}

int SegmentedControl::count() const {
    return static_cast<int>(group_->buttons().size());
}

}  // namespace penloom
