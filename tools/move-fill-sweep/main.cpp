// Presses Move Fill on every preset with every fill, on the layer itself and on each layer that each split offered
// for it makes with the split section's first values, on an A4 page, and counts the presses whose two layers together
// draw other ink than the layer did (segments compared with their points rounded to a millionth of a millimetre) and
// the layers they make that draw less than 0.01 mm:
//
//     penloom-move-fill-sweep [kind...]
//
// With `--edits` first, it presses Move Fill with the stipple, parallel and wobble line fills on the layer and on the
// first share of a Position split, then makes each kind of edit on the outline layer and, apart, on the fill layer,
// and counts the edits after which the two together draw other ink than the layer with its fill would after the same
// edit (the layers out of register), by kind of edit.
//
// Each line of the output names a press that changed the drawing or made a blank layer; the totals come last. It runs
// on one thread, whose main queue it drains after each press (a layer asked whether its fill draws ink computes its
// engine's path in the background too); sweep the kinds in several processes side by side:
//
//     penloom-move-fill-sweep --kinds | xargs -P 4 -n 4 penloom-move-fill-sweep
//
// With `--split-after` it presses Move Fill on every preset with a stipple, parallel-line and wobble-line fill, on the
// layer and on each Position half, and then runs every split that the split section offers on the outline and on the
// fill layer it made, each button as the section starts: it counts the splits whose shares together draw other
// segments than the layer (along the path: other ink), whose share draws nothing, or whose Position half holds other
// than half of the layer's ink:
//
//     penloom-move-fill-sweep --kinds | xargs -P 4 -n 4 penloom-move-fill-sweep --split-after

#include "Penloom/document/PenloomDocument.h"
#include "Penloom/document/edit/DocumentEditor.h"
#include "Penloom/document/pipeline/EngineStage.h"
#include "Penloom/document/snapshot/ExportInputs.h"
#include "Penloom/document/split/LayerSplitter.h"
#include "Penloom/document/split/SplitStrategy.h"
#include "Penloom/engines/generative/LSystemEngine.h"
#include "Penloom/engines/generative/TurtleInterpreter.h"
#include "Penloom/geometry/Units.h"
#include "Penloom/inspector/model/LayerSplitSectionModel.h"
#include "Penloom/patterns/generative/LSystemConfig.h"
#include "Penloom/patterns/registry/PatternConfigCodingRegistry.h"
#include "Penloom/styles/StrokeInk.h"
#include "platform/system/MainQueue.h"
#include "platform/system/TaskPool.h"
#include "platform/system/UndoManager.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace {

using namespace penloom;
using Registry = PatternConfigCodingRegistry;

/// A drawn element: its kind and its points rounded to a millionth of a millimetre, in the order that sorts first.
using Element = std::vector<long long>;

std::map<Element, int> elementsOf(const platform::Path& path) {
    constexpr double kStepsPerPoint = 25.4 / 72 * 1e6;
    std::map<Element, int> elements;
    platform::Point start;
    platform::Point current;
    for (const platform::PathElement element : path) {
        if (element.verb == platform::PathVerb::move) {
            start = current = element.points[0];
            continue;
        }
        std::vector<platform::Point> points{current};
        if (element.verb == platform::PathVerb::close)
            points.push_back(start);
        else
            points.insert(points.end(), element.points.begin(), element.points.end());
        current = points.back();
        Element forward{static_cast<long long>(points.size())};
        Element backward = forward;
        for (std::size_t i = 0; i < points.size(); ++i) {
            const platform::Point p = points[i], q = points[points.size() - 1 - i];
            forward.insert(forward.end(), {std::llround(p.x * kStepsPerPoint), std::llround(p.y * kStepsPerPoint)});
            backward.insert(backward.end(), {std::llround(q.x * kStepsPerPoint), std::llround(q.y * kStepsPerPoint)});
        }
        if (std::ranges::all_of(points, [&](platform::Point p) { return p == points.front(); }))
            continue;
        ++elements[std::min(forward, backward)];
    }
    return elements;
}

double inkLengthMM(const platform::Path& path) {
    // Curves by their chords: enough to tell a blank layer.
    return millimetersFromPoints(split_availability::drawnLength(path));
}

