// Draws every preset of every available kind with each fill on the default page and counts what a plotter should
// never be given:
//
//     penloom-fill-sweep strokes [kind...]         fill strokes of no length, shorter than 0.01 mm, and shorter
//                                                  than the pen's dot (`kMinStrokeLength`)
//     penloom-fill-sweep offers [kind...]          Move Fill offered on the layer or a share of any split at the
//                                                  values the split section opens with where the fill alone would
//                                                  put no ink on paper, and not offered where it would; the slowest
//     penloom-fill-sweep splits [kind...]          layers that draw nothing after a split at the values the section
//                                                  opens with, of every preset without a fill
//     penloom-fill-sweep filled-splits [kind...]   the same with each fill too
//     penloom-fill-sweep documents PACKAGE...      what each split at the opening values makes of a document's first
//                                                  layer
//     penloom-fill-sweep paper [kind...]           at layer scales 0.05, 1 and 20, the strokes of each fill of lines
//                                                  shorter than 0.1 mm on paper, and those left out that would be
//                                                  longer there: the fill drawn keeping every stroke, measured on
//                                                  paper at the scale that places the layer's outline
//     penloom-fill-sweep outlines [kind...]        outline strokes of no length and shorter than 0.1 mm on paper,
//                                                  unfilled and with each fill
//
// Prints each case with a fault, then the totals. The work is spread over the shared task pool.

#include "Penloom/document/model/NewLayers.h"
#include "Penloom/document/package/DocumentPackageReader.h"
#include "Penloom/document/pipeline/EngineStage.h"
#include "Penloom/document/pipeline/LayerGeometry.h"
#include "Penloom/geometry/Units.h"
#include "Penloom/inspector/model/LayerSplitSectionModel.h"
#include "Penloom/patterns/registry/PatternConfigCodingRegistry.h"
#include "Penloom/styles/Marks.h"
#include "Penloom/styles/StrokeInk.h"
#include "platform/base/EnumNames.h"
#include "platform/system/MainQueue.h"
#include "platform/system/TaskPool.h"
#include "platform/system/UndoManager.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace penloom;
using platform::Path;
using platform::PathVerb;
using platform::Point;

constexpr double kSliverMM = 0.01;
/// The finest pen's dot: a shorter stroke puts nothing on paper but the dot.
constexpr double kPenDotMM = 0.1;
/// How far from the dot a length counts as on it, for the rounding of lengths measured along different paths.
constexpr double kOnTheDot = 1e-9;
constexpr double kSweptScales[] = {0.05, 1, 20};
/// Shorter is no length but for rounding.
constexpr double kNoLengthMM = 1e-9;

const FillStyle kSweptFills[] = {FillStyle::concentric(),  FillStyle::spiral(),     FillStyle::parallelLines(),
                                 FillStyle::wobbleLines(), FillStyle::crosshatch(), FillStyle::stipple()};

/// The length of each subpath, curves measured along their control points, in millimetres.
std::vector<double> strokeLengths(const Path& path) {
    std::vector<double> lengths;
    Point current;
    Point start;
    for (const platform::PathElement element : path) {
        switch (element.verb) {
        case PathVerb::move:
            lengths.push_back(0);
            start = current = element.end();
            break;
        case PathVerb::close:
            lengths.back() += millimetersFromPoints(distance(current, start));
            current = start;
            break;
        default:
            for (const Point p : element.points) {
                lengths.back() += millimetersFromPoints(distance(current, p));
                current = p;
            }
        }
    }
    return lengths;
}

double inkMM(const Path& path) {
    double total = 0;
    for (const double length : strokeLengths(path))
        total += length;
    return total;
}

std::vector<PatternKind> sweptKinds(int argc, char** argv) {
    std::vector<PatternKind> kinds;
    for (const PatternKind kind : PatternConfigCodingRegistry::availableKinds()) {
        bool wanted = argc <= 2;
        for (int i = 2; i < argc; ++i)
            wanted = wanted || platform::caseName(kind) == argv[i];
        if (wanted)
            kinds.push_back(kind);
    }
    return kinds;
}

