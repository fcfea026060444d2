/*
 * Decides which editor a layer gets from a static table of kinds and from the state of the layer's
 * configuration. Callers pass a layer to choose() or showsElementSection(); both find the kind's
 * row by its position in the table. The table tells which editor a kind has, while the checks on
 * the configuration tell whether that editor can be used.
 */
#include "Penloom/inspector/model/KindEditorTable.h"

#include "Penloom/inspector/model/ElementSectionModel.h"
#include "Penloom/patterns/registry/PatternConfigTypes.h"
#include "Penloom/patterns/schema/ParameterSchema.h"

#include <cassert>

namespace penloom {
namespace {

using enum PatternKind;

constexpr KindEditor kSchema = KindEditor::schemaForm;
constexpr KindEditor kDedicated = KindEditor::dedicatedSection;

}  // namespace

// The table is built on the first call and shared from then on, so returned references stay valid.
// A new kind needs its row at the same position as its enumerator, since row() indexes by the
// enumerator's value and does not search.
const std::vector<KindEditorTable::Row>& KindEditorTable::rows() {
    static const std::vector<Row> table = {
        {trochoid, kSchema},
        {cycloid, kSchema},
        {roseCurve, kSchema},
        {harmonograph, kSchema},
        {epicycles, kSchema},
        {spiral, kSchema},
        {vortex, kSchema},
        {knots, kSchema},
        {modularMultiplication, kSchema},
        {recaman, kSchema},
        {sona, kSchema},
        {curveStitching, kSchema},
        {spirolateral, kSchema},
        {superformula, kSchema},
        {superellipse, kSchema},
        {constantWidth, kDedicated},
        {sacredGeometry, kDedicated},
        {polygonMandala, kSchema},
        {wireframe, kSchema},
        {phyllotaxis, kSchema, true},
        {halton, kDedicated, true},
        {sparkle, kDedicated},
        {guilloche, kSchema},
        {moire, kDedicated},
        {ridgeline, kDedicated},
        {wavyLines, kDedicated},
        {multiTwisted, kSchema},
        {truchet, kDedicated},
        {hitomezashi, kSchema},
        {lSystem, kDedicated},
        {cellularField, kDedicated},
        {geometricPacking, kSchema},
        {warpedGrid, kDedicated},
        {maze, kDedicated},
        {tessellation, kSchema},
        {hyperbolicTiling, kSchema},
        {disorderedGrid, kDedicated},
        {tileWeave, kDedicated},
        {doodles, kDedicated},
        {fieldGrid, kDedicated},
        {subdivision, kDedicated},
        {jigsaw, kSchema},
        {prescription, kSchema},
        {attractor, kDedicated},
        {crackPattern, kDedicated},
        {flowField, kDedicated},
        {contourField, kDedicated},
        {quasicrystal, kSchema},
        {differentialGrowth, kSchema},
        {cityscape, KindEditor::cityscapeEditor},
    };
    return table;
}

const KindEditorTable::Row& KindEditorTable::row(PatternKind kind) {
    const Row& found = rows()[static_cast<std::size_t>(kind)];
    // Catches a row out of order in builds with assertions; with NDEBUG the lookup would silently
    // return another kind's row.
    assert(found.kind == kind);
    return found;
}

// Goes from the general to the particular: a layer without a pattern body gets nothing, one with
// an unusable configuration gets the placeholder, and the rest get the editor named in the table.
KindEditorTable::Choice KindEditorTable::choose(const Layer& layer) {
    const PatternBody* pattern = layer.body().pattern();
    if (!pattern)
        return Choice::nothing;
    const Row& kindRow = row(pattern->kind);
    // A configuration that is not the kind's own type, or a kind that is not available, has nothing to edit.
    const PatternConfigType* type = findPatternConfigType(pattern->kind);
    // The null test must come before typeid, which throws std::bad_typeid on a dereferenced null
    // pointer. The comparison is of the exact dynamic type, so a class derived from the registered
    // one does not match either.
    if (!type || !pattern->config || std::type_index(typeid(*pattern->config)) != type->identity)
        return Choice::placeholder;
    switch (kindRow.editor) {
    case KindEditor::schemaForm:
        return Choice::schemaForm;
    case KindEditor::dedicatedSection:
        return Choice::dedicatedSection;
    case KindEditor::cityscapeEditor:
        return Choice::cityscapeEditor;
    }
    // Reached only by a value outside the enumerators, as each case above returns.
    return Choice::placeholder;
}

bool KindEditorTable::showsElementSection(const Layer& layer) {
    const PatternBody* pattern = layer.body().pattern();
    // The configuration is tested before it is dereferenced. The table's flag alone is not enough:
    // ElementSectionModel must also yield a model for this configuration.
    return pattern && pattern->config && row(pattern->kind).hasElementSection &&
           ElementSectionModel::forConfig(*pattern->config).has_value();
}

}  // namespace penloom
