/*
 * Builds the inspector rows that edit a `SubdivisionConfig` and keeps its motif in step with its
 * shape. `motifs` is the one list that the motif picker's labels, getter and setter share, so a
 * menu position means the same motif in all three while the shape stays the same. The labels are
 * fixed from the configuration passed in, whereas the bindings ask the record they are given, so
 * the shape rows must be built again after a change of shape. The cut rows do not depend on a
 * configuration; two of them carry a condition on the shape instead.
 */
#include "Penloom/inspector/model/SubdivisionSectionRows.h"

#include "Penloom/foundation/parameters/Rows.h"
#include "Penloom/inspector/model/SectionFields.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/schema/PatternRows.h"
#include "Penloom/patterns/tilings/SubdivisionConfig.h"

#include <algorithm>

namespace penloom {
namespace {

// The condition is a plain function pointer captured by value, so the row can outlive this call.
// It is asked with the shape of the record being shown, not with one fixed when the row is built.
[[nodiscard]] ParameterDescriptor shownFor(ParameterDescriptor row, bool (*condition)(SubdivisionShape) noexcept) {
    return std::move(row).visibleWhen(
        RecordFunction<bool>([condition](const SubdivisionConfig& config) { return condition(config.shape); }));
}

}  // namespace

std::vector<SubdivisionMotif> SubdivisionSectionRows::motifs(SubdivisionShape shape) {
    std::vector<SubdivisionMotif> available;
    for (const SubdivisionMotif motif : platform::allCases<SubdivisionMotif>())
        if (isAvailable(motif, shape))
            available.push_back(motif);
    return available;
}

SubdivisionConfig SubdivisionSectionRows::withShape(const SubdivisionConfig& config, SubdivisionShape shape) {
    SubdivisionConfig chosen = config;
    chosen.shape = shape;
    // Only a motif that the new shape cannot use is replaced. The earlier motif is not remembered,
    // so going back to the first shape leaves it plain.
    if (!isAvailable(chosen.motif, shape))
        chosen.motif = SubdivisionMotif::plain;
    return chosen;
}

ParameterDescriptors SubdivisionSectionRows::shapeRows(const PatternConfig& config) {
    // The motif menu lists what the shown shape can draw; its index is a position in that list, not a case.
    std::vector<std::string> motifLabels;
    // The reference cast throws `std::bad_cast` for any other kind of pattern configuration.
    for (const SubdivisionMotif motif : motifs(dynamic_cast<const SubdivisionConfig&>(config).shape))
        motifLabels.push_back(displayName(motif));
    return {
        rows::menuPicker("Inspector.Pattern.subdivisionTypeLabel", optionLabels<SubdivisionShape>(),
                         FieldBinding<int>([](const SubdivisionConfig& c) { return static_cast<int>(c.shape); },
                                           [](SubdivisionConfig& c, int index) {
                                               // The menu index is cast straight to the case, so
                                               // the option labels must stand in the order of the
                                               // enum's values.
                                               c = withShape(c, static_cast<SubdivisionShape>(index));
                                           })),
        rows::menuPicker("Inspector.Pattern.subdivisionMotifLabel", std::move(motifLabels),
                         FieldBinding<int>(
                             [](const SubdivisionConfig& c) {
                                 const std::vector<SubdivisionMotif> shown = motifs(c.shape);
                                 const auto found = std::ranges::find(shown, c.motif);
                                 // A stored motif that the shape leaves unused selects nothing.
                                 return found == shown.end() ? -1 : static_cast<int>(found - shown.begin());
                             },
                             [](SubdivisionConfig& c, int index) {
                                 // The list is built again from the record's own shape. `at`
                                 // throws for a position outside it, and -1 becomes a huge index
                                 // through the cast, so the getter's "nothing selected" must not
                                 // be written back.
                                 c.motif = motifs(c.shape).at(static_cast<std::size_t>(index));
                             })),
    };
}

ParameterDescriptors SubdivisionSectionRows::cutRows() {
    constexpr auto real = [](auto field) { return SectionFields<SubdivisionConfig>::real(field); };

    return {
        shownFor(rows::doubleSlider("Inspector.Pattern.subdivisionBalanceLabel", real(&SubdivisionConfig::splitBalance),
                                    {0, 1}, NumberFormat{2}),
                 usesBalance),
        shownFor(rows::doubleSlider("Inspector.Pattern.subdivisionOrientationBiasLabel",
                                    real(&SubdivisionConfig::orientationBias), {0, 1}, NumberFormat{2}),
                 usesOrientationBias),
        rows::doubleSlider("Inspector.Pattern.subdivisionStopChanceLabel", real(&SubdivisionConfig::stopChance), {0, 1},
                           NumberFormat{2}),
    };
}

ParameterDescriptors SubdivisionSectionRows::variationRows() {
    return {rows::variation(FieldBinding<std::int64_t>::of<SubdivisionConfig>(&SubdivisionConfig::seed))};
}

}  // namespace penloom