/// A new layer of the preset on the default page, placed as the program places it.
LayerAttributes presetLayer(PatternKind kind, std::size_t preset, const RenderStyle& style) {
    const DocumentProperties page;
    LayerAttributes layer{.name = "Src",
                          .presetIndex = static_cast<std::int64_t>(preset),
                          .body = LayerBody::preset(kind, static_cast<std::int64_t>(preset))};
    layer.renderStyle = style;
    layer.transform.offset = initialOffset(page, layer);
    return layer;
}

Path drawn(const LayerAttributes& layer) {
    const DocumentProperties page;
    return cutToVisible(computeRenderedPath(layer, page.drawableRect()), layer, page.pageRect().center());
}

std::string caseName(PatternKind kind, std::size_t preset, const FillStyle& fill) {
    return std::string(platform::caseName(kind)) + " preset " + std::to_string(preset) + " " +
           std::string(platform::caseName(fill.kind()));
}

void settle() {
    do
        platform::TaskPool::shared().waitUntilIdle();
    while (platform::MainQueue::drain() > 0);
}

/// A document holding `layer` alone, with an editor.
struct SweepDocument {
    explicit SweepDocument(const LayerAttributes& layer) {
        PenloomDocumentModel model;
        model.layers = {std::make_shared<Layer>(layer)};
        document = PenloomDocument::create(std::move(model));
        source = document->model().layers[0];
        editor = std::make_unique<DocumentEditor>(document, &undoManager);
        for (const platform::Rect rect = document->model().page.drawableRect();
             (void)source->subpathCount(rect), source->isWorking(); settle()) {
        }
    }
    [[nodiscard]] std::vector<LayerAttributes> layers() const {
        std::vector<LayerAttributes> all;
        for (const LayerPtr& each : document->model().layers)
            all.push_back(each->attributes());
        return all;
    }

    platform::UndoManager undoManager;
    std::shared_ptr<PenloomDocument> document;
    LayerPtr source;
    std::unique_ptr<DocumentEditor> editor;
};

/// How much the layer scales the frame of its engine path on the way to paper: its outline, placed on paper as the
/// drawing with its fill is, against the engine path, bound by bound. None where the engine path has no extent.
std::optional<double> engineToPaper(const LayerAttributes& layer, const Path& engine) {
    LayerAttributes outline = layer;
    outline.renderPart = LayerRenderPart::outline;
    const platform::Rect placed = drawn(outline).boundingBox();
    const platform::Rect own = engine.boundingBox();
    if (own.isNull() || placed.isNull() || !(own.width > 0 || own.height > 0))
        return std::nullopt;
    return own.width >= own.height ? placed.width / own.width : placed.height / own.height;
}

/// The strategies that the split section offers for `layer` once it has measured it.
std::vector<SplitStrategy> offered(const LayerAttributes& layer) {
    SweepDocument sweep(layer);
    LayerSplitSectionModel section(*sweep.editor, sweep.source, [] { return std::uint64_t{7}; });
    section.preview().appeared();
    settle();
    return section.strategies();
}

/// The layers that the first button of `strategy` makes of `layer` at the values the section opens with; none when
/// it does not split.
std::vector<LayerAttributes> splitAtOpening(const LayerAttributes& layer, SplitStrategy strategy) {
    SweepDocument sweep(layer);
    LayerSplitSectionModel section(*sweep.editor, sweep.source, [] { return std::uint64_t{7}; });
    section.preview().appeared();
    settle();
    section.preview().setStrategy(strategy);
    const std::vector<SplitButton> buttons = section.buttons();
    if (buttons.empty() || !buttons.front().isEnabled || !section.perform(buttons.front().action))
        return {};
    settle();
    return sweep.layers();
}

struct Job {
    std::string name;
    LayerAttributes layer;
};