/// The ink of a path with its curves followed closely, so that a curve cut in two measures as it did whole.
double followedInkMM(const platform::Path& path) {
    constexpr int kSteps = 256;
    double length = 0;
    platform::Point start;
    platform::Point current;
    for (const platform::PathElement element : path) {
        if (element.verb == platform::PathVerb::move) {
            start = current = element.points[0];
            continue;
        }
        if (element.verb == platform::PathVerb::quad || element.verb == platform::PathVerb::cubic) {
            const bool cubic = element.verb == platform::PathVerb::cubic;
            const platform::Point p0 = current, p1 = element.points[0], p2 = element.points[1];
            const platform::Point p3 = cubic ? element.points[2] : p2;
            platform::Point previous = p0;
            for (int i = 1; i <= kSteps; ++i) {
                const double t = double(i) / kSteps, u = 1 - t;
                const platform::Point at =
                    cubic ? p0 * (u * u * u) + p1 * (3 * u * u * t) + p2 * (3 * u * t * t) + p3 * (t * t * t)
                          : p0 * (u * u) + p1 * (2 * u * t) + p2 * (t * t);
                length += distance(previous, at);
                previous = at;
            }
            current = cubic ? p3 : p2;
            continue;
        }
        const platform::Point end = element.verb == platform::PathVerb::close ? start : element.end();
        length += distance(current, end);
        current = end;
    }
    return millimetersFromPoints(length);
}

/// What a layer draws on the page, as an export draws it.
platform::Path drawn(const LayerAttributes& layer, const DocumentProperties& page) {
    const ExportInputs inputs{.page = page, .layers = {layer}};
    return inputs.makeSnapshot(0.1).layers.front().path;
}

/// A document of one layer, with its editor and splitter.
struct OneLayerDocument {
    explicit OneLayerDocument(LayerAttributes layer) {
        PenloomDocumentModel model;
        model.layers = {std::make_shared<Layer>(std::move(layer))};
        document = PenloomDocument::create(std::move(model));
        editor = std::make_unique<DocumentEditor>(document, &undoManager);
        splitter = std::make_unique<LayerSplitter>(*editor);
    }
    [[nodiscard]] const std::vector<LayerPtr>& layers() const { return document->model().layers; }

    platform::UndoManager undoManager;
    std::shared_ptr<PenloomDocument> document;
    std::unique_ptr<DocumentEditor> editor;
    std::unique_ptr<LayerSplitter> splitter;
};

/// The split of a strategy with the split section's first values; none where the section has no one split for it.
std::function<bool(LayerSplitter&, const LayerPtr&)> firstSplit(SplitStrategy strategy, std::int64_t subpaths,
                                                                std::int64_t maxDepth) {
    using enum SplitStrategy;
    switch (strategy) {
    case byPosition:
        return [](LayerSplitter& s, const LayerPtr& l) { return s.splitByPosition(l, 0.5); };
    case byOutline:
        return [](LayerSplitter& s, const LayerPtr& l) { return s.splitByOutline(l, 1); };
    case interleave:
        return [](LayerSplitter& s, const LayerPtr& l) { return s.splitIntoClasses(l, 2, std::nullopt); };
    case random:
        return [](LayerSplitter& s, const LayerPtr& l) { return s.splitIntoClasses(l, 2, 0); };
    case bySection:
        return [](LayerSplitter& s, const LayerPtr& l) {
            const std::vector<double> boundaries = l->sectionBoundaryFractions();
            return !boundaries.empty() && s.splitByPosition(l, boundaries.front());
        };
    case byLevel:
        return [](LayerSplitter& s, const LayerPtr& l) { return s.splitByLevel(l, 1); };
    case bySpiralArm:
        return [subpaths](LayerSplitter& s, const LayerPtr& l) {
            return s.splitIntoClasses(l, std::clamp<std::int64_t>(8, 2, std::max<std::int64_t>(subpaths, 2)),
                                      std::nullopt);
        };
    case byCellArea:
        return [](LayerSplitter& s, const LayerPtr& l) { return s.splitByCellArea(l, 0.5); };
    case byTileOrientation:
        return [](LayerSplitter& s, const LayerPtr& l) { return s.splitByTileOrientation(l); };
    case byPackingSize:
        return [](LayerSplitter& s, const LayerPtr& l) { return s.splitByPackingSize(l, 0.5); };
    case byGeneration:
        return [maxDepth](LayerSplitter& s, const LayerPtr& l) { return s.splitByGeneration(l, 1, maxDepth); };
    case byCityscapeElement:
        return [](LayerSplitter& s, const LayerPtr& l) { return s.splitByCityscapeElement(l); };
    case byRing:
        return [](LayerSplitter& s, const LayerPtr& l) {
            const auto rings = split_availability::ringCount(*l);
            return rings && s.splitIntoClasses(l, *rings, std::nullopt);
        };
    case none:
    case moveFill:
        break;
    }
    return nullptr;
}

