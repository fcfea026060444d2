#pragma once

#include "Penloom/canvas/model/DrawableStroke.h"
#include "Penloom/document/pipeline/AsyncMemo.h"
#include "platform/graphics/BitmapContext.h"
#include "platform/system/Timer.h"

namespace penloom {

/// Some strokes, seen through a window onto the page.
struct StrokeView {
    SharedStrokes strokes;
    double scale = 1;     ///< Pixels per page point.
    platform::Rect area;  ///< In pixels from the paper's top left corner.

    /// Whether a picture of this view holds all of `other`, pixel for pixel.
    [[nodiscard]] bool includes(const StrokeView& other) const noexcept;

    bool operator==(const StrokeView&) const = default;
};

/// The unclipped ink of a view on a transparent ground.
struct StrokePicture {
    StrokeView view;
    std::shared_ptr<const platform::BitmapContext> bitmap;  ///< Null when there is no picture.

    /// Whether the picture shows any of `strokes`, which are known by their paths.
    [[nodiscard]] bool holdsAnyOf(const std::vector<DrawableStroke>& strokes) const;
};

/// Keeps a picture of the strokes, so that a frame costs the same however many there are. Pictures are drawn in the
/// background; until one arrives the previous one stands in, moved and stretched. New strokes and a new scale are drawn
/// for the view first, and for a surround of the view a little later, so that panning needs no new picture. A picture
/// of newer strokes or of another scale is left to finish when the frames ask for others meanwhile, and the last that
/// they asked for follows it, so that a drag or a turning wheel shows a picture once per drawing. Once the scales
/// rest, a picture of an earlier scale makes way for the last one unless it is about to arrive, as `AsyncMemo` lets
/// a computation make way. Main thread only.
class StrokePictureCache {
public:
    /// Emitted when a picture has arrived or was dropped.
    platform::Signal<> changed;
    /// Emitted when `isWorking` alone has changed.
    platform::Signal<> workingChanged;

    /// Runs on a worker before each picture is drawn, where a test may hold it.
    using BeforeDrawing = std::function<void(const platform::CancellationToken&)>;

    explicit StrokePictureCache(BeforeDrawing beforeDrawing = {});

    /// Sees to it that a picture of `view` is at hand or on its way. To be called for every frame.
    void prepare(const StrokeView& view, platform::Size pageSize);
    /// While held, no picture of other strokes than those of `latest` is drawn, and one on its way is given up: a
    /// layer computes strokes that will replace them soon, and the picture would only slow it down. Only the first
    /// picture of a series of new strokes, as the first motions of a drag make, stays if it is about to arrive, or a
    /// drag shorter than a drawing would show nothing between the strokes before it and its last ones. Letting go
    /// draws nothing by itself: the next `prepare` asks for the strokes of its frame.
    void holdNewStrokes(bool holds);

    /// The picture that arrived last.
    [[nodiscard]] const StrokePicture& latest() const noexcept { return latest_; }
    /// An earlier picture of the same strokes that shows the whole page, to fill in around `latest`.
    [[nodiscard]] const StrokePicture& overview() const noexcept { return overview_; }
    [[nodiscard]] bool isWorking() const noexcept { return memo_.isWorking(); }
    /// Whether the picture on its way shows other strokes than `latest`.
    [[nodiscard]] bool isDrawingNewStrokes() const noexcept {
        return isWorking() && requested_.view.strokes != latest_.view.strokes;
    }
    /// Whether the picture on its way is of another scale than `latest`.
    [[nodiscard]] bool isDrawingNewScale() const noexcept {
        return isWorking() && requested_.view.scale != latest_.view.scale;
    }

private:
    /// What a picture is drawn of.
    struct PictureRequest {
        StrokeView view;
        bool hasSurround = false;  ///< `view` is that of a frame with the surround.
        bool operator==(const PictureRequest&) const = default;
    };

    /// Asks for a picture of `view` in place of whatever is in flight, or, when `waits`, once that has arrived.
    void request(const StrokeView& view, bool waits = false);
    void memoDidChange(MemoChange change);
    void addSurround();
    /// Keeps a picture that nothing shows any more for the next of its size.
    void recycle(std::shared_ptr<const platform::BitmapContext> bitmap);
    /// Gives up the picture of new strokes on its way, unless it is the first since the frames asked for others and
    /// about to arrive.
    void giveUpNewStrokes();

    BeforeDrawing beforeDrawing_;
    AsyncMemo<PictureRequest, std::shared_ptr<const platform::BitmapContext>> memo_;
    StrokeView wanted_;         ///< The view of the last frame.
    PictureRequest requested_;  ///< The last asked for, in flight or waiting: with the surround unless it is new.
    bool latestHasSurround_ = false;
    bool holdsNewStrokes_ = false;
    platform::Size pageSize_;
    StrokePicture latest_;
    StrokePicture overview_;
    bool isChanging_ = false;  ///< The frames ask for other strokes than `latest` shows.
    /// The strokes that `latest` showed when the frames began to ask for others: while it still shows them, nothing
    /// new has been shown since.
    SharedStrokes strokesBeforeChange_;
    /// The frames had asked for the strokes shown for a while when they began to ask for others: those start a
    /// series of strokes, as the first motions of a drag do.
    bool changesAfterStill_ = false;
    /// Since when the frames have asked for the strokes that `latest` shows.
    platform::Clock::TimePoint shownStrokesAskedSince_;

    /// Pictures no longer shown, latest first: the memory of a fresh one costs a page fault every few rows.
    std::vector<std::shared_ptr<platform::BitmapContext>> spares_;
    platform::Timer surroundTimer_;
    platform::Connection connection_;
};

}  // namespace penloom