void runStrokes(const std::vector<PatternKind>& kinds) {
    std::vector<Job> jobs;
    for (const PatternKind kind : kinds)
        for (std::size_t preset = 0; preset < PatternConfigCodingRegistry::presets(kind).size(); ++preset)
            for (const FillStyle& fill : kSweptFills) {
                LayerAttributes layer = presetLayer(kind, preset, {.fill = fill});
                layer.renderPart = LayerRenderPart::decoration;
                jobs.push_back({caseName(kind, preset, fill), layer});
            }
    std::mutex lock;
    std::size_t faulty = 0;
    std::size_t zeros = 0;
    std::size_t slivers = 0;
    std::size_t dots = 0;
    std::size_t withDots = 0;
    // Strokes shorter than 1 mm by decade of their length, from below 1e-12 mm.
    std::array<std::size_t, 14> decades{};
    platform::TaskPool::shared().forEachIndex(platform::TaskPriority::userInitiated, jobs.size(), [&](std::size_t i) {
        std::size_t zero = 0;
        std::size_t sliver = 0;
        std::size_t dot = 0;
        for (const double length : strokeLengths(drawn(jobs[i].layer))) {
            zero += length == 0;
            sliver += length > 0 && length < kSliverMM;
            dot += length < millimetersFromPoints(kMinStrokeLength);
            if (length < 1 && jobs[i].layer.renderStyle.fill.kind() != FillKind::stipple) {
                const std::scoped_lock locked(lock);
                ++decades[static_cast<std::size_t>(std::clamp(std::floor(std::log10(length)) + 13, 0.0, 12.0))];
            }
        }
        const std::scoped_lock locked(lock);
        if (zero + sliver > 0) {
            ++faulty;
            std::printf("%s: %zu of no length, %zu shorter than %g mm\n", jobs[i].name.c_str(), zero, sliver,
                        kSliverMM);
        }
        zeros += zero;
        slivers += sliver;
        dots += dot;
        withDots += dot > 0;
    });
    std::printf("cases %zu, with strokes of no length or shorter than %g mm %zu (%zu of no length, %zu shorter); "
                "with strokes shorter than the pen's dot %zu (%zu strokes)\n",
                jobs.size(), kSliverMM, faulty, zeros, slivers, withDots, dots);
    std::printf("line and ring fill strokes shorter than 1 mm, by decade:");
    for (std::size_t d = 0; d < 13; ++d)
        std::printf(" %s1e%d: %zu", d == 0 ? "<" : "", static_cast<int>(d) - 12, decades[d]);
    std::printf("\n");
}