struct Tally {
    std::size_t presses = 0;
    std::size_t sources = 0;  ///< With `--split-after`, the layers that Move Fill split.
    std::size_t changed = 0;
    std::size_t blank = 0;
    std::vector<std::string> lines;
    /// Splits after Move Fill by the part and the strategy: how many were made, and how many of them were faulty.
    std::map<std::string, std::pair<std::size_t, std::size_t>> splitsByKind;
};

/// Presses Move Fill on `share` in a document of its own and tallies what it did.
void pressMoveFill(const LayerAttributes& share, const DocumentProperties& page, const std::string& name,
                   Tally& tally) {
    // What the layers' background work delivers is dropped with them.
    const struct Drained {
        Drained() = default;
        Drained(const Drained&) = delete;
        Drained& operator=(const Drained&) = delete;
        ~Drained() { platform::MainQueue::drain(); }
    } drained;
    OneLayerDocument single(share);
    const platform::Path before = drawn(share, page);
    if (!single.splitter->moveFill(single.layers().front()))
        return;
    ++tally.presses;
    const platform::Path outline = drawn(single.layers()[0]->attributes(), page);
    const platform::Path fill = drawn(single.layers()[1]->attributes(), page);
    std::map<Element, int> together = elementsOf(outline);
    for (const auto& [element, count] : elementsOf(fill))
        together[element] += count;
    const bool changed = together != elementsOf(before);
    const double outlineInk = inkLengthMM(outline), fillInk = inkLengthMM(fill);
    const int blanks = (outlineInk < 0.01 ? 1 : 0) + (fillInk < 0.01 ? 1 : 0);
    tally.changed += changed ? 1 : 0;
    tally.blank += static_cast<std::size_t>(blanks);
    if (changed || blanks > 0) {
        std::ostringstream line;
        line << name << (changed ? " changed" : "") << (blanks > 0 ? " blank" : "") << " outline " << outlineInk
             << " mm, fill " << fillInk << " mm, before " << inkLengthMM(before) << " mm";
        tally.lines.push_back(line.str());
    }
}

void sweepPreset(PatternKind kind, std::size_t preset, Tally& tally) {
    const DocumentProperties page;
    const FillStyle fills[] = {FillStyle::concentric(),  FillStyle::spiral(),     FillStyle::parallelLines(),
                               FillStyle::wobbleLines(), FillStyle::crosshatch(), FillStyle::stipple()};
    for (const FillStyle& fill : fills) {
        const LayerAttributes source{.name = "Src",
                                     .presetIndex = static_cast<std::int64_t>(preset),
                                     .body = LayerBody::preset(kind, static_cast<std::int64_t>(preset)),
                                     .renderStyle = {.fill = fill}};
        const std::string name = std::string(platform::caseName(kind)) + " " + std::to_string(preset + 1) + " " +
                                 std::string(platform::caseName(fill.kind()));
        pressMoveFill(source, page, name + " source", tally);

        const Layer layer(source);
        const EngineKey key = EngineKey::of(source, page.drawableRect());
        const auto subpaths =
            static_cast<std::int64_t>(computeEnginePath(key, platform::CancellationToken::never()).subpathCount());
        std::int64_t maxDepth = 0;
        if (const PatternBody* pattern = source.body.pattern(); pattern && kind == PatternKind::lSystem)
            if (const auto* lSystem = dynamic_cast<const LSystemConfig*>(pattern->config.get()))
                maxDepth = TurtleInterpreter::maxBracketDepth(*lSystem->engine().expandedCommands());
        for (const SplitStrategy strategy : split_availability::strategies(layer, subpaths, maxDepth, false)) {
            const auto split = firstSplit(strategy, subpaths, maxDepth);
            if (!split)
                continue;
            OneLayerDocument document(source);
            if (!split(*document.splitter, document.layers().front()))
                continue;
            const std::vector<LayerPtr> shares = document.layers();
            for (std::size_t i = 0; i < shares.size(); ++i)
                pressMoveFill(
                    shares[i]->attributes(), page,
                    name + " " + std::string(platform::caseName(strategy)) + " share " + std::to_string(i + 1), tally);
        }
    }
}

