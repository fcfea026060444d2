/*
 * Builds the layout and alignment rows of a text layer inside one replaceable container. Which
 * rows exist depends on two answers of the model, whether it shows line rows and whether it shows
 * the font height, and build() remembers both. refresh() compares them with the present answers:
 * if either differs it rebuilds the container, otherwise it updates the existing controls in
 * place.
 */
#include "Penloom/inspector/TextLayoutControls.h"

#include "Penloom/foundation/AppSettings.h"
#include "Penloom/inspector/LengthParameterControl.h"
#include "Penloom/inspector/ParameterControl.h"
#include "Penloom/inspector/ResettableSectionHeader.h"
#include "Penloom/inspector/SectionSpacing.h"
#include "Penloom/inspector/TextSectionRows.h"
#include "Penloom/widgets/LocalizedText.h"
#include "Penloom/widgets/SegmentedControl.h"

#include <QBoxLayout>

namespace penloom {

TextLayoutControls::TextLayoutControls(TextSectionModel& model, QWidget* parent)
    : QWidget(parent), model_(model), column_(new QVBoxLayout(this)) {
    column_->setContentsMargins(0, 0, 0, 0);
    build();
}

// Updating in place keeps the widgets, and with them focus or a drag in progress; only a change in
// the set of rows replaces them.
void TextLayoutControls::refresh() {
    if (builtLineRows_ != model_.showsLineRows() || builtFontHeight_ != model_.showsFontHeight()) {
        build();
        return;
    }
    // The search covers all descendants of the container, so a parameter control added in build()
    // needs no entry here. The segmented controls are updated one by one below.
    for (ParameterControl* control : rows_->findChildren<ParameterControl*>())
        control->refresh();
    const TextConfig config = model_.config();
    // The three segmented controls are null while the line rows are absent.
    if (wrapMode_)
        wrapMode_->setCurrentIndex(static_cast<int>(config.wrapMode));
    if (horizontal_)
        horizontal_->setCurrentIndex(static_cast<int>(config.horizontalAlignment));
    if (vertical_)
        vertical_->setCurrentIndex(static_cast<int>(config.verticalAlignment));
}

void TextLayoutControls::build() {
    if (rows_) {
        // Hidden at once, since deletion waits for the event loop. Deleting directly could destroy
        // a control whose own signal led to this rebuild.
        rows_->hide();
        rows_->deleteLater();
    }
    rows_ = new QWidget;
    auto* rows = new QVBoxLayout(rows_);
    rows->setContentsMargins(0, 0, 0, 0);
    // Must be set before addSectionHeader() is called, which subtracts it from the header spacing.
    rows->setSpacing(8);
    const bool showsLineRows = model_.showsLineRows();
    // Recorded on every build, or the next refresh() would see a difference and rebuild again.
    builtLineRows_ = showsLineRows;
    builtFontHeight_ = model_.showsFontHeight();
    // The old pointers lead into the container that is about to be deleted. Those not assigned
    // again below must stay null, as refresh() tests them.
    wrapMode_ = horizontal_ = vertical_ = nullptr;
    alignmentHeader_ = nullptr;

    // The default font height is read when the reset is pressed, not when the row is built.
    layoutHeader_ = new ResettableSectionHeader(localizedText("Inspector.Pattern.textLayoutSectionHeader"), {},
                                                [this] { model_.resetLayout(AppSettings::defaultFontHeightMM()); });
    rows->addWidget(layoutHeader_);
    if (model_.showsFontHeight())
        rows->addWidget(
            text_rows::length(model_, "Inspector.Pattern.textFontHeightLabel", &TextConfig::sizeMM, {1, 200}));
    rows->addWidget(text_rows::length(model_, "Inspector.Pattern.textWidthLabel", &TextConfig::wrapWidthMM, {5, 500}));
    rows->addWidget(text_rows::length(model_, "Inspector.Pattern.textHeightLabel", &TextConfig::boxHeightMM, {5, 500}));
    if (showsLineRows) {
        // The segment index is cast to and from the enum, so the options must be listed in the
        // order of the enum's values, starting at 0. The same holds for both alignments.
        wrapMode_ = text_rows::segments(
            model_, text_rows::optionKeys<TextWrapMode>("Pattern.TextWrapMode."),
            [](const TextConfig& config) { return static_cast<int>(config.wrapMode); },
            [](TextConfig& config, int index) { config.wrapMode = static_cast<TextWrapMode>(index); });
        rows->addWidget(text_rows::labelled("Inspector.Pattern.textWrapModeLabel", wrapMode_));
    }
    rows->addWidget(text_rows::number(model_, "Inspector.Pattern.textLetterSpacingLabel", &TextConfig::letterSpacing,
                                      {-0.2, 1.0}, 2));
    if (showsLineRows) {
        rows->addWidget(text_rows::number(model_, "Inspector.Pattern.textLineSpacingLabel", &TextConfig::lineSpacing,
                                          {0.6, 2.5}, 2));
        alignmentHeader_ = new ResettableSectionHeader(localizedText("Inspector.Pattern.textAlignmentSectionHeader"),
                                                       {}, [this] { model_.resetAlignment(); });
        // With a row spacing of 8 and a header spacing of 16, this adds a spacer of 8, and the
        // layout's own 8 makes up the rest.
        addSectionHeader(*rows, alignmentHeader_);
        horizontal_ = text_rows::segments(
            model_, text_rows::optionKeys<TextHorizontalAlignment>("Pattern.TextAlignment."),
            [](const TextConfig& config) { return static_cast<int>(config.horizontalAlignment); },
            [](TextConfig& config, int index) {
                config.horizontalAlignment = static_cast<TextHorizontalAlignment>(index);
            });
        rows->addWidget(text_rows::labelled("Inspector.Pattern.textAlignmentLabel", horizontal_));
        vertical_ = text_rows::segments(
            model_, text_rows::optionKeys<TextVerticalAlignment>("Pattern.TextVerticalAlignment."),
            [](const TextConfig& config) { return static_cast<int>(config.verticalAlignment); },
            [](TextConfig& config, int index) {
                config.verticalAlignment = static_cast<TextVerticalAlignment>(index);
            });
        rows->addWidget(text_rows::labelled("Inspector.Pattern.textVerticalAlignmentLabel", vertical_));
    }
    // Added last, once complete. A replaced container may still be in the column at this point,
    // but being hidden it takes no room.
    column_->addWidget(rows_);
}

}  // namespace penloom
