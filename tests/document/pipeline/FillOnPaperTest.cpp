#include "Penloom/document/layer/Layer.h"
#include "Penloom/document/model/PenloomDocumentModel.h"
#include "Penloom/document/package/DocumentPackageReader.h"
#include "Penloom/document/pipeline/LayerGeometry.h"
#include "Penloom/geometry/Polyline.h"
#include "Penloom/geometry/Units.h"
#include "Penloom/styles/StrokeInk.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonValue.h"
#include "tests/support/Fixtures.h"
#include "tests/support/PathHelpers.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {

using platform::Path;

/// The finest plotter pens draw lines 0.1 mm wide: a shorter stroke puts only the pen's dot on paper.
constexpr double kPaperPenDot = pointsFromMillimeters(0.1);
/// Lengths measured along different paths agree to this fraction.
constexpr double kPaperLengthRounding = 1e-9;

/// The first layer of a document among the fixtures, and its page.
std::pair<LayerAttributes, DocumentProperties> firstLayerOf(const std::string& document) {
    const std::string text = DocumentPackageReader(test::fixturePath("documents/" + document)).documentJSON();
    const platform::JsonValue root = platform::JsonValue::parse(text);
    const PenloomDocumentModel model = PenloomDocumentModel::fromJson(platform::JsonReader(root));
    return {model.layers.at(0)->attributes(), model.page};
}

std::vector<double> polylineLengths(const Path& path) {
    std::vector<double> lengths;
    for (const test::Points& stroke : test::subpathVertices(path))
        lengths.push_back(polylineLength(stroke));
    return lengths;
}

// Sparkle's small stars are fitted to the page and then scaled by the layer, so its fill's lines land on paper far
// shorter or longer than where the fill draws them. Each lands where it puts ink on paper: none shorter than the pen's
// dot, and none left out that would be longer. The reference is the fill drawn keeping every stroke where the engine
// draws, measured at the scale that takes the engine's figure to the outline on paper.
TEST(FillOnPaperTest, AFillKeepsTheStrokesThatDrawInkWhereTheLayerPutsThem) {
    const struct {
        const char* document;
        std::vector<double> scales;
    } cases[] = {
        {"sparkle-4-parallel-lines-scale-0.05.penloom", {0.05, 1}},
        {"sparkle-4-parallel-lines-scale-20.penloom", {20, 5}},
    };
    for (const auto& each : cases) {
        const auto [source, page] = firstLayerOf(each.document);
        const platform::Rect area = page.drawableRect();
        const Path engine = computeEnginePath(EngineKey::of(source, area), platform::CancellationToken::never());
        ASSERT_FALSE(engine.boundingBox().isEmpty());
        const std::vector<double> everyStroke = polylineLengths(source.renderStyle.fill.fillPath(
            engine, false, platform::CancellationToken::never(), nullptr, kScaleKeepingEveryStroke));
        for (const double scale : each.scales) {
            SCOPED_TRACE(std::string(each.document) + " at scale " + std::to_string(scale));
            LayerAttributes layer = source;
            layer.transform.scale = scale;
            layer.renderPart = LayerRenderPart::outline;
            const double toPaper =
                computeVisiblePath(layer, area, page.pageRect().center()).boundingBox().width /
                engine.boundingBox().width;
            const auto drawsInkOnPaper = [&](double length) {
                return length * toPaper >= kPaperPenDot * (1 + kPaperLengthRounding);
            };
            const auto wanted = static_cast<std::size_t>(std::ranges::count_if(everyStroke, drawsInkOnPaper));

            layer.renderPart = LayerRenderPart::decoration;
            const std::vector<double> drawn = polylineLengths(computeVisiblePath(layer, area, page.pageRect().center()));
            EXPECT_EQ(std::ranges::count_if(
                          drawn, [](double length) { return length < kPaperPenDot * (1 - kPaperLengthRounding); }),
                      0);
            EXPECT_GE(drawn.size(), wanted);
            EXPECT_GT(wanted, 0u);
        }
    }
}

}  // namespace
}  // namespace penloom
