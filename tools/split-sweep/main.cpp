// Presses every split that the split section offers for every preset, at the values its slider can take (its ends,
// the value it opens with and a few between), on pages with margins of 0, 5, 10 and 20 mm in both orientations, and
// counts what a plotter should never be given:
//
//     penloom-split-sweep ink [kind...]      presets whose ink on a page with margins falls far below what they draw
//                                            without margins, scaled by the drawable area: a drawing that collapses
//     penloom-split-sweep splits [kind...]   layers that draw nothing or only a scrap (less ink than twice the pen's
//                                            width), and splits whose layers together draw other 0.1 mm cells than
//                                            the source, and enabled buttons that split nothing; with a plain
//                                            line, a wobble line and a wobble-lines fill
//         --style=plain|wobble-line|wobble-fill   only these styles
//         --page="portrait 10 mm"                 only these pages (portrait|landscape 0|5|10|20 mm)
//         --preset=N                              only these presets (from 1)
//     penloom-split-sweep --kinds            the kinds, one a line
//
// Each line of the output names a fault; the totals come last; the time of each preset and page goes to stderr. One
// process sweeps on its main thread; sweep the kinds side by side:
//
//     penloom-split-sweep --kinds | nice xargs -P 5 -n 4 penloom-split-sweep splits

#include "Penloom/document/model/NewLayers.h"
#include "Penloom/document/pipeline/LayerGeometry.h"
#include "Penloom/geometry/Units.h"
#include "Penloom/inspector/model/LayerSplitSectionModel.h"
#include "Penloom/patterns/registry/PatternConfigCodingRegistry.h"
#include "Penloom/styles/StrokeInk.h"
#include "platform/base/EnumNames.h"
#include "platform/system/MainQueue.h"
#include "platform/system/TaskPool.h"
#include "platform/system/UndoManager.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

using namespace penloom;
using platform::Path;
using platform::PathVerb;
using platform::Point;

constexpr double kCellPt = 0.1 * 72 / 25.4;  // 0.1 mm
constexpr double kChordPt = 0.05;            // the longest chord of a curve, so that a curve cut in two flattens alike
constexpr double kInkInCellPt = 1e-3;        // ink in a cell that counts as drawn there
constexpr double kCollapse = 0.5;            // of the ink that the drawable area leads one to expect

using Cell = std::pair<long long, long long>;

/// The ink drawn in each 0.1 mm cell: those of the page and a border around it in a grid, any others by their place.
class Ink {
public:
    explicit Ink(const DocumentProperties& page) {
        const platform::Rect rect = page.pageRect();
        first_ = {static_cast<long long>(std::floor(rect.x / kCellPt)) - kBorderCells,
                  static_cast<long long>(std::floor(rect.y / kCellPt)) - kBorderCells};
        columns_ = static_cast<long long>(std::ceil(rect.width / kCellPt)) + 2 * kBorderCells + 1;
        rows_ = static_cast<long long>(std::ceil(rect.height / kCellPt)) + 2 * kBorderCells + 1;
        grid_.assign(static_cast<std::size_t>(columns_ * rows_), 0);
    }

    void add(Cell cell, double ink) {
        if (const auto index = indexOf(cell))
            grid_[*index] += ink;
        else
            outside_[cell] += ink;
    }
    [[nodiscard]] double at(Cell cell) const {
        if (const auto index = indexOf(cell))
            return grid_[*index];
        const auto found = outside_.find(cell);
        return found == outside_.end() ? 0 : found->second;
    }
    /// Calls `visit(cell, ink)` for each cell with ink.
    void forEachCell(auto visit) const {
        for (std::size_t i = 0; i < grid_.size(); ++i)
            if (grid_[i] != 0)
                visit(Cell{first_.first + static_cast<long long>(i) % columns_,
                           first_.second + static_cast<long long>(i) / columns_},
                      grid_[i]);
        for (const auto& [cell, ink] : outside_)
            visit(cell, ink);
    }

    double length = 0;  // points

private:
    static constexpr long long kBorderCells = 100;

