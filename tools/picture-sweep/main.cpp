// Draws the canvas's pictures of the first preset of every pattern kind, of the heavy contour field and of the flow
// field halfway through a drag of its Density, in a 1180 × 900 view with an A4 page fitted to it and zoomed in twice
// and four times about its centre, eight pixels a register and one at a time:
//
//     penloom-picture-sweep --write DIR      keeps each picture in DIR, as the bytes of its pixels
//     penloom-picture-sweep --against DIR    compares each picture with the one kept in DIR
//
// Both report where the two ways of working out the pixels disagree. `--against` prints, for each picture that
// differs from the kept one, how many pixels differ and by how many levels at most in a channel, and the totals.

#include "Penloom/document/layer/Layer.h"
#include "Penloom/geometry/StrokeRasterizer.h"
#include "Penloom/patterns/fields/FlowFieldConfig.h"
#include "Penloom/patterns/registry/PatternConfigCodingRegistry.h"
#include "Penloom/patterns/simulation/ContourFieldConfig.h"
#include "platform/base/EnumNames.h"
#include "platform/system/MainQueue.h"
#include "platform/system/TaskPool.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using namespace penloom;
using namespace platform;

constexpr Size kSweepPage{595.28, 841.89};
constexpr Rect kSweepDrawable{28, 28, 539, 785};
constexpr int kViewWidth = 1180;
constexpr int kViewHeight = 900;
constexpr double kFitBorder = 40;

class SweptLayer : public Layer {
public:
    explicit SweptLayer(LayerBody body) : Layer(LayerAttributes{}) { setBody(std::move(body)); }
};

std::vector<DrawableStroke> strokesOf(LayerBody body) {
    const SweptLayer layer(std::move(body));
    SharedPath path = layer.renderedPath(kSweepDrawable);
    while (path->isEmpty()) {
        TaskPool::shared().waitUntilIdle();
        MainQueue::drain();
        path = layer.renderedPath(kSweepDrawable);
    }
    return {{path, {.width = layer.stroke().widthPt(), .cap = LineCap::butt}}};
}

struct SweptDrawing {
    std::string name;
    LayerBody body;
};

std::vector<SweptDrawing> drawings() {
    std::vector<SweptDrawing> all;
    auto contours = PatternConfigCodingRegistry::presets(PatternKind::contourField).front()->clone();
    auto& heavy = dynamic_cast<ContourFieldConfig&>(*contours);
    heavy.perlinOctaves = 6;
    heavy.levelCount = 60;
    heavy.perlinFrequency = 5.85;
    all.push_back({"heavyContourField", {PatternKind::contourField, std::move(contours)}});
    FlowFieldConfig flow;
    flow.type = FlowFieldType::curl;
    flow.density = 650;
    flow.length = 120;
    flow.turbulence = 2.5;
    flow.seed = 7;
    flow.syncFormulaFromDesign();
    all.push_back({"flowFieldMidDensityDrag", {PatternKind::flowField, flow.clone()}});
    for (int kind = 0; kind <= static_cast<int>(PatternKind::cityscape); ++kind) {
        const auto patternKind = static_cast<PatternKind>(kind);
        all.push_back({std::string(caseName(patternKind)),
                       {patternKind, PatternConfigCodingRegistry::presets(patternKind).front()->clone()}});
    }
    return all;
}

std::vector<std::uint32_t> picture(const std::vector<DrawableStroke>& strokes, int zoom, bool wide) {
    const double scale = std::min((kViewWidth - 2 * kFitBorder) / kSweepPage.width,
                                  (kViewHeight - 2 * kFitBorder) / kSweepPage.height) *
                         zoom;
    const Point origin{kSweepPage.width / 2 * scale - kViewWidth / 2.0,
                       kSweepPage.height / 2 * scale - kViewHeight / 2.0};
    BitmapContext bitmap(kViewWidth, kViewHeight, BitmapContext::UnclearedPixels{});
    rasterizeStrokes(strokes, scale, origin, bitmap, CancellationToken::never(), {.usesWideRegisters = wide});
    const std::uint32_t* pixels = bitmap.rowPixels(0);
    return {pixels, pixels + std::ptrdiff_t{kViewWidth} * kViewHeight};
}

int channelDifference(std::uint32_t a, std::uint32_t b) {
    int most = 0;
    for (int shift = 0; shift < 32; shift += 8)
        most = std::max(most, std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)));
    return most;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3 || (std::strcmp(argv[1], "--write") != 0 && std::strcmp(argv[1], "--against") != 0)) {
        std::fprintf(stderr, "usage: penloom-picture-sweep --write DIR | --against DIR\n");
        return 2;
    }
    const bool writes = std::strcmp(argv[1], "--write") == 0;
    const std::string folder = argv[2];
    long long pictures = 0;
    long long changedPictures = 0;
    long long changedPixels = 0;
    long long allPixels = 0;
    int mostLevels = 0;
    bool disagree = false;
    for (SweptDrawing& drawing : drawings()) {
        const std::vector<DrawableStroke> strokes = strokesOf(std::move(drawing.body));
        for (const int zoom : {1, 2, 4}) {
            const std::string name = drawing.name + "-" + std::to_string(zoom);
            const std::vector<std::uint32_t> wide = picture(strokes, zoom, true);
            if (wide != picture(strokes, zoom, false)) {
                std::printf("%s: eight at a time and one at a time differ\n", name.c_str());
                disagree = true;
            }
            const std::string file = folder + "/" + name + ".argb";
            ++pictures;
            allPixels += static_cast<long long>(wide.size());
            if (writes) {
                std::ofstream(file, std::ios::binary)
                    .write(reinterpret_cast<const char*>(wide.data()),
                           static_cast<std::streamsize>(wide.size() * sizeof(std::uint32_t)));
                continue;
            }
            std::ifstream in(file, std::ios::binary);
            std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            if (bytes.size() != wide.size() * sizeof(std::uint32_t)) {
                std::printf("%s: not kept\n", name.c_str());
                disagree = true;
                continue;
            }
            std::vector<std::uint32_t> kept(wide.size());
            std::memcpy(kept.data(), bytes.data(), bytes.size());
            long long changed = 0;
            int levels = 0;
            for (std::size_t at = 0; at < wide.size(); ++at)
                if (wide[at] != kept[at]) {
                    ++changed;
                    levels = std::max(levels, channelDifference(wide[at], kept[at]));
                }
            if (changed > 0) {
                std::printf("%s: %lld pixels differ, by at most %d levels\n", name.c_str(), changed, levels);
                ++changedPictures;
            }
            changedPixels += changed;
            mostLevels = std::max(mostLevels, levels);
        }
    }
    if (!writes)
        std::printf("%lld of %lld pictures differ: %lld of %lld pixels, by at most %d levels\n", changedPictures,
                    pictures, changedPixels, allPixels, mostLevels);
    return disagree ? 1 : 0;
}