void runOffers(const std::vector<PatternKind>& kinds) {
    // The source and every layer of every split at the opening values, each with the fill.
    std::vector<Job> jobs;
    for (const PatternKind kind : kinds)
        for (std::size_t preset = 0; preset < PatternConfigCodingRegistry::presets(kind).size(); ++preset)
            for (const FillStyle& fill : kSweptFills) {
                const LayerAttributes layer = presetLayer(kind, preset, {.fill = fill});
                const std::string name = caseName(kind, preset, fill);
                jobs.push_back({name + " source", layer});
                for (const SplitStrategy strategy : offered(layer)) {
                    if (strategy == SplitStrategy::none || strategy == SplitStrategy::moveFill)
                        continue;
                    int share = 0;
                    for (const LayerAttributes& each : splitAtOpening(layer, strategy))
                        jobs.push_back({name + " " + std::string(platform::caseName(strategy)) + " share " +
                                            std::to_string(share++),
                                        each});
                }
            }
    std::mutex lock;
    std::size_t offers = 0;
    std::size_t blank = 0;
    std::size_t missed = 0;
    std::vector<std::pair<double, std::size_t>> timings;
    const DocumentProperties page;
    platform::TaskPool::shared().forEachIndex(platform::TaskPriority::userInitiated, jobs.size(), [&](std::size_t i) {
        const LayerAttributes& layer = jobs[i].layer;
        const Path engine =
            computeEnginePath(EngineKey::of(layer, page.drawableRect()), platform::CancellationToken::never());
        const auto started = std::chrono::steady_clock::now();
        const bool offer =
            split_availability::fillDrawsInk(layer, engine, page.drawableRect(), page.pageRect().center());
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        {
            const std::scoped_lock locked(lock);
            timings.emplace_back(seconds, i);
        }
        LayerAttributes fill = layer;
        fill.renderPart = LayerRenderPart::decoration;
        const Path fillLayer = drawn(fill);
        const double ink = inkMM(fillLayer);
        const bool inks = drawsInk(fillLayer);
        const std::scoped_lock locked(lock);
        if (!offer) {
            if (inks) {
                ++missed;
                std::printf("%s: Move Fill not offered, its layer would draw %g mm\n", jobs[i].name.c_str(), ink);
            }
            return;
        }
        ++offers;
        if (!inks) {
            ++blank;
            std::printf("%s: Move Fill offered, its layer draws %g mm\n", jobs[i].name.c_str(), ink);
        }
    });
    std::printf("layers %zu, Move Fill offered %zu, of which blank %zu; not offered where the fill draws ink %zu\n",
                jobs.size(), offers, blank, missed);
    // Measured side by side with the others, so only a guide to which are slowest: of the sources, of the shares of
    // a path range, and of the other shares.
    std::ranges::sort(timings, std::ranges::greater());
    for (const std::string_view kind : {"source", "range share", "share"}) {
        std::size_t shown = 0;
        for (const auto& [seconds, index] : timings) {
            const std::string& name = jobs[index].name;
            const bool isSource = name.ends_with("source");
            const bool isRange =
                name.find(" byPosition ") != std::string::npos || name.find(" bySection ") != std::string::npos;
            const bool matches = kind == "source" ? isSource : kind == "range share" ? isRange : !isSource && !isRange;
            if (matches && shown++ < 4)
                std::printf("slow offer (%s): %s %.3f s\n", std::string(kind).c_str(), name.c_str(), seconds);
        }
    }
}

