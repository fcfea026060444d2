#pragma once

#include "Penloom/document/layer/Layer.h"
#include "Penloom/patterns/schema/ParameterSchema.h"
#include "tests/support/PathHelpers.h"

#include <atomic>

namespace test {

/// A pattern that draws a given path and counts how often it was asked to.
class FixedPattern final : public penloom::PatternConfigBase<FixedPattern> {
public:
    platform::Path path;
    platform::Path closedRegions = path;  ///< Drawn for a layer with a fill.
    bool fits = false;
    bool rotates = false;  ///< What `rotatesByScrolling` answers.
    std::vector<double> cycles;
    std::shared_ptr<std::atomic<int>> runs = std::make_shared<std::atomic<int>>(0);

    explicit FixedPattern(platform::Path drawing = {}) : path(std::move(drawing)) {}

    [[nodiscard]] penloom::LayerBody body() const;

    [[nodiscard]] std::unique_ptr<penloom::PatternEngine> makeEngine() const override;
    [[nodiscard]] std::unique_ptr<penloom::PatternEngine> makeClosedRegionEngine() const override;
    [[nodiscard]] bool scalesToFit() const override { return fits; }
    [[nodiscard]] bool rotatesByScrolling() const override { return rotates; }
    [[nodiscard]] std::vector<double> cycleBoundaries() const override { return cycles; }
    void randomize(penloom::RandomSource&) override {}
    penloom::ParameterSchema schema() const override { return {}; }
    bool operator==(const FixedPattern&) const = default;

private:
    void codeFields(penloom::RecordCoder&) override {}
};

/// A closed path around a rectangle.
platform::Path rectanglePath(const platform::Rect& rect);

/// `count` lines from x = 0 to x = 10, the line at y = i being subpath i.
platform::Path rungs(int count);

/// A drawing of 40 by 20 mm that holds one line from (0, 0) to (`lineLengthMM`, 0). All share one identity and name.
penloom::SVGAsset lineDrawing(int lineLengthMM = 40);

/// The layer's rendered path once every background stage has delivered.
platform::Path settledPath(const penloom::Layer& layer, const platform::Rect& drawableRect);

}  // namespace test
