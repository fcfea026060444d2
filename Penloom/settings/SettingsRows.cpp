/*
 * Builds the rows of switches used for paper sizes and fonts, and the small labels and buttons
 * that go with them. ToggleList compares the keys of the new rows with those on screen and either
 * updates the rows in place or replaces them all. Clicks on a row's switch, text or buttons go
 * through ToggleRow::run, which looks up the action at that moment, so actions swapped in by an
 * update take effect without reconnecting anything.
 */
#include "Penloom/settings/SettingsRows.h"

#include "OrvaneCore/ui/style/PaletteColors.h"
#include "Penloom/inspector/TristateCheckbox.h"
#include "Penloom/widgets/ElidedLabel.h"
#include "Penloom/widgets/LocalizedText.h"

#include <QBoxLayout>
#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include <utility>

namespace penloom {

// The parameter is moved into `actions_`, so the body tests the member. The switch's callback
// reads `actions_` only when it runs, which is why the switch can be made before the actions are
// stored.
ToggleRow::ToggleRow(const QString& text, bool indented, TristateState state, Actions actions, QWidget* parent)
    : QWidget(parent), checkbox_(new TristateCheckbox(state, [this] { run(&Actions::onToggle); })),
      label_(new ElidedLabel(text)), actions_(std::move(actions)) {
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(indented ? 24 : 0, 2, 0, 2);
    row->setSpacing(6);
    checkbox_->setAccessibleName(text);
    row->addWidget(checkbox_, 0, Qt::AlignVCenter);
    if (!indented) {
        QFont font = label_->font();
        font.setBold(true);
        label_->setFont(font);
    }
    // A long name of the user's own is cut short rather than widening the sheet.
    row->addWidget(label_, 1, Qt::AlignVCenter);
    if (actions_.onEdit) {
        edit_ = new QPushButton(localizedText("Settings.OutputOptions.editButton"));
        edit_->setAutoDefault(false);
        connect(edit_, &QPushButton::clicked, this, [this] { run(&Actions::onEdit); });
        row->addWidget(edit_);
    }
    if (actions_.onDelete) {
        delete_ = new QPushButton(localizedText("Settings.OutputOptions.deleteButton"));
        delete_->setAutoDefault(false);
        connect(delete_, &QPushButton::clicked, this, [this] { run(&Actions::onDelete); });
        row->addWidget(delete_);
    }
}

// Indentation and buttons are settled in the constructor and do not change here. A row that gains
// or loses its buttons has to be made anew, which ToggleList does by comparing `hasButtons` along
// with the key.
void ToggleRow::show(const QString& text, TristateState state, Actions actions) {
    label_->setText(text);
    checkbox_->setAccessibleName(text);
    checkbox_->setState(state);
    actions_ = std::move(actions);
}

void ToggleRow::run(std::function<void()> Actions::*action) {
    // A copy: the action may refresh the row and replace its actions.
    if (const auto run = actions_.*action)
        run();
}

void ToggleRow::mouseReleaseEvent(QMouseEvent* event) {
    // The position check drops a press that began in the row but was released outside it. Nothing
    // of the row is touched after the action, which may have replaced the rows of the list.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()) && actions_.onRowClick) {
        run(&Actions::onRowClick);
        return;
    }
    QWidget::mouseReleaseEvent(event);
}

ToggleList::ToggleList(QWidget* parent) : QWidget(parent) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
}

void ToggleList::setRows(std::vector<Row> rows) {
    std::vector<std::pair<std::string, bool>> keys;
    for (const Row& row : rows)
        keys.emplace_back(row.key, row.hasButtons);
    // Order counts too: rows a, b followed by b, a are rebuilt, as is b alone when its
    // `hasButtons` flips. Equal keys also mean equal length, so the index below fits `widgets_`.
    if (keys == keys_) {
        for (std::size_t i = 0; i < rows.size(); ++i)
            widgets_[i]->show(rows[i].text, rows[i].state, std::move(rows[i].actions));
        return;
    }
    // Later: this may run inside a click on one of the rows.
    for (ToggleRow* widget : widgets_) {
        // Deletion waits for the event loop; hiding the old rows now keeps them from taking room
        // beside the new ones until then.
        widget->hide();
        widget->deleteLater();
    }
    widgets_.clear();
    keys_ = std::move(keys);
    for (Row& row : rows) {
        auto* widget = new ToggleRow(row.text, row.indented, row.state, std::move(row.actions));
        layout()->addWidget(widget);
        widgets_.push_back(widget);
    }
}

// Compares the label's text, not the key; of several rows with the same text the first is
// returned.
ToggleRow* ToggleList::row(const QString& text) const {
    for (ToggleRow* widget : widgets_)
        if (widget->label()->text() == text)
            return widget;
    return nullptr;
}

QLabel* headlineLabel(const QString& text) {
    auto* label = new QLabel(text);
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QLabel* secondaryLabel(const QString& text) {
    auto* label = new QLabel(text);
    label->setWordWrap(true);
    orvane::setSecondaryForeground(*label);
    return label;
}

// Save runs `onSave` and nothing else, so the sheet stays open unless `onSave` closes it; that
// leaves room to refuse an entry and show an error.
QDialogButtonBox* cancelAndSaveButtons(QDialog& sheet, QPushButton*& save, std::function<void()> onSave) {
    // Made the sheet's at once, so that Save is its default button; otherwise showing the sheet while Save is
    // disabled (an empty name) would make Cancel the default, and Return would throw the entry away.
    auto* buttons = new QDialogButtonBox(&sheet);
    QPushButton* cancel =
        buttons->addButton(localizedText("Settings.OutputOptions.editCancel"), QDialogButtonBox::RejectRole);
    // An auto-default button becomes the default when it gets the focus, which would take that
    // role from Save.
    cancel->setAutoDefault(false);
    save = buttons->addButton(localizedText("Settings.OutputOptions.editSave"), QDialogButtonBox::AcceptRole);
    save->setDefault(true);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &sheet, std::move(onSave));
    QObject::connect(buttons, &QDialogButtonBox::rejected, &sheet, &QDialog::reject);
    return buttons;
}

QLabel* errorLabel() {
    auto* label = new QLabel;
    label->setWordWrap(true);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QColor(0xD7, 0x30, 0x27));
    label->setPalette(palette);
    // Hidden explicitly, because a child that was never hidden would appear along with its sheet.
    label->hide();
    return label;
}

// Call this with a text once the label is inside a sheet; without a parent it would open as a
// separate window.
void showError(QLabel& label, const QString& text) {
    label.setText(text);
    label.setVisible(!text.isEmpty());
}

}  // namespace penloom
