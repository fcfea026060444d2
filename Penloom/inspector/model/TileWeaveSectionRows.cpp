/*
 * Builds the rows that edit a `TileWeaveConfig`, binding each control directly to one field, with
 * no row depending on another's value.
 */
#include "Penloom/inspector/model/TileWeaveSectionRows.h"

#include "Penloom/foundation/parameters/Rows.h"
#include "Penloom/inspector/model/SectionFields.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/schema/PatternRows.h"
#include "Penloom/patterns/tilings/TileWeaveConfig.h"

namespace penloom {
// The configuration is left unnamed because neither the labels nor the ranges depend on it; the
// bindings reach the record's fields through member pointers, so the same rows serve any
// tile-weave record.
ParameterDescriptors TileWeaveSectionRows::rows(const PatternConfig&) {
    constexpr auto whole = [](auto field) { return SectionFields<TileWeaveConfig>::whole(field); };

    return {
        rows::menuPicker("Inspector.Pattern.tileWeaveTypeLabel", optionLabels<TileWeaveStyle>(),
                         FieldBinding<int>::of<TileWeaveConfig>(&TileWeaveConfig::style)),
        rows::intSlider("Inspector.Pattern.tileWeaveColumnsLabel", whole(&TileWeaveConfig::columns), {1, 60}),
        rows::intSlider("Inspector.Pattern.tileWeaveRowsLabel", whole(&TileWeaveConfig::rows), {1, 60}),
        rows::intSlider("Inspector.Pattern.tileWeaveLinesLabel", whole(&TileWeaveConfig::lineCount), {1, 20}),
        rows::variation(whole(&TileWeaveConfig::seed)),
    };
}

}  // namespace penloom