/// Presets whose pattern is fitted again once styled, and the transform of a layer, scale the fill's strokes on their
/// way to paper: each is drawn where it puts ink on paper, whatever the scale.
void runPaper(const std::vector<PatternKind>& kinds) {
    struct PaperJob {
        std::string name;
        PatternKind kind;
        std::size_t preset;
        FillStyle fill;
    };
    std::vector<PaperJob> jobs;
    for (const PatternKind kind : kinds)
        for (std::size_t preset = 0; preset < PatternConfigCodingRegistry::presets(kind).size(); ++preset)
            for (const FillStyle& fill : kSweptFills)
                if (fill.drawsLines())
                    jobs.push_back({caseName(kind, preset, fill), kind, preset, fill});
    constexpr std::size_t kScales = std::size(kSweptScales);
    std::mutex lock;
    std::array<std::size_t, kScales> dots{};
    std::array<std::size_t, kScales> lost{};
    std::array<std::size_t, kScales> extra{};
    std::array<std::size_t, kScales> withFault{};
    std::array<std::size_t, kScales> strokes{};
    std::size_t unmeasured = 0;
    const DocumentProperties page;
    platform::TaskPool::shared().forEachIndex(platform::TaskPriority::userInitiated, jobs.size(), [&](std::size_t i) {
        const PaperJob& job = jobs[i];
        LayerAttributes layer = presetLayer(job.kind, job.preset, {.fill = job.fill});
        const Path engine = computeEnginePath(EngineKey::of(layer, page.drawableRect()),
                                              platform::CancellationToken::never());
        // Every stroke the fill draws in the frame where it fills, none left out.
        const std::vector<double> reference =
            strokeLengths(job.fill.fillPath(engine, false, platform::CancellationToken::never(), nullptr,
                                            kScaleKeepingEveryStroke));
        for (std::size_t s = 0; s < kScales; ++s) {
            layer.transform.scale = kSweptScales[s];
            LayerAttributes fill = layer;
            fill.renderPart = LayerRenderPart::decoration;
            const std::vector<double> lengths = strokeLengths(drawn(fill));
            const std::optional<double> toPaper = engineToPaper(layer, engine);
            const auto under = static_cast<std::size_t>(std::ranges::count_if(
                lengths, [](double length) { return length < kPenDotMM * (1 - kOnTheDot); }));
            // The reference's strokes longer than the dot, and those too that are as long as it but for rounding.
            const auto atLeast = [&](double bound) {
                return static_cast<std::size_t>(std::ranges::count_if(
                    reference, [&](double length) { return toPaper && length * *toPaper >= bound; }));
            };
            const std::size_t wanted = atLeast(kPenDotMM * (1 + kOnTheDot));
            const std::size_t allowed = atLeast(kPenDotMM * (1 - kOnTheDot));
            const std::size_t kept = lengths.size() - under;
            const std::size_t missing = toPaper && wanted > kept ? wanted - kept : 0;
            const std::size_t beside = toPaper && kept > allowed ? kept - allowed : 0;
            const std::scoped_lock locked(lock);
            unmeasured += !toPaper && !lengths.empty();
            strokes[s] += lengths.size();
            dots[s] += under;
            lost[s] += missing;
            extra[s] += beside;
            if (under + missing + beside > 0) {
                ++withFault[s];
                std::printf("%s at scale %g: %zu of %zu strokes shorter than %g mm on paper, %zu left out that "
                            "would be longer, %zu kept beyond the reference\n",
                            job.name.c_str(), kSweptScales[s], under, lengths.size(), kPenDotMM, missing, beside);
            }
        }
    });
    for (std::size_t s = 0; s < kScales; ++s)
        std::printf("scale %g: cases %zu, strokes %zu, shorter than %g mm on paper %zu (in %zu cases), left out that "
                    "would be longer %zu, kept beyond the reference %zu\n",
                    kSweptScales[s], jobs.size(), strokes[s], kPenDotMM, dots[s], withFault[s], lost[s], extra[s]);
    std::printf("cases with a fill but no extent to measure the scale by: %zu\n", unmeasured);
}

/// The strokes of each preset's outline that put only the pen's dot on paper, unfilled and beside each fill.
void runOutlines(const std::vector<PatternKind>& kinds) {
    std::vector<FillStyle> fills{FillStyle::none()};
    fills.insert(fills.end(), std::begin(kSweptFills), std::end(kSweptFills));
    std::vector<Job> jobs;
    for (const PatternKind kind : kinds)
        for (std::size_t preset = 0; preset < PatternConfigCodingRegistry::presets(kind).size(); ++preset)
            for (const FillStyle& fill : fills) {
                LayerAttributes layer = presetLayer(kind, preset, {.fill = fill});
                layer.renderPart = fill.kind() == FillKind::none ? LayerRenderPart::full : LayerRenderPart::outline;
                jobs.push_back({caseName(kind, preset, fill), layer});
            }
    std::mutex lock;
    std::size_t zeros = 0;
    std::size_t dots = 0;
    std::size_t faulty = 0;
    platform::TaskPool::shared().forEachIndex(platform::TaskPriority::userInitiated, jobs.size(), [&](std::size_t i) {
        std::size_t zero = 0;
        std::size_t dot = 0;
        double shortest = std::numeric_limits<double>::infinity();
        for (const double length : strokeLengths(drawn(jobs[i].layer))) {
            zero += length < kNoLengthMM;
            dot += length < kPenDotMM;
            shortest = std::min(shortest, length);
        }
        const std::scoped_lock locked(lock);
        if (dot == 0)
            return;
        ++faulty;
        zeros += zero;
        dots += dot;
        std::printf("%s: %zu outline strokes shorter than %g mm, %zu of no length, the shortest %g mm\n",
                    jobs[i].name.c_str(), dot, kPenDotMM, zero, shortest);
    });
    std::printf("cases %zu, with outline strokes shorter than %g mm %zu (%zu strokes, %zu of no length: under %g mm)\n",
                jobs.size(), kPenDotMM, faulty, dots, zeros, kNoLengthMM);
}

