/*
 * Turns a pattern kind into a freshly made inspector section through one switch, with a case for
 * each kind that has a section of its own. The layer, the edit protocol and the random source are
 * handed on unchanged, so the sections made here edit through the protocol the caller passed in
 * and not through an editor of their own choosing. Nothing is remembered between calls: asking
 * twice for the same kind gives two separate widgets. A kind without a case gives null, which
 * callers have to expect.
 */
#include "Penloom/inspector/DedicatedSectionFactory.h"

#include "Penloom/inspector/AttractorPatternSection.h"
#include "Penloom/inspector/CellularFieldPatternSection.h"
#include "Penloom/inspector/ConstantWidthPatternSection.h"
#include "Penloom/inspector/ContourFieldPatternSection.h"
#include "Penloom/inspector/CrackPatternPatternSection.h"
#include "Penloom/inspector/DisorderedGridPatternSection.h"
#include "Penloom/inspector/DoodlesPatternSection.h"
#include "Penloom/inspector/FieldGridPatternSection.h"
#include "Penloom/inspector/FlowFieldPatternSection.h"
#include "Penloom/inspector/HaltonPatternSection.h"
#include "Penloom/inspector/LSystemPatternSection.h"
#include "Penloom/inspector/MazePatternSection.h"
#include "Penloom/inspector/MoirePatternSection.h"
#include "Penloom/inspector/RidgelinePatternSection.h"
#include "Penloom/inspector/SacredGeometryPatternSection.h"
#include "Penloom/inspector/SparklePatternSection.h"
#include "Penloom/inspector/SubdivisionPatternSection.h"
#include "Penloom/inspector/TileWeavePatternSection.h"
#include "Penloom/inspector/TruchetPatternSection.h"
#include "Penloom/inspector/WarpedGridPatternSection.h"
#include "Penloom/inspector/WavyLinesPatternSection.h"

namespace penloom {

// No parent is passed to the constructors below, so the widget returned belongs to nobody yet: the
// caller has to put it in a layout, give it a parent or delete it.
QWidget* DedicatedSectionFactory::make(PatternKind kind, const LayerPtr& layer, PatternEditProtocol& protocol,
                                       RandomSource& random, DocumentSelection* selection) {
    switch (kind) {
    case PatternKind::attractor:
        return new AttractorPatternSection(layer, protocol, random);
    case PatternKind::cellularField:
        return new CellularFieldPatternSection(layer, protocol, random);
    case PatternKind::constantWidth:
        return new ConstantWidthPatternSection(layer, protocol, random);
    case PatternKind::contourField:
        return new ContourFieldPatternSection(layer, protocol, random);
    case PatternKind::crackPattern:
        return new CrackPatternPatternSection(layer, protocol, random);
    case PatternKind::disorderedGrid:
        return new DisorderedGridPatternSection(layer, protocol, random);
    case PatternKind::doodles:
        return new DoodlesPatternSection(layer, protocol, random);
    case PatternKind::fieldGrid:
        return new FieldGridPatternSection(layer, protocol, random);
    case PatternKind::flowField:
        return new FlowFieldPatternSection(layer, protocol, random);
    case PatternKind::halton:
        return new HaltonPatternSection(layer, protocol, random);
    case PatternKind::lSystem:
        return new LSystemPatternSection(layer, protocol, random);
    // The one section that also receives the selection. It is null when the caller leaves out the
    // last argument of `make`, and it is passed on as it is.
    case PatternKind::maze:
        return new MazePatternSection(layer, protocol, random, selection);
    case PatternKind::moire:
        return new MoirePatternSection(layer, protocol, random);
    case PatternKind::ridgeline:
        return new RidgelinePatternSection(layer, protocol, random);
    case PatternKind::sacredGeometry:
        return new SacredGeometryPatternSection(layer, protocol, random);
    case PatternKind::sparkle:
        return new SparklePatternSection(layer, protocol, random);
    case PatternKind::subdivision:
        return new SubdivisionPatternSection(layer, protocol, random);
    case PatternKind::tileWeave:
        return new TileWeavePatternSection(layer, protocol, random);
    case PatternKind::truchet:
        return new TruchetPatternSection(layer, protocol, random);
    case PatternKind::warpedGrid:
        return new WarpedGridPatternSection(layer, protocol, random);
    case PatternKind::wavyLines:
        return new WavyLinesPatternSection(layer, protocol, random);
    // Because of this branch, a kind newly added to the enumeration compiles without a warning
    // about an unhandled case. A kind that `KindEditorTable` marks as built needs its own case
    // above, or its caller gets null.
    default:
        return nullptr;
    }
}

}  // namespace penloom