/// Runs the background work and the main queue, and the timers due soon, until nothing is left to do; the refresh of
/// a document's export snapshot, which comes later, is left out.
void settleAll() {
    for (;;) {
        platform::TaskPool::shared().waitUntilIdle();
        if (platform::MainQueue::drain() > 0)
            continue;
        const auto due = platform::MainQueue::nextDeadline();
        if (!due || *due > platform::Clock::now() + std::chrono::milliseconds(50))
            return;
        std::this_thread::sleep_until(*due);
    }
}

/// The section of a document of `layer` alone, shown once the layer has drawn and measured.
struct ShownSection {
    explicit ShownSection(const LayerAttributes& layer) : single(layer) {
        // As the canvas asks for the drawing until it has it, each stage after the one before.
        const DocumentProperties& page = single.document->model().page;
        const Layer& drawing = *single.layers().front();
        for (;; settleAll()) {
            (void)drawing.visiblePath(page.drawableRect(), page.pageRect().center());
            (void)drawing.subpathCount(page.drawableRect());
            if (!drawing.isWorking())
                break;
        }
        section = std::make_unique<LayerSplitSectionModel>(*single.editor, single.layers().front(),
                                                           [] { return std::uint64_t{7}; });
        section->preview().appeared();
        settleAll();
    }
    OneLayerDocument single;
    std::unique_ptr<LayerSplitSectionModel> section;
};

/// Runs every split that the section offers on `layer`, a layer of a part of its drawing, and tallies what they did.
void splitPart(const LayerAttributes& layer, const DocumentProperties& page, const std::string& name, Tally& tally) {
    const platform::Path own = drawn(layer, page);
    const double ownInk = followedInkMM(own);
    const std::map<Element, int> ownElements = elementsOf(own);
    std::vector<SplitStrategy> offered;
    {
        const ShownSection shown(layer);
        offered = shown.section->strategies();
    }
    settleAll();
    for (const SplitStrategy strategy : offered) {
        if (strategy == SplitStrategy::none)
            continue;
        std::vector<SplitButton> buttons;
        {
            ShownSection probe(layer);
            probe.section->preview().setStrategy(strategy);
            buttons = probe.section->buttons();
        }
        settleAll();
        for (std::size_t b = 0; b < buttons.size(); ++b) {
            ShownSection pressed(layer);
            pressed.section->preview().setStrategy(strategy);
            const std::string what =
                name + " " + std::string(platform::caseName(strategy)) + " " + std::to_string(buttons[b].count);
            if (!pressed.section->perform(buttons[b].action)) {
                tally.lines.push_back(what + " offered but refused");
                ++tally
                      .splitsByKind[std::string(platform::caseName(layer.renderPart)) + " " +
                                    std::string(platform::caseName(strategy)) + " refused"]
                      .first;
                continue;
            }
            ++tally.presses;
            std::map<Element, int> together;
            double togetherInk = 0;
            std::vector<double> inks;
            int blanks = 0;
            for (const LayerPtr& share : pressed.single.layers()) {
                const platform::Path path = drawn(share->attributes(), page);
                inks.push_back(followedInkMM(path));
                togetherInk += inks.back();
                blanks += drawsInk(path) ? 0 : 1;
                for (const auto& [element, count] : elementsOf(path))
                    together[element] += count;
            }
            const bool alongThePath = strategy == SplitStrategy::byPosition || strategy == SplitStrategy::bySection;
            // Each class outlines its own cells, so an edge between two classes is in both: what they draw
            // together is what the layer draws where no segment is new and none is left out.
            const auto sameSegments = [](const std::map<Element, int>& a, const std::map<Element, int>& b) {
                return std::ranges::equal(a, b, [](const auto& x, const auto& y) { return x.first == y.first; });
            };
            bool changed = alongThePath ? std::abs(togetherInk - ownInk) > 1e-6 * ownInk + 1e-6
                                        : !sameSegments(together, ownElements);
            if (strategy == SplitStrategy::byPosition && std::abs(inks.front() - ownInk / 2) > 0.01 * ownInk)
                changed = true;
            tally.changed += changed ? 1 : 0;
            tally.blank += static_cast<std::size_t>(blanks);
            auto& [made, faulty] = tally.splitsByKind[std::string(platform::caseName(layer.renderPart)) + " " +
                                                      std::string(platform::caseName(strategy))];
            ++made;
            faulty += changed || blanks > 0 ? 1 : 0;
            if (changed || blanks > 0) {
                std::ostringstream line;
                line << what << (changed ? " changed" : "") << (blanks > 0 ? " blank" : "") << " layer " << ownInk
                     << " mm, shares";
                for (const double ink : inks)
                    line << " " << ink;
                tally.lines.push_back(line.str());
            }
            settleAll();
        }
    }
}

