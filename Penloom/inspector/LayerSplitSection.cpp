/*
 * Keeps a panel in step with a split model by rereading the model and comparing it with what was
 * last shown. User input goes into the model's preview or into one of its actions, and a refresh
 * then brings picker, row and buttons in line. Signals of the layer and of the preview lead to the
 * same refresh. The remembered copies decide what is rebuilt, so each must change together with
 * its widgets.
 */
#include "Penloom/inspector/LayerSplitSection.h"

#include "OrvaneCore/ui/style/Icons.h"
#include "Penloom/inspector/ParameterControl.h"
#include "Penloom/inspector/ResettableSectionHeader.h"
#include "Penloom/inspector/SectionSpacing.h"
#include "Penloom/widgets/LocalizedText.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

#include <algorithm>

namespace penloom {

LayerSplitSection::LayerSplitSection(LayerPtr layer, DocumentEditor& editor, QWidget* parent)
    : QWidget(parent), model_(editor, std::move(layer)),
      header_(new ResettableSectionHeader(localizedText(LayerSplitSectionModel::kHeaderKey), {},
                                          [this] {
                                              model_.preview().reset();
                                              refresh();
                                          })),
      picker_(new QComboBox), rows_(new QVBoxLayout) {
    auto* column = new QVBoxLayout(this);
    setSectionMargins(*column);
    column->setSpacing(10);
    column->addWidget(header_);

    auto* pickerRow = new QHBoxLayout;
    auto* label = new QLabel(localizedText(LayerSplitSectionModel::kStrategyLabelKey));
    label->setBuddy(picker_);
    pickerRow->addWidget(label);
    pickerRow->addWidget(picker_, 1);
    column->addLayout(pickerRow);
    rows_->setContentsMargins(0, 0, 0, 0);
    rows_->setSpacing(8);
    column->addLayout(rows_);

    // `activated` comes from a choice by the user and not from `setCurrentIndex`, so a refresh of
    // the picker never sets the strategy again. A case name that matches no strategy changes
    // nothing.
    connect(picker_, &QComboBox::activated, this, [this](int index) {
        const auto name = picker_->itemData(index).toString().toStdString();
        if (const auto strategy = platform::caseNamed<SplitStrategy>(name)) {
            model_.preview().setStrategy(*strategy);
            refresh();
        }
    });
    layerConnection_ = model_.preview().layer()->changed.connect([this](LayerChange change) {
        // The preview hears of each change before a refresh, which therefore reads its updated
        // state. Two kinds of change cause no refresh here; a changed offer still does, through
        // `offerChanged`.
        model_.preview().layerChanged(change);
        if (change != LayerChange::previewSplit && change != LayerChange::geometry)
            refresh();
    });
    offerConnection_ = model_.preview().offerChanged.connect([this] { refresh(); });
    refresh();
}

// Needed besides `hideEvent`: when the base destructor hides the widget, the override is no longer
// reached. A section hidden earlier calls `disappeared` a second time here, and one that was never
// shown calls it without `appeared`.
LayerSplitSection::~LayerSplitSection() {
    model_.preview().disappeared();
}

void LayerSplitSection::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    model_.preview().appeared();
    refresh();
}

void LayerSplitSection::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    model_.preview().disappeared();
}

void LayerSplitSection::refresh() {
    refreshPicker();
    refreshControl();
    refreshButtons();
}

void LayerSplitSection::refreshPicker() {
    const std::vector<SplitStrategy> offered = model_.strategies();
    const QSignalBlocker blocker(picker_);
    if (offered != shownStrategies_) {
        picker_->clear();
        for (const SplitStrategy strategy : offered)
            picker_->addItem(localizedText(splitStrategyTitleKey(strategy)),
                             QString::fromStdString(std::string(platform::caseName(strategy))));
        shownStrategies_ = offered;
    }
    // The items are the offered strategies in order, so the chosen one's place among them is its item's.
    const auto chosen = std::ranges::find(offered, model_.controls().strategy);
    // With three strategies offered and the last one chosen, this gives index 2; a strategy that
    // is not offered gives -1, which leaves the picker without a current item.
    picker_->setCurrentIndex(chosen == offered.end() ? -1 : static_cast<int>(chosen - offered.begin()));
}

void LayerSplitSection::refreshControl() {
    const std::optional<SplitControlRow> row = model_.controlRow();
    // Also true when neither has a row; then there is no control to refresh.
    if (row == shownRow_) {
        if (control_)
            control_->refresh();
        return;
    }
    // The same parameter keeps its row, so that a drag or an entry goes on while the range follows the layer.
    if (row && shownRow_ && row->parameter == shownRow_->parameter && control_) {
        control_->setModel(row->model);
        control_->refresh();
        shownRow_ = row;
        return;
    }
    // Hidden at once because `deleteLater` waits for the event loop, and the old row would show
    // beside the new one until then.
    if (control_) {
        control_->hide();
        control_->deleteLater();
        control_ = nullptr;
    }
    shownRow_ = row;
    if (!row)
        return;
    const SplitParameter parameter = row->parameter;
    control_ = new ParameterControl(
        localizedText(row->labelKey), row->model, [this, parameter] { return model_.controls().value(parameter); },
        [this, parameter](double value) {
            model_.preview().setParameter(parameter, value);
            // Only the buttons are compared again, so the row that is being dragged is not
            // refreshed by its own write.
            refreshButtons();
        });
    rows_->insertWidget(0, control_);
}

void LayerSplitSection::refreshButtons() {
    const std::vector<SplitButton> wanted = model_.buttons();
    if (wanted == shownButtons_)
        return;
    shownButtons_ = wanted;
    // Runs over the longer of both lists. Going from two buttons to one, i = 0 updates the first,
    // i = 1 hides and deletes the second, and the `resize` below drops its pointer.
    for (std::size_t i = 0; i < std::max(wanted.size(), buttons_.size()); ++i) {
        if (i >= wanted.size()) {
            buttons_[i]->hide();
            // Deletion has to wait, since this can run inside the `clicked` handler of the very
            // button that goes away.
            buttons_[i]->deleteLater();
            continue;
        }
        if (i >= buttons_.size()) {
            auto* button = new QPushButton;
            // The handler holds the position, not the action, because a button is reused when the
            // wanted list changes. The action is looked up at the click.
            connect(button, &QPushButton::clicked, this, [this, i] {
                if (i >= shownButtons_.size())
                    return;
                if (model_.perform(shownButtons_[i].action))
                    refresh();
                else
                    refreshButtons();
            });
            rows_->addWidget(button);
            buttons_.push_back(button);
        }
        QPushButton* button = buttons_[i];
        button->setText(QString::fromStdString(LayerSplitSectionModel::buttonText(wanted[i])));
        button->setIcon(orvane::icon(wanted[i].splitsEverywhere ? "rectangle.split.3x1" : "scissors"));
        button->setEnabled(wanted[i].isEnabled);
    }
    buttons_.resize(wanted.size());
}

}  // namespace penloom
