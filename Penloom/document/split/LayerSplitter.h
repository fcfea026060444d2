#pragma once

#include "Penloom/document/edit/DocumentEditor.h"
#include "Penloom/engines/shapes/CityscapeParameters.h"

#include <functional>
#include <optional>
#include <span>
#include <vector>

namespace penloom {

/// Splits a layer of a document into several sibling layers, inserted directly after it, as one undo step
/// "Undo.splitLayer" whose undo brings back the layer list and the source as they were. Each operation returns whether
/// it split; when it did not, nothing changed and no step was recorded.
///
/// A new layer starts as a copy of the source with a new identity, its own name and no plotter speed; it keeps what
/// the source draws with (render style, interleave selection, render part and baked shape) unless the operation says
/// otherwise, so that together the layers draw exactly the strokes of the source. The split never changes the
/// selection. Main thread only.
class LayerSplitter {
public:
    explicit LayerSplitter(DocumentEditor& editor) : editor_(editor) {}

    /// @name Along the path. Both layers keep the render style: the path range trims the rendered path.
    /// @{
    /// Where the source has drawn a fraction, strictly between 0 and 1, of the ink along its path range: of its own
    /// strokes for a layer that draws a part of its drawing styled in full, whose range is measured on all of it.
    bool splitByPosition(const LayerPtr& source, double fraction);
    /// At each of the boundaries (fractions of the path range strictly between 0 and 1), sorted first.
    bool splitAllSections(const LayerPtr& source, std::vector<double> boundaries);
    /// @}

    /// @name Along the nested outlines of the render style, which need to draw at least two copies. Every layer keeps
    /// the nest, its origin and its line and fill, and draws a range of its copies, each where it was.
    /// @{
    /// The source keeps the copies drawn before k and the new layer draws k onwards, k = nearest(`index`) held so
    /// that each keeps one at least.
    bool splitByOutline(const LayerPtr& source, double index);
    /// One layer per copy drawn.
    bool splitAllOutlines(const LayerPtr& source);
    /// The fill to a new layer that draws only the fill; the source keeps its outline. Both keep the render style and
    /// draw their part of the drawing styled in full, placed and cut as the source drew it. Only for a source that
    /// draws all of its styled drawing, and not where the fill draws nothing (`split_availability::fillDrawsInk`).
    bool moveFill(const LayerPtr& source);
    /// The same with what `split_availability::fillDrawsInk` answers for the source as it is, measured already.
    bool moveFill(const LayerPtr& source, bool fillDrawsInk);
    /// @}

    /// @name By classes of the layer's elements: doodles, characters, puzzle pieces, or else the path's subpaths
    /// @{
    /// Deals the elements into `count` classes (at least 2), in turn or by a seeded draw; the source keeps class 0
    /// and new layer c draws class c. The classes are dealt among the elements that a class the source already holds
    /// keeps; a seeded split of such a layer, which no one class could describe, is refused. Where `kept` names
    /// classes (ascending), only those get a layer, the source the first: a seeded deal may give a class nothing.
    bool splitIntoClasses(const LayerPtr& source, std::int64_t count, std::optional<std::uint64_t> randomSeed,
                          std::span<const std::int64_t> kept = {});
    /// @}

    /// @name By a class that the pattern's engine selects on. The cut lies inside any selection the source holds.
    /// @{
    bool splitByLevel(const LayerPtr& source, double threshold);
    bool splitByCellArea(const LayerPtr& source, double threshold);
    bool splitByTileOrientation(const LayerPtr& source);
    bool splitByPackingSize(const LayerPtr& source, double threshold);
    /// `maxDepth` is the deepest bracket nesting of the expanded system.
    bool splitByGeneration(const LayerPtr& source, double threshold, std::int64_t maxDepth);
    /// @}

    /// One layer per element group of a cityscape that draws them all, walls staying with the source. Every layer
    /// keeps what it draws with and is named after its group ("City walls"); a single group is not split. A group
    /// whose strokes on the page are not worth a pen (`split_availability::drawnCityscapeElements`) gets no layer.
    bool splitByCityscapeElement(const LayerPtr& source);
    /// The same with the groups that `split_availability::drawnCityscapeElements` gives for the source, measured
    /// already.
    bool splitByCityscapeElement(const LayerPtr& source, const std::vector<CityscapeElement>& drawnGroups);

private:
    /// Changes a new layer's values; gets the index of the new layer, counted from 0.
    using ShapeNewLayer = std::function<void(LayerAttributes&, std::size_t)>;

    /// Names the layers, changes the source by `changeSource` (after its preview and name), inserts `count` new layers
    /// made by `shape`, as one step. Does nothing for a source that is not in the document.
    bool perform(const LayerPtr& source, std::size_t count, const std::function<void()>& changeSource,
                 const ShapeNewLayer& shape);
    /// As `perform`, with the source's new name followed by the new layers' names.
    bool performNamed(const LayerPtr& source, std::size_t index, const std::vector<std::string>& names,
                      const std::function<void()>& changeSource, const ShapeNewLayer& shape);
    /// Gives the source and one new layer each a configuration made from the source's.
    bool splitConfig(const LayerPtr& source, PatternConfigPtr sourceConfig, PatternConfigPtr newConfig);

    DocumentEditor& editor_;
};

}  // namespace penloom
