#pragma once

#include "Penloom/document/layer/LayerAttributes.h"
#include "Penloom/document/layer/LayerChange.h"
#include "Penloom/document/layer/records/LayerSplitPreview.h"
#include "Penloom/geometry/SharedPath.h"
#include "platform/base/ClosedRange.h"
#include "platform/system/Signal.h"

namespace penloom {

class DocumentPackageReader;
class LayerRenderCache;
struct StyledParts;
struct PenloomDocumentModel;

/// One layer of an open document, shared by the views that show and edit it. Main thread only; background work takes a
/// copy of `attributes()`.
///
/// A layer is passive. A setter stores its value and tells the observers if that differs; it starts no computation and
/// does not tell the document. A layer of a document changes only through the document's edit path, `DocumentEditor`,
/// so the setters are not public; `EditableLayer` of the tests opens them for a layer on its own. Asking for geometry
/// starts what is needed and never waits: the answer is the latest result, and `LayerChange::geometry` says when to ask
/// again. Geometry is in page points and never null.
class Layer : public std::enable_shared_from_this<Layer> {
public:
    /// Emitted after each change.
    platform::Signal<LayerChange> changed;

    explicit Layer(LayerAttributes attributes);
    ~Layer();

    [[nodiscard]] const LayerAttributes& attributes() const noexcept { return attributes_; }
    [[nodiscard]] const platform::Uuid& id() const noexcept { return attributes_.id; }
    [[nodiscard]] const std::string& name() const noexcept { return attributes_.name; }
    [[nodiscard]] bool isVisible() const noexcept { return attributes_.isVisible; }
    [[nodiscard]] const LayerBody& body() const noexcept { return attributes_.body; }
    [[nodiscard]] std::int64_t presetIndex() const noexcept { return attributes_.presetIndex; }
    [[nodiscard]] const LayerStrokeStyle& stroke() const noexcept { return attributes_.stroke; }
    [[nodiscard]] const LayerTransform& transform() const noexcept { return attributes_.transform; }
    [[nodiscard]] const RenderStyle& renderStyle() const noexcept { return attributes_.renderStyle; }
    [[nodiscard]] const std::optional<LayerPlotterSpeed>& plotterSpeed() const noexcept {
        return attributes_.plotterSpeed;
    }
    [[nodiscard]] const std::vector<LayerMask>& negativeMasks() const noexcept { return attributes_.negativeMasks; }
    [[nodiscard]] LayerPathRange pathRange() const noexcept { return attributes_.pathRange; }
    [[nodiscard]] LayerRenderPart renderPart() const noexcept { return attributes_.renderPart; }
    [[nodiscard]] const LayerBakedShape& bakedShape() const noexcept { return attributes_.bakedShape; }
    [[nodiscard]] const std::optional<LayerInterleaveSelection>& interleaveSelection() const noexcept {
        return attributes_.interleaveSelection;
    }
    [[nodiscard]] const std::optional<platform::Uuid>& drawingGroup() const noexcept {
        return attributes_.drawingGroup;
    }
    /// The pending split that the canvas shows; never saved.
    [[nodiscard]] const std::optional<LayerSplitPreview>& previewSplit() const noexcept { return previewSplit_; }

    /// The styled and placed strokes, before masks and path range; the same pointer for as long as they stay the same.
    [[nodiscard]] SharedPath renderedPath(const platform::Rect& drawableRect) const;
    /// What is drawn: the rendered path less the masks, then cut to the path range. Shared in the same way.
    [[nodiscard]] SharedPath visiblePath(const platform::Rect& drawableRect, platform::Point pageCenter) const;
    /// What `visiblePath` draws from a fraction of the path range on, cut as the layer is: the part that a split by
    /// position would move.
    [[nodiscard]] platform::Path visiblePathFrom(double fraction, const platform::Rect& drawableRect,
                                                 platform::Point pageCenter) const;
    /// Any path less the layer's masks.
    [[nodiscard]] platform::Path clipToNegativeMasks(platform::Path path, platform::Point pageCenter) const;
    /// What the content takes up before the layer's transform; null for a pattern with nothing to show yet.
    [[nodiscard]] platform::Rect contentBounds(const platform::Rect& drawableRect) const;
    /// Maps an imported drawing's millimetres onto the page, the layer's transform included.
    [[nodiscard]] platform::AffineTransform svgStrokeTransform(const SVGAsset& drawing,
                                                               const platform::Rect& drawableRect) const;
    /// The lengths of dash and gap in points; empty for a solid line.
    [[nodiscard]] std::vector<double> dashPatternPt() const { return stroke().dash.patternPt(); }
    /// The latest unstyled path; none before the first has been delivered.
    [[nodiscard]] std::optional<SharedPath> deliveredEnginePath(const platform::Rect& drawableRect) const;
    /// The outline and the fill of the drawing styled in full as the layer draws them (placed, less the masks, cut to
    /// the path range), as it has drawn them for its values as they are; null for a layer without a fill, or while they
    /// are computed. Starts no background work.
    [[nodiscard]] std::shared_ptr<const StyledParts> drawnParts(const platform::Rect& drawableRect,
                                                                platform::Point pageCenter) const;
    /// The number of subpaths in the latest unstyled path; 0 before the first.
    [[nodiscard]] std::size_t subpathCount(const platform::Rect& drawableRect) const;
    /// For a layer that draws a part of its drawing styled in full, the stretch of the path range's measure that its
    /// part takes (`partStretch`), as its parts were delivered last; none for another layer and before the first.
    [[nodiscard]] std::optional<platform::ClosedRange<double>> deliveredPartStretch(const platform::Rect& drawableRect,
                                                                                    platform::Point pageCenter) const;
    /// Where a pattern's cycles end, as fractions of the path range, strictly between 0 and 1. A layer that draws a
    /// part of its drawing styled in full measures its range on all of that drawing: see
    /// `split_availability::sectionBoundaries`.
    [[nodiscard]] std::vector<double> sectionBoundaryFractions() const;

