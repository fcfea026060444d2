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

/// A kind whose own section has not been built yet shows its schema's rows meanwhile.
constexpr bool kSectionsBuilt = false;

}  // namespace

const std::vector<KindEditorTable::Row>& KindEditorTable::rows() {
    static const std::vector<Row> table = {
        {trochoid, kSchema, true},
        {cycloid, kSchema, true},
        {roseCurve, kSchema, true},
        {harmonograph, kSchema, true},
        {epicycles, kSchema, true},
        {spiral, kSchema, true},
        {vortex, kSchema, true},
        {knots, kSchema, true},
        {modularMultiplication, kSchema, true},
        {recaman, kSchema, true},
        {sona, kSchema, true},
        {curveStitching, kSchema, true},
        {spirolateral, kSchema, true},
        {superformula, kSchema, true},
        {superellipse, kSchema, true},
        {constantWidth, kDedicated, true},
        {sacredGeometry, kDedicated, kSectionsBuilt},
        {polygonMandala, kSchema, true},
        {wireframe, kSchema, true},
        {phyllotaxis, kSchema, true, true},
        {halton, kDedicated, true, true},
        {sparkle, kDedicated, kSectionsBuilt},
        {guilloche, kSchema, true},
        {moire, kDedicated, true},
        {ridgeline, kDedicated, kSectionsBuilt},
        {wavyLines, kDedicated, kSectionsBuilt},
        {multiTwisted, kSchema, true},
        {truchet, kDedicated, kSectionsBuilt},
        {hitomezashi, kSchema, true},
        {lSystem, kDedicated, true},
        {cellularField, kDedicated, true},
        {geometricPacking, kSchema, true},
        {warpedGrid, kDedicated, kSectionsBuilt},
        {maze, kDedicated, true},
        {tessellation, kSchema, true},
        {hyperbolicTiling, kSchema, true},
        {disorderedGrid, kDedicated, true},
        {tileWeave, kDedicated, kSectionsBuilt},
        {doodles, kDedicated, kSectionsBuilt},
        {fieldGrid, kDedicated, kSectionsBuilt},
        {subdivision, kDedicated, kSectionsBuilt},
        {jigsaw, kSchema, true},
        {prescription, kSchema, true},
        {attractor, kDedicated, true},
        {crackPattern, kDedicated, true},
        {flowField, kDedicated, kSectionsBuilt},
        {contourField, kDedicated, kSectionsBuilt},
        {quasicrystal, kSchema, true},
        {differentialGrowth, kSchema, true},
        {cityscape, KindEditor::cityscapeEditor, false},
    };
    return table;
}

const KindEditorTable::Row& KindEditorTable::row(PatternKind kind) {
    const Row& found = rows()[static_cast<std::size_t>(kind)];
    assert(found.kind == kind);
    return found;
}

KindEditorTable::Choice KindEditorTable::choose(const Layer& layer) {
    const PatternBody* pattern = layer.body().pattern();
    if (!pattern)
        return Choice::nothing;
    const Row& kindRow = row(pattern->kind);
    // A configuration that is not the kind's own type, or a kind that is not available, has nothing to edit.
    const PatternConfigType* type = findPatternConfigType(pattern->kind);
    if (!type || !pattern->config || std::type_index(typeid(*pattern->config)) != type->identity)
        return Choice::placeholder;
    if (kindRow.isBuilt)
        return kindRow.editor == KindEditor::dedicatedSection ? Choice::dedicatedSection : Choice::schemaForm;
    const ParameterSchema schema = pattern->config->schema();
    const bool hasRows = !schema.variantDescriptors.empty() || !schema.designDescriptors.empty() ||
                         !schema.formulaDescriptors.empty() || !schema.sharedDescriptors.empty();
    return hasRows ? Choice::schemaForm : Choice::placeholder;
}

bool KindEditorTable::showsElementSection(const Layer& layer) {
    const PatternBody* pattern = layer.body().pattern();
    return pattern && pattern->config && row(pattern->kind).hasElementSection &&
           ElementSectionModel::forConfig(*pattern->config).has_value();
}

}  // namespace penloom