/// An edit that a user can make to either layer; the page edit changes the document's page.
struct SweptEdit {
    const char* name;
    std::function<void(DocumentEditor&, const LayerPtr&)> apply;
};

std::vector<SweptEdit> sweptEdits(PatternKind kind, std::size_t preset) {
    const auto style = [](std::function<void(RenderStyle&)> edit) {
        return [edit](DocumentEditor& editor, const LayerPtr& layer) {
            RenderStyle changed = layer->renderStyle();
            edit(changed);
            editor.setRenderStyle(layer, changed);
        };
    };
    const auto lines = [&](std::function<void(FillParameters&)> edit) {
        return style([edit](RenderStyle& s) {
            if (const auto* parameters = s.fill.parameters<FillParameters>()) {
                FillParameters changed = *parameters;
                edit(changed);
                s.fill = s.fill.kind() == FillKind::wobbleLines ? FillStyle::wobbleLines(changed)
                                                                : FillStyle::parallelLines(changed);
            } else if (const auto* dots = s.fill.parameters<StippleParameters>()) {
                StippleParameters changed = *dots;
                changed.dotSize *= 2;
                changed.density /= 2;
                s.fill = FillStyle::stipple(changed);
            }
        });
    };
    const std::size_t presets = Registry::presets(kind).size();
    return {
        {"fill kind", style([](RenderStyle& s) { s.fill = FillStyle::crosshatch({.spacing = 3}); })},
        {"fill amount", lines([](FillParameters& p) { p.wobbleAmount = 3; })},
        {"fill spacing", lines([](FillParameters& p) { p.spacing = 4; })},
        {"fill angle", lines([](FillParameters& p) { p.angle = 10; })},
        {"line style", style([](RenderStyle& s) { s.line = LineStyle::wobble(); })},
        {"repeats", style([](RenderStyle& s) { s.repeats = RepeatStyle::radial({.count = 3, .radius = 0.4}); })},
        {"pattern",
         [kind, preset, presets](DocumentEditor& editor, const LayerPtr& layer) {
             editor.selectPattern(layer, kind, static_cast<std::int64_t>((preset + 1) % presets));
         }},
        {"transform",
         [](DocumentEditor& editor, const LayerPtr& layer) {
             editor.setTransform(layer, {.scale = 0.8, .rotation = 20, .offset = {12, -7}});
         }},
        {"mask",
         [](DocumentEditor& editor, const LayerPtr& layer) {
             editor.setNegativeMasks(layer, {{.id = platform::Uuid::random(), .offsetMM = {5, 3}, .sizeMM = {40, 30}}});
         }},
        {"page", [](DocumentEditor& editor,
                    const LayerPtr&) { editor.setMargins({.top = 25, .bottom = 5, .left = 15, .right = 3}); }},
    };
}