    [[nodiscard]] std::optional<std::size_t> indexOf(Cell cell) const {
        const long long column = cell.first - first_.first;
        const long long row = cell.second - first_.second;
        if (column < 0 || row < 0 || column >= columns_ || row >= rows_)
            return std::nullopt;
        return static_cast<std::size_t>(row * columns_ + column);
    }

    Cell first_;
    long long columns_ = 0;
    long long rows_ = 0;
    std::vector<double> grid_;
    std::map<Cell, double> outside_;
};

Point along(Point a, Point b, double t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

/// Adds the chord from `a` to `b`; its length.
double addChord(Ink& ink, Point a, Point b) {
    std::vector<double> cuts{0, 1};
    const auto crossings = [&cuts](double from, double to) {
        if (from == to)
            return;
        const double low = std::min(from, to), high = std::max(from, to);
        // Ends a hair apart across a grid line would give a cut far beyond the chord.
        for (double line = std::ceil(low / kCellPt) * kCellPt; line < high; line += kCellPt)
            if (const double t = (line - from) / (to - from); t > 0 && t < 1)
                cuts.push_back(t);
    };
    crossings(a.x, b.x);
    crossings(a.y, b.y);
    std::ranges::sort(cuts);
    const double whole = std::hypot(b.x - a.x, b.y - a.y);
    ink.length += whole;
    for (std::size_t i = 1; i < cuts.size(); ++i) {
        if (!(cuts[i] > cuts[i - 1]))
            continue;
        const Point middle = along(a, b, (cuts[i] + cuts[i - 1]) / 2);
        ink.add({static_cast<long long>(std::floor(middle.x / kCellPt)),
                 static_cast<long long>(std::floor(middle.y / kCellPt))},
                whole * (cuts[i] - cuts[i - 1]));
    }
    return whole;
}

Point curvePoint(std::vector<Point> points, double t) {
    for (std::size_t n = points.size(); n > 1; --n)
        for (std::size_t i = 0; i + 1 < n; ++i)
            points[i] = along(points[i], points[i + 1], t);
    return points.front();
}

/// Adds the strokes of `path`; their length.
double addInk(Ink& ink, const Path& path) {
    double length = 0;
    Point start;
    Point current;
    for (const platform::PathElement element : path) {
        if (element.verb == PathVerb::move) {
            start = current = element.points[0];
            continue;
        }
        std::vector<Point> points{current};
        if (element.verb == PathVerb::close)
            points.push_back(start);
        else
            points.insert(points.end(), element.points.begin(), element.points.end());
        current = points.back();
        if (points.size() == 2) {
            length += addChord(ink, points[0], points[1]);
            continue;
        }
        double hull = 0;
        for (std::size_t i = 1; i < points.size(); ++i)
            hull += distance(points[i - 1], points[i]);
        const int chords = std::max(4, static_cast<int>(std::ceil(hull / kChordPt)));
        Point last = points.front();
        for (int k = 1; k <= chords; ++k) {
            const Point next = curvePoint(points, static_cast<double>(k) / chords);
            length += addChord(ink, last, next);
            last = next;
        }
    }
    return length;
}

/// The cells that one draws in where the other draws nothing in that cell or next to it: a curve cut in two may be
/// drawn as lines a hair off the curve.
std::size_t cellsOfOtherInk(const Ink& a, const Ink& b) {
    const auto missing = [](const Ink& from, const Ink& in) {
        std::size_t count = 0;
        from.forEachCell([&](Cell cell, double length) {
            bool near = false;
            for (long long dx = -1; dx <= 1 && !near; ++dx)
                for (long long dy = -1; dy <= 1 && !near; ++dy)
                    near = in.at({cell.first + dx, cell.second + dy}) > 1e-9;
            count += length > kInkInCellPt && !near ? 1 : 0;
        });
        return count;
    };
    return missing(a, b) + missing(b, a);
}

std::vector<PatternKind> sweptKinds(const std::vector<std::string>& names) {
    std::vector<PatternKind> kinds;
    for (const PatternKind kind : PatternConfigCodingRegistry::availableKinds())
        if (names.empty() || std::ranges::find(names, platform::caseName(kind)) != names.end())
            kinds.push_back(kind);
    return kinds;
}

struct Page {
    std::string name;
    DocumentProperties properties;
};

std::vector<Page> sweptPages() {
    std::vector<Page> pages;
    for (const PageOrientation orientation : {PageOrientation::portrait, PageOrientation::landscape})
        for (const double margin : {0.0, 5.0, 10.0, 20.0}) {
            DocumentProperties page;
            page.orientation = orientation;
            page.margins = DocumentMargins::uniform(margin);
            pages.push_back(
                {std::string(platform::caseName(orientation)) + " " + std::to_string(static_cast<int>(margin)) + " mm",
                 page});
        }
    return pages;
}

/// A new layer of the preset on `page`, placed as the program places it.
LayerAttributes presetLayer(PatternKind kind, std::size_t preset, const RenderStyle& style,
                            const DocumentProperties& page) {
    LayerAttributes layer{.name = "Src",
                          .presetIndex = static_cast<std::int64_t>(preset),
                          .body = LayerBody::preset(kind, static_cast<std::int64_t>(preset))};
    layer.renderStyle = style;
    layer.transform.offset = initialOffset(page, layer);
    return layer;
}

Path drawn(const LayerAttributes& layer, const DocumentProperties& page) {
    return cutToVisible(computeRenderedPath(layer, page.drawableRect()), layer, page.pageRect().center());
}

void settle() {
    do
        platform::TaskPool::shared().waitUntilIdle();
    while (platform::MainQueue::drain() > 0);
}

/// A document on `page` holding `layer` alone, with an editor and the split section over the layer.
struct SweepDocument {
    SweepDocument(const LayerAttributes& layer, const DocumentProperties& page) {
        PenloomDocumentModel model;
        model.page = page;
        model.layers = {std::make_shared<Layer>(layer)};
        document = PenloomDocument::create(std::move(model));
        source = document->model().layers[0];
        editor = std::make_unique<DocumentEditor>(document, &undoManager);
        drawSource();
        section = std::make_unique<LayerSplitSectionModel>(*editor, source, [] { return std::uint64_t{7}; });
        section->preview().appeared();
        settle();
    }

    /// Draws the source as the canvas does, after it has been made or a split of it undone.
    void drawSource() {
        const DocumentProperties& page = document->model().page;
        const platform::Rect rect = page.drawableRect();
        for (; (void)source->subpathCount(rect), (void)source->visiblePath(rect, page.pageRect().center()),
               source->isWorking();
             settle()) {
        }
    }

    platform::UndoManager undoManager;
    std::shared_ptr<PenloomDocument> document;
    LayerPtr source;
    std::unique_ptr<DocumentEditor> editor;
    std::unique_ptr<LayerSplitSectionModel> section;
};

/// The values of a slider: its ends, `opening` and a few between; `opening` alone without a slider.
std::vector<double> sliderValues(const std::optional<SplitControlRow>& row, double opening) {
    if (!row)
        return {opening};
    const double lo = row->model.range.lower;
    const double hi = row->model.range.upper;
    std::vector<double> values{lo, hi, opening};
    const bool whole = row->model.format.fractionDigits == 0;
    if (whole && hi - lo <= 6) {
        for (double v = lo + 1; v < hi; ++v)
            values.push_back(v);
    } else {
        for (const double t : {0.25, 0.5, 0.75}) {
            const double v = lo + (hi - lo) * t;
            values.push_back(whole ? std::round(v) : std::round(v * 100) / 100);
        }
    }
    std::ranges::sort(values);
    values.erase(std::ranges::unique(values).begin(), values.end());
    return values;
}

struct Tally {
    std::size_t splits = 0;
    std::size_t layers = 0;
    std::size_t empty = 0;
    std::size_t scraps = 0;
    std::size_t changed = 0;
    std::size_t refused = 0;
};

void sweepSplits(const LayerAttributes& source, const Page& page, const std::string& name, Tally& tally) {
    Ink before(page.properties);
    addInk(before, drawn(source, page.properties));
    if (!drawsInk(drawn(source, page.properties)))
        return;
    SweepDocument sweep(source, page.properties);
    const std::vector<SplitStrategy> offered = sweep.section->strategies();
    for (const SplitStrategy strategy : offered) {
        if (strategy == SplitStrategy::none)
            continue;
        LayerSplitSectionModel& section = *sweep.section;
        section.preview().setStrategy(strategy);
        const std::optional<SplitControlRow> row = section.controlRow();
        const double opening = row ? section.controls().value(row->parameter) : 0;
        const std::vector<double> values = sliderValues(row, opening);
        const std::size_t buttonCount = section.buttons().size();
        for (const double value : values)
            for (std::size_t b = 0; b < buttonCount; ++b) {
                section.preview().setStrategy(strategy);
                if (row)
                    section.preview().setParameter(row->parameter, value);
                const std::vector<SplitButton> buttons = section.buttons();
                if (b >= buttons.size() || !buttons[b].isEnabled)
                    continue;
                if (!section.perform(buttons[b].action)) {
                    ++tally.refused;
                    std::printf("%s, %s, %s at %g button %zu: an offered button that splits nothing\n", name.c_str(),
                                page.name.c_str(), std::string(platform::caseName(strategy)).c_str(), value, b + 1);
                    continue;
                }
                ++tally.splits;
                Ink together(page.properties);
                std::string faults;
                for (const LayerPtr& layer : sweep.document->model().layers) {
                    const Path path = drawn(layer->attributes(), page.properties);
                    const double own = addInk(together, path);
                    ++tally.layers;
                    const double mm = millimetersFromPoints(own);
                    if (!drawsInk(path)) {
                        ++tally.empty;
                        faults += " \"" + layer->name() + "\" draws nothing (" + std::to_string(mm) + " mm);";
                    } else if (mm < 2 * layer->attributes().stroke.width) {
                        ++tally.scraps;
                        faults += " \"" + layer->name() + "\" draws a scrap (" + std::to_string(mm) + " mm);";
                    }
                }
                const std::size_t other = cellsOfOtherInk(before, together);
                if (other > 0) {
                    ++tally.changed;
                    faults += " changes the drawing: " + std::to_string(other) + " cells of other ink, x" +
                              std::to_string(together.length / before.length) + " the ink;";
                }
                if (!faults.empty())
                    std::printf("%s, %s, %s at %g button %zu:%s\n", name.c_str(), page.name.c_str(),
                                std::string(platform::caseName(strategy)).c_str(), value, b + 1, faults.c_str());
                sweep.undoManager.undo();
                settle();
                sweep.drawSource();
            }
    }
    std::fflush(stdout);
}

/// The styles that the splits are swept with; `wanted` names some of them ("plain", "wobble-line", "wobble-fill"),
/// all when empty.
std::vector<std::pair<std::string, RenderStyle>> sweptStyles(const std::vector<std::string>& wanted) {
    const std::pair<const char*, RenderStyle> styles[] = {
        {"plain", {}},
        {"wobble-line", {.line = LineStyle::wobble()}},
        {"wobble-fill", {.fill = FillStyle::wobbleLines()}},
    };
    std::vector<std::pair<std::string, RenderStyle>> swept;
    for (const auto& [name, style] : styles)
        if (wanted.empty() || std::ranges::find(wanted, name) != wanted.end())
            swept.emplace_back(name, style);
    return swept;
}

void runSplits(const std::vector<PatternKind>& kinds, const std::vector<std::string>& styleNames,
               const std::vector<std::string>& pageNames, const std::vector<std::size_t>& presetNumbers) {
    std::vector<Page> pages = sweptPages();
    if (!pageNames.empty())
        std::erase_if(pages,
                      [&](const Page& page) { return std::ranges::find(pageNames, page.name) == pageNames.end(); });
    Tally tally;
    for (const PatternKind kind : kinds)
        for (std::size_t preset = 0; preset < PatternConfigCodingRegistry::presets(kind).size(); ++preset) {
            if (!presetNumbers.empty() && std::ranges::find(presetNumbers, preset + 1) == presetNumbers.end())
                continue;
            for (const auto& [styleName, style] : sweptStyles(styleNames))
                for (const Page& page : pages) {
                    const std::string name = std::string(platform::caseName(kind)) + " preset " +
                                             std::to_string(preset + 1) + " " + styleName;
                    const auto started = std::chrono::steady_clock::now();
                    const std::size_t splits = tally.splits;
                    sweepSplits(presetLayer(kind, preset, style, page.properties), page, name, tally);
                    std::fprintf(stderr, "%s, %s: %zu splits, %.1f s\n", name.c_str(), page.name.c_str(),
                                 tally.splits - splits,
                                 std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count());
                }
        }
    std::printf("splits %zu, layers %zu, drawing nothing %zu, drawing a scrap %zu, changing the drawing %zu, "
                "refused %zu\n",
                tally.splits, tally.layers, tally.empty, tally.scraps, tally.changed, tally.refused);
}

void runInk(const std::vector<PatternKind>& kinds) {
    const std::vector<Page> pages = sweptPages();
    std::size_t cases = 0;
    std::size_t collapsed = 0;
    for (const PatternKind kind : kinds)
        for (std::size_t preset = 0; preset < PatternConfigCodingRegistry::presets(kind).size(); ++preset) {
            std::map<PageOrientation, std::pair<double, double>> bare;  // ink and drawable area without margins
            for (const Page& page : pages) {
                const LayerAttributes layer = presetLayer(kind, preset, {}, page.properties);
                Ink ink(page.properties);
                addInk(ink, drawn(layer, page.properties));
                const platform::Rect area = page.properties.drawableRect();
                const double size = area.width * area.height;
                if (page.properties.margins.top == 0) {
                    bare[page.properties.orientation] = {ink.length, size};
                    continue;
                }
                ++cases;
                const auto [bareInk, bareSize] = bare[page.properties.orientation];
                // A drawing that fills the area draws ink in proportion to it, one fitted into it to its side.
                const double expected = bareInk * std::min(size / bareSize, std::sqrt(size / bareSize));
                if (ink.length < kCollapse * expected) {
                    ++collapsed;
                    std::printf("%s preset %zu, %s: %.1f mm against %.1f mm without margins (expected %.1f mm)\n",
                                std::string(platform::caseName(kind)).c_str(), preset + 1, page.name.c_str(),
                                millimetersFromPoints(ink.length), millimetersFromPoints(bareInk),
                                millimetersFromPoints(expected));
                }
            }
            std::fflush(stdout);
        }
    std::printf("pages with margins %zu, drawings that collapse %zu\n", cases, collapsed);
}

}  // namespace

