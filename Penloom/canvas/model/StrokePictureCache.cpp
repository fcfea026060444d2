#include "Penloom/canvas/model/StrokePictureCache.h"

#include "Penloom/geometry/StrokeRasterizer.h"
#include "platform/base/Conversion.h"

#include <algorithm>
#include <chrono>
#include <unordered_set>
#include <utility>

namespace penloom {
using namespace platform;
namespace {

/// How far a picture reaches beyond each edge of the view, as a share of its size, so that panning needs no new one.
constexpr double kSurround = 0.15;
/// How long new strokes must stay before their picture gains its surround: in a drag the next strokes come sooner,
/// and they need the workers.
constexpr auto kSurroundDelay = std::chrono::milliseconds(150);

Rect withSurround(const Rect& area) {
    const Rect grown = area.inset(-area.width * kSurround, -area.height * kSurround);
    return {std::floor(grown.x), std::floor(grown.y), std::ceil(grown.width) + 1, std::ceil(grown.height) + 1};
}

/// How soon the first picture of new strokes must be due to arrive for it to stay once they are held: within the
/// 16 ms that a frame may take beyond a drawing.
constexpr auto kFirstPictureArrival = std::chrono::milliseconds(16);

/// How long the frames must have asked for the strokes shown before they ask for others for those to start a series,
/// as a drag does: longer than the engine's run between two pictures of a drag.
constexpr auto kStillBeforeChange = std::chrono::milliseconds(100);

/// As many spare pictures as there are sizes of picture in a drag: of the view, and with its surround.
constexpr std::size_t kSpareCount = 2;

/// The size of a view's picture in pixels.
std::pair<int, int> pictureSize(const StrokeView& view) {
    return {saturatingCast<int>(view.area.width), saturatingCast<int>(view.area.height)};
}

/// Draws the view into `spare`, which has the view's size, or into a new bitmap where there is none.
std::shared_ptr<const BitmapContext> drawPicture(const StrokeView& view, const CancellationToken& cancellation,
                                                 std::shared_ptr<BitmapContext> spare) {
    const auto [width, height] = pictureSize(view);
    // The bands clear their own rows as they ink them.
    auto bitmap =
        spare ? std::move(spare) : std::make_shared<BitmapContext>(width, height, BitmapContext::UnclearedPixels{});
    rasterizeStrokes(*view.strokes, view.scale, view.area.origin(), *bitmap, cancellation);
    return bitmap;
}

}  // namespace

bool StrokeView::includes(const StrokeView& other) const noexcept {
    return strokes == other.strokes && scale == other.scale && area.contains(other.area);
}

bool StrokePicture::holdsAnyOf(const std::vector<DrawableStroke>& strokes) const {
    if (!bitmap || !view.strokes || strokes.empty())
        return false;
    std::unordered_set<const platform::Path*> paths;
    for (const DrawableStroke& stroke : strokes)
        paths.insert(stroke.path.get());
    return std::ranges::any_of(*view.strokes,
                               [&paths](const DrawableStroke& stroke) { return paths.contains(stroke.path.get()); });
}

StrokePictureCache::StrokePictureCache(BeforeDrawing beforeDrawing)
    : beforeDrawing_(std::move(beforeDrawing)),
      connection_(memo_.changed.connect([this](MemoChange change) { memoDidChange(change); })) {}

void StrokePictureCache::prepare(const StrokeView& view, Size pageSize) {
    pageSize_ = pageSize;
    wanted_ = view;
    if (view.strokes == latest_.view.strokes) {
        if (std::exchange(isChanging_, false))
            shownStrokesAskedSince_ = Clock::now();
    } else if (!std::exchange(isChanging_, true)) {
        strokesBeforeChange_ = latest_.view.strokes;
        changesAfterStill_ = Clock::now() - shownStrokesAskedSince_ >= kStillBeforeChange;
    }
    if (latest_.view.includes(view)) {
        // The surround on its way is kept.
        if (!requested_.view.includes(view))
            memo_.cancel();
        return;
    }
    const bool drawsNewerStrokes = isDrawingNewStrokes();
    if (holdsNewStrokes_ && view.strokes != latest_.view.strokes) {
        giveUpNewStrokes();
        return;
    }
    // A picture of newer strokes is left to finish, or a stream of edits would never show at all, and so is one at
    // another scale, or a turning wheel would show no sharp picture until it stops; the scale asked for last waits
    // for it, and replaces it once the wheel rests.
    const bool drawsNewScale = requested_.view.strokes == view.strokes && requested_.view.scale != latest_.view.scale;
    if (isWorking() && (requested_.view.includes(view) || (drawsNewerStrokes && latest_.view.strokes != view.strokes)))
        return;
    request(view, isWorking() && drawsNewScale && view.scale != latest_.view.scale);
}

void StrokePictureCache::holdNewStrokes(bool holds) {
    holdsNewStrokes_ = holds;
    if (holds)
        giveUpNewStrokes();
}

void StrokePictureCache::giveUpNewStrokes() {
    if (!isDrawingNewStrokes())
        return;
    const bool isFirstSinceChange = isChanging_ && changesAfterStill_ && latest_.view.strokes == strokesBeforeChange_;
    if (!(isFirstSinceChange && memo_.deliversWithin(kFirstPictureArrival)))
        memo_.cancel();
}

void StrokePictureCache::request(const StrokeView& view, bool waits) {
    // New strokes and a new scale are drawn for the view alone, which shows them soonest; the surround follows once
    // they are shown.
    const bool hasSurround = view.strokes == latest_.view.strokes && view.scale == latest_.view.scale;
    requested_ = {{view.strokes, view.scale, hasSurround ? withSurround(view.area) : view.area}, hasSurround};
    const auto fits = [size = pictureSize(requested_.view)](const std::shared_ptr<BitmapContext>& spare) {
        return std::pair(spare->width(), spare->height()) == size;
    };
    // A picture that waits may be replaced before it starts, and its spare with it.
    std::shared_ptr<BitmapContext> spare;
    if (const auto found = std::ranges::find_if(spares_, fits); !waits && found != spares_.end()) {
        spare = std::move(*found);
        spares_.erase(found);
    }
    auto draw = [spare = std::move(spare), before = beforeDrawing_](const PictureRequest& wanted,
                                                                    const CancellationToken& cancellation) mutable {
        if (before)
            before(cancellation);
        return drawPicture(wanted.view, cancellation, std::move(spare));
    };
    // Otherwise `prepare` has decided that what is in flight may go: a picture of other strokes or of a view left
    // behind.
    if (waits)
        memo_.request(requested_, std::move(draw));
    else
        memo_.restart(requested_, std::move(draw));
}

void StrokePictureCache::addSurround() {
    if (wanted_.strokes && wanted_.strokes == latest_.view.strokes && !latestHasSurround_ && !isWorking())
        request(wanted_);
}

void StrokePictureCache::recycle(std::shared_ptr<const BitmapContext> bitmap) {
    // Only the last holder may draw into it again; it was made to be drawn into.
    if (!bitmap || bitmap.use_count() != 1)
        return;
    spares_.insert(spares_.begin(), std::const_pointer_cast<BitmapContext>(std::move(bitmap)));
    if (spares_.size() > kSpareCount)
        spares_.pop_back();
}

void StrokePictureCache::memoDidChange(MemoChange change) {
    if (change == MemoChange::output) {
        const StrokeView& old = latest_.view;
        if (old.area.contains(Rect{0, 0, pageSize_.width * old.scale, pageSize_.height * old.scale}))
            recycle(std::exchange(overview_, latest_).bitmap);
        const PictureRequest& delivered = *memo_.deliveredKey();
        recycle(std::exchange(latest_, {delivered.view, *memo_.output()}).bitmap);
        latestHasSurround_ = delivered.hasSurround;
        if (overview_.view.strokes != latest_.view.strokes)
            recycle(std::exchange(overview_, {}).bitmap);
        // What was asked for while this picture was drawn is started at once, rather than at the next frame.
        if (wanted_.strokes && !latest_.view.includes(wanted_))
            prepare(wanted_, pageSize_);
        else if (!latestHasSurround_)
            surroundTimer_.start(kSurroundDelay, [this] { addSurround(); });
        changed.emit();
    } else if (change == MemoChange::working) {
        workingChanged.emit();
    }
}

}  // namespace penloom
