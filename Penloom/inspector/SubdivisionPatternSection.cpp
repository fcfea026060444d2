/*
 * Adds length controls and two further groups of schema rows to a pattern section whose base
 * supplies the shape rows. Both constructors finish in build(), which makes the controls over the
 * section's frame. Edits go through the frame's binding and end with its commit. refreshContent()
 * brings the controls up to date after the base has shown the configuration.
 */
#include "Penloom/inspector/SubdivisionPatternSection.h"

#include "Penloom/inspector/LengthParameterControl.h"
#include "Penloom/inspector/MinMaxParameterControl.h"
#include "Penloom/inspector/SchemaParameterView.h"
#include "Penloom/inspector/model/SubdivisionSectionRows.h"
#include "Penloom/patterns/tilings/SubdivisionConfig.h"
#include "Penloom/widgets/LocalizedText.h"

#include <QBoxLayout>

namespace penloom {

SubdivisionPatternSection::SubdivisionPatternSection(LayerPtr layer, DocumentEditor& editor, RandomSource& random,
                                                     QWidget* parent)
    : DedicatedPatternSection(std::move(layer), editor, typeid(SubdivisionConfig), &SubdivisionSectionRows::shapeRows,
                              random, parent) {
    build();
}

SubdivisionPatternSection::SubdivisionPatternSection(LayerPtr layer, PatternEditProtocol& protocol,
                                                     RandomSource& random, QWidget* parent)
    : DedicatedPatternSection(std::move(layer), protocol, typeid(SubdivisionConfig), &SubdivisionSectionRows::shapeRows,
                              random, parent) {
    build();
}

SubdivisionPatternSection::~SubdivisionPatternSection() = default;

// Must run once, from a constructor's body, when the base and its frame exist. The order of the
// widgets in the closing loop is their order on screen.
void SubdivisionPatternSection::build() {
    // Each length writes its one field into the configuration as it is now, so the other fields are never undone.
    using Field = double SubdivisionParameters::*;
    // Returns a getter for one field. The inner lambda holds `this` and the field by value, so it
    // stays usable after build() returns. Without a configuration it gives 0; with one of another
    // type the reference cast throws std::bad_cast.
    const auto read = [this](Field field) {
        return [this, field] {
            const PatternConfigPtr config = frame().config();
            return config ? dynamic_cast<const SubdivisionConfig&>(*config).*field : 0.0;
        };
    };
    const auto write = [this](Field field) {
        return [this, field](double mm) {
            frame().binding().edit([&](RecordRef record) { record.as<SubdivisionConfig>().*field = mm; });
        };
    };
    // Shared by both length controls, so a finished edit of the sizes or the gap is closed in the
    // same way.
    const auto commit = [this] { frame().commit(); };

    sizes_ = new MinMaxParameterControl(
        localizedText("Inspector.Pattern.subdivisionMinSizeLabel"),
        localizedText("Inspector.Pattern.subdivisionMaxSizeLabel"),
        {read(&SubdivisionParameters::minSizeMM), write(&SubdivisionParameters::minSizeMM)},
        {read(&SubdivisionParameters::maxSizeMM), write(&SubdivisionParameters::maxSizeMM)},
        SubdivisionSectionRows::kSizeBoundsMM, {MinMaxParameterControl::Style::Length{}}, commit);
    // Rows read the configuration as they are made, so a layer without one gets them once it shows.
    const bool isShown = frame().config() != nullptr;
    // The view is made even when it has no rows yet, so it keeps its place between the sizes and
    // the gap; refreshContent() fills it later.
    cutRows_ = new SchemaParameterView(frame().binding(),
                                       isShown ? SubdivisionSectionRows::cutRows() : ParameterDescriptors{});
    gap_ = new LengthParameterControl(localizedText("Inspector.Pattern.subdivisionGapLabel"),
                                      SubdivisionSectionRows::kGapRangeMM, read(&SubdivisionParameters::gapMM),
                                      write(&SubdivisionParameters::gapMM), commit);
    variationRow_ = new SchemaParameterView(frame().binding(),
                                            isShown ? SubdivisionSectionRows::variationRows() : ParameterDescriptors{});
    // The casts give the braced list one element type, without which the loop wouldn't compile.
    for (QWidget* widget : {static_cast<QWidget*>(sizes_), static_cast<QWidget*>(cutRows_), static_cast<QWidget*>(gap_),
                            static_cast<QWidget*>(variationRow_)})
        content().addWidget(widget);
    refresh();
}

// The length controls take their values through their getters, not from `config`. Setting the
// descriptors again also gives rows to views that were built empty.
void SubdivisionPatternSection::refreshContent(const PatternConfig& config) {
    DedicatedPatternSection::refreshContent(config);
    // The base's constructor shows the layer before these exist.
    if (!sizes_)
        return;
    sizes_->refresh();
    cutRows_->setDescriptors(SubdivisionSectionRows::cutRows());
    gap_->refresh();
    variationRow_->setDescriptors(SubdivisionSectionRows::variationRows());
}

}  // namespace penloom