struct EditTally {
    std::map<std::string, std::size_t> edits;
    std::map<std::string, std::size_t> misregistered;
    std::vector<std::string> lines;
};

/// Moves the fill of `share` (a layer of `document`'s) and makes each edit on either layer, each in a copy of the
/// document of its own, against the same edit on the layer with its fill.
void sweepEdits(const std::vector<LayerAttributes>& layers, std::size_t at, PatternKind kind, std::size_t preset,
                const std::string& name, EditTally& tally) {
    const auto documentOf = [&layers] {
        auto document = std::make_unique<OneLayerDocument>(layers.front());
        for (std::size_t i = 1; i < layers.size(); ++i)
            document->editor->insertLayer(std::make_shared<Layer>(layers[i]), i);
        return document;
    };
    for (const SweptEdit& edit : sweptEdits(kind, preset)) {
        for (const bool onFill : {false, true}) {
            const struct Drained {
                Drained() = default;
                Drained(const Drained&) = delete;
                Drained& operator=(const Drained&) = delete;
                ~Drained() { platform::MainQueue::drain(); }
            } drained;
            const auto moved = documentOf();
            if (!moved->splitter->moveFill(moved->layers()[at]))
                return;
            const auto unmoved = documentOf();
            edit.apply(*moved->editor, moved->layers()[at + (onFill ? 1 : 0)]);
            edit.apply(*unmoved->editor, unmoved->layers()[at]);
            const DocumentProperties& page = moved->document->model().page;
            std::map<Element, int> together = elementsOf(drawn(moved->layers()[at]->attributes(), page));
            for (const auto& [element, count] : elementsOf(drawn(moved->layers()[at + 1]->attributes(), page)))
                together[element] += count;
            const bool off = together != elementsOf(drawn(unmoved->layers()[at]->attributes(), page));
            const std::string key = std::string(edit.name) + (onFill ? " on the fill" : " on the outline");
            ++tally.edits[key];
            if (off) {
                ++tally.misregistered[key];
                tally.lines.push_back(name + " " + key + " out of register");
            }
        }
    }
}

/// Presses Move Fill on every preset with three fills, on the layer and on its Position halves, and splits the outline
/// and the fill layer that it makes in every way offered.
void sweepSplitsAfterMoveFill(PatternKind kind, std::size_t preset, Tally& tally) {
    const DocumentProperties page;
    for (const FillStyle& fill : {FillStyle::stipple(), FillStyle::parallelLines(), FillStyle::wobbleLines()}) {
        const LayerAttributes source{.name = "Src",
                                     .presetIndex = static_cast<std::int64_t>(preset),
                                     .body = LayerBody::preset(kind, static_cast<std::int64_t>(preset)),
                                     .renderStyle = {.fill = fill}};
        const std::string name = std::string(platform::caseName(kind)) + " " + std::to_string(preset + 1) + " " +
                                 std::string(platform::caseName(fill.kind()));
        std::vector<std::pair<std::string, LayerAttributes>> layers{{"source", source}};
        {
            OneLayerDocument halves(source);
            if (halves.splitter->splitByPosition(halves.layers().front(), 0.5))
                for (std::size_t i = 0; i < halves.layers().size(); ++i)
                    layers.emplace_back("half " + std::to_string(i + 1), halves.layers()[i]->attributes());
        }
        settleAll();
        for (const auto& [which, layer] : layers) {
            OneLayerDocument single(layer);
            if (!single.splitter->moveFill(single.layers().front()))
                continue;
            ++tally.sources;
            const std::vector<LayerAttributes> parts{single.layers()[0]->attributes(),
                                                     single.layers()[1]->attributes()};
            settleAll();
            for (const LayerAttributes& part : parts)
                splitPart(part, page, name + " " + which + " " + std::string(platform::caseName(part.renderPart)),
                          tally);
        }
    }
}