void runSplits(const std::vector<PatternKind>& kinds, bool withFills) {
    std::vector<FillStyle> splitFills{FillStyle::none()};
    if (withFills)
        splitFills.insert(splitFills.end(), std::begin(kSweptFills), std::end(kSweptFills));
    std::vector<Job> jobs;
    std::size_t splits = 0;
    for (const PatternKind kind : kinds)
        for (std::size_t preset = 0; preset < PatternConfigCodingRegistry::presets(kind).size(); ++preset)
            for (const FillStyle& fill : splitFills) {
                const LayerAttributes layer = presetLayer(kind, preset, {.fill = fill});
                const std::string name = caseName(kind, preset, fill);
                for (const SplitStrategy strategy : offered(layer)) {
                    if (strategy == SplitStrategy::none)
                        continue;
                    ++splits;
                    const std::vector<LayerAttributes> made = splitAtOpening(layer, strategy);
                    if (made.empty())
                        std::printf("%s %s does not split at the opening values\n", name.c_str(),
                                    std::string(platform::caseName(strategy)).c_str());
                    for (const LayerAttributes& each : made)
                        jobs.push_back(
                            {name + " " + std::string(platform::caseName(strategy)) + " \"" + each.name + "\"", each});
                }
            }
    std::mutex lock;
    std::size_t empty = 0;
    platform::TaskPool::shared().forEachIndex(platform::TaskPriority::userInitiated, jobs.size(), [&](std::size_t i) {
        const Path path = drawn(jobs[i].layer);
        if (drawsInk(path))
            return;
        const double ink = inkMM(path);
        const std::scoped_lock locked(lock);
        ++empty;
        std::printf("%s draws %g mm\n", jobs[i].name.c_str(), ink);
    });
    std::printf("splits %zu, layers %zu, drawing nothing %zu\n", splits, jobs.size(), empty);
}

/// The splits at the opening values of the first layer of each document.
void runDocuments(int argc, char** argv) {
    for (int i = 2; i < argc; ++i) {
        const std::string text = penloom::DocumentPackageReader(std::filesystem::path(argv[i])).documentJSON();
        const platform::JsonValue root = platform::JsonValue::parse(text);
        const PenloomDocumentModel model = PenloomDocumentModel::fromJson(platform::JsonReader(root));
        const LayerAttributes layer = model.layers.front()->attributes();
        for (const SplitStrategy strategy : offered(layer)) {
            if (strategy == SplitStrategy::none)
                continue;
            for (const LayerAttributes& each : splitAtOpening(layer, strategy)) {
                const Path path = drawn(each);
                std::printf("%s %s \"%s\": %g mm in %zu strokes\n", argv[i],
                            std::string(platform::caseName(strategy)).c_str(), each.name.c_str(), inkMM(path),
                            path.subpathCount());
            }
        }
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string phase = argc >= 2 ? argv[1] : "";
    const std::vector<PatternKind> kinds = sweptKinds(argc, argv);
    if (phase == "strokes")
        runStrokes(kinds);
    else if (phase == "offers")
        runOffers(kinds);
    else if (phase == "splits" || phase == "filled-splits")
        runSplits(kinds, phase == "filled-splits");
    else if (phase == "documents")
        runDocuments(argc, argv);
    else if (phase == "paper")
        runPaper(kinds);
    else if (phase == "outlines")
        runOutlines(kinds);
    else {
        std::fprintf(stderr, "usage: penloom-fill-sweep strokes|offers|splits|filled-splits|paper|outlines [kind...] | "
                             "documents PACKAGE...\n");
        return 2;
    }
    return 0;
}
