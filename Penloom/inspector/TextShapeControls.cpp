/*
 * Shows the layout picker and, below it, the rows that belong to the chosen layout. `refresh` is
 * the single way in for new values: it compares the stored layout with the one the rows were built
 * for, then either builds them again or updates them in place. The constructor ends with the same
 * call, which builds the first rows because no layout is recorded yet.
 */
#include "Penloom/inspector/TextShapeControls.h"

#include "Penloom/inspector/ParameterControl.h"
#include "Penloom/inspector/ResettableSectionHeader.h"
#include "Penloom/inspector/TextSectionRows.h"
#include "Penloom/widgets/LocalizedText.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>

namespace penloom {

TextShapeControls::TextShapeControls(TextSectionModel& model, QWidget* parent)
    : QWidget(parent), model_(model),
      header_(new ResettableSectionHeader(localizedText("Inspector.Pattern.textShapeSectionHeader"), {},
                                          [this] { model_.resetShape(); })),
      shapePicker_(new QComboBox), column_(new QVBoxLayout(this)) {
    column_->setContentsMargins(0, 0, 0, 0);
    column_->addWidget(header_);
    // The picker's rows follow the declaration order of `TextLayout`. The casts between index and
    // enumerator here and in `refresh` depend on its values running from 0 in that same order.
    for (const std::string& key : text_rows::optionKeys<TextLayout>("Pattern.TextLayout."))
        shapePicker_->addItem(localizedText(key));
    column_->addWidget(text_rows::labelled("Inspector.Pattern.textShapeLabel", shapePicker_));
    connect(shapePicker_, &QComboBox::activated, this, [this](int index) {
        TextConfig next = model_.config();
        next.textLayout = static_cast<TextLayout>(index);
        model_.write(std::move(next));
        model_.commit();
    });
    refresh();
}

void TextShapeControls::refresh() {
    const TextLayout layout = model_.layout();
    {
        const QSignalBlocker blocker(shapePicker_);
        shapePicker_->setCurrentIndex(static_cast<int>(layout));
    }
    // An empty `builtLayout_` differs from every layout. New rows read the model as they are made,
    // so nothing is left to update after a rebuild.
    if (builtLayout_ != layout) {
        buildRows();
        return;
    }
    for (ParameterControl* control : rows_->findChildren<ParameterControl*>())
        control->refresh();
    const TextConfig config = model_.config();
    // The boxes hold no reader of their own, so each is paired with its field. Without the
    // blocker, `setChecked` would emit `toggled` and commit a change the user did not make.
    for (const auto& [box, field] : toggles_) {
        const QSignalBlocker blocker(box);
        box->setChecked(config.*field);
    }
}

void TextShapeControls::buildRows() {
    // Hiding takes the old rows out of the layout's space at once. `deleteLater` keeps them alive
    // until the event loop runs again, so a handler of an old row that led here can still return.
    if (rows_) {
        rows_->hide();
        rows_->deleteLater();
    }
    rows_ = new QWidget;
    auto* rows = new QVBoxLayout(rows_);
    rows->setContentsMargins(0, 0, 0, 0);
    builtLayout_ = model_.layout();
    // The pairs point to boxes of the old rows, which are about to be deleted; keeping them would
    // leave `refresh` with dangling pointers.
    toggles_.clear();
    const auto addToggle = [&](std::string_view key, bool TextConfig::*field) {
        QCheckBox* box = text_rows::toggle(model_, key, field);
        toggles_.emplace_back(box, field);
        rows->addWidget(box);
    };
    // Each case binds only its own layout's fields, so arc and spiral have separate flips although
    // their toggles share one label. Straight text adds no rows.
    switch (*builtLayout_) {
    case TextLayout::straight:
        break;
    case TextLayout::arc:
        rows->addWidget(text_rows::number(model_, "Inspector.Pattern.textArcAngleLabel", &TextConfig::arcSweepDegrees,
                                          {0, 360}, 0, "°"));
        addToggle("Inspector.Pattern.textArcFlipLabel", &TextConfig::arcFlipped);
        break;
    case TextLayout::spiral:
        rows->addWidget(text_rows::number(model_, "Inspector.Pattern.textSpiralSpacingLabel",
                                          &TextConfig::spiralSpacing, {1, 3}, 1));
        addToggle("Inspector.Pattern.textArcFlipLabel", &TextConfig::spiralFlipped);
        break;
    case TextLayout::wave:
        rows->addWidget(text_rows::number(model_, "Inspector.Pattern.textWaveAmplitudeLabel",
                                          &TextConfig::waveAmplitude, {0, 3}, 1));
        rows->addWidget(
            text_rows::number(model_, "Inspector.Pattern.textWaveCountLabel", &TextConfig::waveCount, {0.5, 6}, 1));
        addToggle("Inspector.Pattern.textWaveFollowLabel", &TextConfig::waveFollow);
        break;
    }
    // Adding to the column gives the rows their parent. This has to come before they are made
    // visible, as a widget without a parent would open as a window of its own.
    column_->addWidget(rows_);
    // An empty row would take the column's spacing below the picker.
    rows_->setHidden(rows->isEmpty());
}

}  // namespace penloom
