#pragma once

#include "Penloom/document/pipeline/AsyncMemo.h"
#include "Penloom/document/pipeline/LastResult.h"
#include "Penloom/document/pipeline/SplitPreview.h"
#include "Penloom/geometry/SharedPath.h"

#include <array>
#include <tuple>

namespace penloom {

/// Everything that a styled path depends on.
struct RenderKey {
    SharedPath enginePath;  ///< Compared by identity, which also stands for the key that it was computed from.
    LayerStyling styling;

    bool operator==(const RenderKey&) const = default;
};

/// The geometry of one layer, stage by stage. The slow stages run in the background; until they deliver, readers get
/// the previous result. The stages after them run at once, and only when an input has changed. No result is null.
/// Main thread only.
class LayerRenderCache {
public:
    using ClassPaths = std::shared_ptr<const std::vector<platform::Path>>;

    /// `onChange` hears of each change of a background stage.
    explicit LayerRenderCache(const std::function<void(MemoChange)>& onChange);

    /// The unstyled path; empty before the first delivery.
    [[nodiscard]] SharedPath enginePath(const LayerAttributes& layer, const platform::Rect& drawableRect);
    /// Whether an unstyled path has been delivered.
    [[nodiscard]] bool hasEnginePath() const noexcept { return enginePathMemo_.output() != nullptr; }
    /// As `computeRenderedPath`. The bare outline stands in until the first styled path arrives.
    [[nodiscard]] SharedPath renderedPath(const LayerAttributes& layer, const platform::Rect& drawableRect);
    /// The rendered path after `cutToVisible`; for a layer that draws a part of its drawing styled in full, that part
    /// after `cutPart`.
    [[nodiscard]] SharedPath visiblePath(const LayerAttributes& layer, const platform::Rect& drawableRect,
                                         platform::Point pageCenter);
    /// As `partStretch` of the parts delivered last; none for a layer that draws all of its drawing, and before the
    /// first delivery.
    [[nodiscard]] std::optional<platform::ClosedRange<double>>
    partStretch(const LayerAttributes& layer, const platform::Rect& drawableRect, platform::Point pageCenter);
    /// The bounds of the content before the layer's transform.
    [[nodiscard]] platform::Rect contentBounds(const LayerAttributes& layer, const platform::Rect& drawableRect);
    /// As `computeSplitClassPaths`; none for fewer than two classes and before the first delivery.
    [[nodiscard]] ClassPaths classPaths(const LayerAttributes& layer, const split::Interleave& classes,
                                        const platform::Rect& drawableRect);

    /// What `visiblePath` draws from `fraction` of the layer's path range on, cut as the layer is: the preview of a
    /// split by position.
    [[nodiscard]] platform::Path visiblePathFrom(const LayerAttributes& layer, double fraction,
                                                 const platform::Rect& drawableRect, platform::Point pageCenter);

    /// The outline and the fill of the drawing styled in full as the layer draws them, placed and cut as `cutParts`
    /// cuts them, as delivered for the layer as it is: for a layer with a fill, or one that draws a part of such a
    /// drawing, once both background stages have delivered for its values; null otherwise. Starts no background work.
    [[nodiscard]] std::shared_ptr<const StyledParts>
    drawnParts(const LayerAttributes& layer, const platform::Rect& drawableRect, platform::Point pageCenter);

    /// Whether a background stage is computing.
    [[nodiscard]] bool isWorking() const noexcept;
    /// Whether a background stage computes its newest key after a series of them has come to rest.
    [[nodiscard]] bool isCatchingUp() const noexcept;
    /// While held, a background stage that delivers keeps a newer key that waits until it is let go or its keys rest.
    void holdWaitingKeys(bool holds);
    /// Stops the background stages and keeps their results.
    void cancel();
    /// Stops the background stages and forgets their results.
    void reset();

private:
    [[nodiscard]] SharedPath untransformedPath(const LayerAttributes& layer, const platform::Rect& drawableRect);
    [[nodiscard]] SharedPath styledPath(const RenderKey& key, const EngineKey& source);
    using SharedParts = std::shared_ptr<const StyledParts>;
    /// As `computeRenderedParts`; null before the first delivery.
    [[nodiscard]] SharedParts renderedParts(const LayerAttributes& layer, const platform::Rect& drawableRect);
    /// `placed` after `cutParts`.
    [[nodiscard]] SharedParts cutRenderedParts(const SharedParts& placed, const LayerAttributes& layer,
                                               platform::Point pageCenter);
    /// The parts of the drawing styled in full delivered last, and a new computation of them when `key` is new; null
    /// before the first delivery.
    [[nodiscard]] SharedParts styledParts(const RenderKey& key, const EngineKey& source);
    [[nodiscard]] SharedPath bakedPath(const SharedPath& path, const LayerBakedShape& shape);
    [[nodiscard]] SharedPath centeredDrawing(const SVGAsset& drawing, const platform::Rect& drawableRect);

    AsyncMemo<EngineKey, platform::Path> enginePathMemo_;
    AsyncMemo<RenderKey, platform::Path> renderStyleMemo_;
    AsyncMemo<RenderKey, StyledParts> partsMemo_;
    AsyncMemo<SplitPreviewKey, std::vector<platform::Path>> splitPreviewMemo_;

    /// The background stages, each once: whatever asks about all of them or stops them walks this list.
    [[nodiscard]] auto memos() noexcept {
        return std::tie(enginePathMemo_, renderStyleMemo_, partsMemo_, splitPreviewMemo_);
    }
    [[nodiscard]] auto memos() const noexcept {
        return std::tie(enginePathMemo_, renderStyleMemo_, partsMemo_, splitPreviewMemo_);
    }

    std::array<platform::Connection, 4> connections_;  ///< One for each of `memos()`.

    /// An imported drawing that is equal only to one with the same strokes.
    struct DrawingKey {
        SVGAsset drawing;
        platform::Rect rect;

        bool operator==(const DrawingKey& other) const {
            return rect == other.rect && drawing.hasSameContent(other.drawing);
        }
    };

    LastResult<DrawingKey, SharedPath> drawing_;
    LastResult<std::tuple<SharedPath, LayerBakedShape>, SharedPath> baked_;
    LastResult<std::tuple<SharedPath, platform::AffineTransform>, SharedPath> rendered_;
    LastResult<std::tuple<SharedPath, std::vector<LayerMask>, platform::Point, LayerPathRange>, SharedPath> visible_;
    LastResult<std::tuple<SharedParts, platform::AffineTransform>, SharedParts> placedParts_;
    LastResult<SharedParts, SharedPath> joinedParts_;
    LastResult<std::tuple<SharedParts, std::vector<LayerMask>, platform::Point, LayerPathRange>, SharedParts> cutParts_;
    LastResult<SharedParts, SharedPath> joinedCutParts_;
    LastResult<std::tuple<SharedParts, std::vector<LayerMask>, platform::Point, LayerPathRange, LayerRenderPart>,
               SharedPath>
        visiblePart_;
    LastResult<std::tuple<SharedParts, std::vector<LayerMask>, platform::Point, LayerRenderPart>,
               platform::ClosedRange<double>>
        partStretch_;
    LastResult<std::tuple<SharedPath, LayerPathRange, double>, platform::Rect> inkBounds_;
    LastResult<std::tuple<TextConfig, platform::Rect>, platform::Rect> textBox_;
};

}  // namespace penloom
