/*
 * Supplies patterns, paths and drawings with known geometry, so that tests can compare results
 * exactly. `FixedPattern` makes engines that return a stored path and count their runs.
 * `settledPath` drives a layer's background work to its end.
 */
#include "tests/support/document/LayerFixtures.h"

#include "tests/support/MainLoop.h"

namespace test {
using namespace penloom;
using namespace platform;

namespace {

class FixedEngine final : public PatternEngine {
public:
    FixedEngine(Path path, std::shared_ptr<std::atomic<int>> runs) : path_(std::move(path)), runs_(std::move(runs)) {}

    Path generatePath(const Rect&, const CancellationToken&) const override {
        // The count is atomic and shared, so the pattern can read it while engines run on other
        // threads.
        ++*runs_;
        return path_;
    }

private:
    Path path_;
    std::shared_ptr<std::atomic<int>> runs_;
};

}  // namespace

LayerBody FixedPattern::body() const {
    return {PatternKind::trochoid, clone()};
}

std::unique_ptr<PatternEngine> FixedPattern::makeEngine() const {
    return std::make_unique<FixedEngine>(path, runs);
}

// Uses the same counter, so `runs` adds up both kinds of engine.
std::unique_ptr<PatternEngine> FixedPattern::makeClosedRegionEngine() const {
    return std::make_unique<FixedEngine>(closedRegions, runs);
}

Path rectanglePath(const Rect& rect) {
    Path path;
    path.addRect(rect);
    return path;
}

Path rungs(int count) {
    Path path;
    // `rungs(3)` draws at y = 0, 1 and 2; a count of zero leaves the path empty.
    for (double y = 0; y < count; ++y)
        path.addLines(Points{{0, y}, {10, y}});
    return path;
}

SVGAsset lineDrawing(int lineLengthMM) {
    const std::string svg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="40mm" height="20mm" viewBox="0 0 40 20">)"
                            R"(<path stroke="black" d="M0 0h)" +
                            std::to_string(lineLengthMM) + R"("/></svg>)";
    return SVGAsset::imported("line.svg", svg, Uuid{{1}});
}

Path settledPath(const Layer& layer, const Rect& drawableRect) {
    // The path is requested before `isWorking` is asked, so work that the request starts is
    // noticed. `settle` runs only between attempts.
    for (;; settle())
        if (const SharedPath path = layer.renderedPath(drawableRect); !layer.isWorking())
            return *path;
}

}  // namespace test
