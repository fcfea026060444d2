#include "Penloom/canvas/model/StrokePictureCache.h"

#include "Penloom/geometry/StrokeRasterizer.h"
#include "platform/base/Conversion.h"

#include <algorithm>
#include <chrono>
#include <unordered_set>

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

std::shared_ptr<const BitmapContext> drawPicture(const StrokeView& view, const CancellationToken& cancellation) {
    // The bands clear their own rows as they ink them.
    auto bitmap = std::make_shared<BitmapContext>(
        saturatingCast<int>(view.area.width), saturatingCast<int>(view.area.height), BitmapContext::UnclearedPixels{});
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

StrokePictureCache::StrokePictureCache()
    : connection_(memo_.changed.connect([this](MemoChange change) { memoDidChange(change); })) {}

void StrokePictureCache::prepare(const StrokeView& view, Size pageSize) {
    pageSize_ = pageSize;
    wanted_ = view;
    if (latest_.view.includes(view)) {
        // The surround on its way is kept.
        if (!requested_.includes(view))
            memo_.cancel();
        return;
    }
    // A picture of newer strokes is left to finish, or a stream of edits would never show at all.
    const bool drawsNewerStrokes = requested_.strokes != latest_.view.strokes;
    if (isWorking() && (requested_.includes(view) || (drawsNewerStrokes && latest_.view.strokes != view.strokes)))
        return;
    request(view);
}

void StrokePictureCache::request(const StrokeView& view) {
    // New strokes are drawn for the view alone, which shows them soonest; the surround follows once they are shown.
    requestedHasSurround_ = view.strokes == latest_.view.strokes;
    requested_ = {view.strokes, view.scale, requestedHasSurround_ ? withSurround(view.area) : view.area};
    memo_.request(requested_, drawPicture);
}

void StrokePictureCache::addSurround() {
    if (wanted_.strokes && wanted_.strokes == latest_.view.strokes && !latestHasSurround_ && !isWorking())
        request(wanted_);
}

void StrokePictureCache::memoDidChange(MemoChange change) {
    if (change == MemoChange::output) {
        const StrokeView& old = latest_.view;
        if (old.area.contains(Rect{0, 0, pageSize_.width * old.scale, pageSize_.height * old.scale}))
            overview_ = latest_;
        latest_ = {requested_, *memo_.output()};
        latestHasSurround_ = requestedHasSurround_;
        if (overview_.view.strokes != latest_.view.strokes)
            overview_ = {};
        // What was asked for while this picture was drawn is started at once, rather than at the next frame.
        if (wanted_.strokes && !latest_.view.includes(wanted_))
            request(wanted_);
        else if (!latestHasSurround_)
            surroundTimer_.start(kSurroundDelay, [this] { addSurround(); });
        changed.emit();
    } else {
        workingChanged.emit();
    }
}

}  // namespace penloom