    /// One path for each class of an interleave split; none for fewer than two classes and before the first result.
    [[nodiscard]] std::shared_ptr<const std::vector<platform::Path>>
    splitPreviewPaths(const split::Interleave& classes, const platform::Rect& drawableRect) const;
    /// The part that any other split would move, computed at once; empty when the split does not suit the layer.
    [[nodiscard]] platform::Path computeSplitPreviewPaths(const LayerSplitPreview& preview,
                                                          const platform::Rect& drawableRect) const;

    /// Whether geometry is being computed.
    [[nodiscard]] bool isWorking() const noexcept { return isWorking_; }
    /// Whether the geometry being computed is that of the last of a series of edits, once they have come to rest: the
    /// geometry at hand is about to be replaced, and work on it would only hold up the new one.
    [[nodiscard]] bool isCatchingUp() const noexcept;
    /// Gives up the geometry being computed and what waits to be; what was delivered stays. The next request for
    /// geometry starts again.
    void stopWorking();
    /// While held, geometry that is delivered while a newer edit waits lets the newer one wait on, until let go or
    /// the edits rest: what is made of the delivered geometry goes first.
    void holdWaitingWork(bool holds);

protected:
    void setName(std::string name);
    void setVisible(bool isVisible);
    void setBody(LayerBody body);
    void setPresetIndex(std::int64_t index);
    void setStroke(LayerStrokeStyle stroke);
    void setTransform(LayerTransform transform);
    void setRenderStyle(RenderStyle style);
    void setPlotterSpeed(std::optional<LayerPlotterSpeed> speed);
    void setNegativeMasks(std::vector<LayerMask> masks);
    void setPathRange(LayerPathRange range);
    void setRenderPart(LayerRenderPart part);
    void setBakedShape(LayerBakedShape shape);
    void setInterleaveSelection(std::optional<LayerInterleaveSelection> selection);
    void setDrawingGroup(std::optional<platform::Uuid> group);
    void setPreviewSplit(std::optional<LayerSplitPreview> preview);

    /// Replaces a pattern's configuration, and its kind by that configuration's. Does nothing on other layers, or for a
    /// configuration that is null or belongs to no kind.
    void setPatternConfig(PatternConfigPtr config);
    /// Replaces a text layer's text; does nothing on other layers.
    void setTextConfig(TextConfig text);
    /// Replaces an imported layer's drawing; does nothing on other layers.
    void setSVGAsset(SVGAsset drawing);
    /// Makes the layer a preset of a pattern, drops its old geometry and notes the kind for new documents. Throws
    /// `PatternUnavailableError` and then changes nothing.
    void selectPattern(PatternKind kind, std::int64_t presetIndex);

private:
    friend class DocumentEditor;
    // Reading and saving a document give imported drawings their content and identities; a page change moves layers.
    friend void readAssets(const PenloomDocumentModel& model, const DocumentPackageReader& package);
    friend void separateConflictingAssets(const PenloomDocumentModel& model);
    friend void repositionLayers(const std::vector<std::shared_ptr<Layer>>& layers,
                                 const platform::Rect& oldDrawableRect, const platform::Rect& newDrawableRect);

    /// Takes every stored value of `attributes` but the identity, telling the observers of each that differs.
    void restore(const LayerAttributes& attributes);

    template <typename Value>
    void assign(Value& field, Value value, LayerChange change);
    void cacheDidChange(bool hasNewGeometry);

    LayerAttributes attributes_;
    std::optional<LayerSplitPreview> previewSplit_;
    bool isWorking_ = false;
    bool isCatchingUp_ = false;  ///< As last announced.
    std::unique_ptr<LayerRenderCache> cache_;
};

/// A layer as documents, views and undo steps hold it.
using LayerPtr = std::shared_ptr<Layer>;

}  // namespace penloom