int main(int argc, char** argv) {
    const std::string phase = argc >= 2 ? argv[1] : "";
    if (phase == "--kinds") {
        for (const PatternKind kind : PatternConfigCodingRegistry::availableKinds())
            std::printf("%s\n", std::string(platform::caseName(kind)).c_str());
        return 0;
    }
    std::vector<std::string> kindNames;
    std::vector<std::string> styleNames;
    std::vector<std::string> pageNames;
    std::vector<std::size_t> presetNumbers;
    for (int i = 2; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument.starts_with("--style="))
            styleNames.push_back(argument.substr(8));
        else if (argument.starts_with("--page="))
            pageNames.push_back(argument.substr(7));
        else if (argument.starts_with("--preset="))
            presetNumbers.push_back(std::stoul(argument.substr(9)));
        else
            kindNames.push_back(argument);
    }
    const std::vector<PatternKind> kinds = sweptKinds(kindNames);
    if (phase == "ink")
        runInk(kinds);
    else if (phase == "splits")
        runSplits(kinds, styleNames, pageNames, presetNumbers);
    else {
        std::fprintf(
            stderr,
            "usage: penloom-split-sweep ink|splits [--style=NAME...] [--page=NAME...] [--preset=N...] [kind...] | "
            "--kinds\n");
        return 2;
    }
    return 0;
}