void sweepPresetEdits(PatternKind kind, std::size_t preset, EditTally& tally) {
    const FillStyle fills[] = {FillStyle::stipple(), FillStyle::parallelLines(), FillStyle::wobbleLines()};
    for (const FillStyle& fill : fills) {
        const LayerAttributes source{.name = "Src",
                                     .presetIndex = static_cast<std::int64_t>(preset),
                                     .body = LayerBody::preset(kind, static_cast<std::int64_t>(preset)),
                                     .renderStyle = {.fill = fill}};
        const std::string name = std::string(platform::caseName(kind)) + " " + std::to_string(preset + 1) + " " +
                                 std::string(platform::caseName(fill.kind()));
        sweepEdits({source}, 0, kind, preset, name + " source", tally);
        OneLayerDocument halves(source);
        if (!halves.splitter->splitByPosition(halves.layers().front(), 0.5))
            continue;
        std::vector<LayerAttributes> layers;
        for (const LayerPtr& each : halves.layers())
            layers.push_back(each->attributes());
        sweepEdits(layers, 0, kind, preset, name + " position share 1", tally);
    }
}

}  // namespace

int main(int argc, char** argv) {
    bool splitsAfter = false;
    bool edits = false;
    for (; argc >= 2; --argc, ++argv) {
        if (std::string_view(argv[1]) == "--split-after")
            splitsAfter = true;
        else if (std::string_view(argv[1]) == "--edits")
            edits = true;
        else
            break;
    }
    if (argc == 2 && std::string_view(argv[1]) == "--kinds") {
        for (const PatternKind kind : Registry::availableKinds())
            std::cout << platform::caseName(kind) << "\n";
        return 0;
    }
    std::vector<PatternKind> kinds;
    for (int i = 1; i < argc; ++i) {
        const auto kind = platform::caseNamed<PatternKind>(argv[i]);
        if (!kind) {
            std::cerr << "There is no pattern kind named " << argv[i] << "\n";
            return 1;
        }
        kinds.push_back(*kind);
    }
    if (kinds.empty())
        kinds = Registry::availableKinds();
    std::vector<std::pair<PatternKind, std::size_t>> presets;
    for (const PatternKind kind : kinds)
        for (std::size_t i = 0; i < Registry::presets(kind).size(); ++i)
            presets.emplace_back(kind, i);

    if (edits) {
        EditTally total;
        for (const auto& [kind, preset] : presets) {
            EditTally tally;
            sweepPresetEdits(kind, preset, tally);
            for (const std::string& line : tally.lines)
                std::cout << line << "\n";
            std::cout.flush();
            for (const auto& [key, count] : tally.edits)
                total.edits[key] += count;
            for (const auto& [key, count] : tally.misregistered)
                total.misregistered[key] += count;
        }
        std::cout << "presets " << presets.size() << "\n";
        for (const auto& [key, count] : total.edits)
            std::cout << key << ": " << total.misregistered[key] << " of " << count << " out of register\n";
        return 0;
    }
    Tally total;
    for (const auto& [kind, preset] : presets) {
        Tally tally;
        if (splitsAfter)
            sweepSplitsAfterMoveFill(kind, preset, tally);
        else
            sweepPreset(kind, preset, tally);
        for (const std::string& line : tally.lines)
            std::cout << line << "\n";
        std::cout.flush();
        total.presses += tally.presses;
        total.changed += tally.changed;
        total.blank += tally.blank;
        total.sources += tally.sources;
        for (const auto& [kind, counts] : tally.splitsByKind) {
            total.splitsByKind[kind].first += counts.first;
            total.splitsByKind[kind].second += counts.second;
        }
    }
    for (const auto& [kind, counts] : total.splitsByKind)
        std::cout << "splits " << kind << ": " << counts.first << ", faulty " << counts.second << "\n";
    if (splitsAfter) {
        std::cout << "presets " << presets.size() << ", Move Fill on " << total.sources << " layers, splits "
                  << total.presses << ", blank or changed splits " << total.changed << " changed, " << total.blank
                  << " blank layers\n";
        return 0;
    }
    std::cout << "presets " << presets.size() << ", presses " << total.presses << ", changed drawings " << total.changed
              << ", blank layers " << total.blank << "\n";
}
