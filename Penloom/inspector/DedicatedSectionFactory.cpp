#include "Penloom/inspector/DedicatedSectionFactory.h"

#include "Penloom/inspector/AttractorPatternSection.h"
#include "Penloom/inspector/CellularFieldPatternSection.h"
#include "Penloom/inspector/ConstantWidthPatternSection.h"
#include "Penloom/inspector/CrackPatternPatternSection.h"
#include "Penloom/inspector/DisorderedGridPatternSection.h"
#include "Penloom/inspector/HaltonPatternSection.h"
#include "Penloom/inspector/LSystemPatternSection.h"
#include "Penloom/inspector/MazePatternSection.h"
#include "Penloom/inspector/MoirePatternSection.h"

namespace penloom {

QWidget* DedicatedSectionFactory::make(PatternKind kind, const LayerPtr& layer, PatternEditProtocol& protocol,
                                       RandomSource& random, DocumentSelection* selection) {
    switch (kind) {
    case PatternKind::attractor:
        return new AttractorPatternSection(layer, protocol, random);
    case PatternKind::cellularField:
        return new CellularFieldPatternSection(layer, protocol, random);
    case PatternKind::constantWidth:
        return new ConstantWidthPatternSection(layer, protocol, random);
    case PatternKind::crackPattern:
        return new CrackPatternPatternSection(layer, protocol, random);
    case PatternKind::disorderedGrid:
        return new DisorderedGridPatternSection(layer, protocol, random);
    case PatternKind::halton:
        return new HaltonPatternSection(layer, protocol, random);
    case PatternKind::lSystem:
        return new LSystemPatternSection(layer, protocol, random);
    case PatternKind::maze:
        return new MazePatternSection(layer, protocol, random, selection);
    case PatternKind::moire:
        return new MoirePatternSection(layer, protocol, random);
    default:
        return nullptr;
    }
}

}  // namespace penloom
