/*
 * Builds layers and document models for tests, from single layers with default settings up to
 * `sampleModel`, which mixes every kind made here. The layer functions return plain attributes
 * that a test can still change; `modelWith` then turns them into layers. `saveAndWait` makes an
 * asynchronous save look synchronous and turns its failure into an exception.
 */
#include "tests/support/document/SampleDocument.h"

#include "Penloom/document/model/NewLayers.h"
#include "Penloom/export/writers/DocumentThumbnail.h"
#include "tests/support/MainLoop.h"

namespace test {
using namespace penloom;

// The view box matches the size in millimetres, so one unit is 1 mm. The root's `fill="none"` is
// inherited; without it the circle would be filled black.
const std::string_view kSampleSvg =
    R"(<svg xmlns="http://www.w3.org/2000/svg" width="40mm" height="20mm" viewBox="0 0 40 20" fill="none">
  <line x1="0" y1="0" x2="40" y2="0" stroke="#ff0000" stroke-width="0.3"/>
  <line x1="0" y1="20" x2="40" y2="20" stroke="#00ff00" stroke-dasharray="2 1" stroke-linecap="round"/>
  <circle cx="20" cy="10" r="8" stroke="#0000ff" stroke-width="0.8"/>
</svg>)";

LayerAttributes patternLayer(std::string name) {
    return {.name = std::move(name), .body = LayerBody::preset(PatternKind::trochoid)};
}

LayerAttributes textLayer(std::string name) {
    TextConfig text;
    text.text = "Hello, plotter";
    return {.name = std::move(name), .body = text};
}

LayerAttributes svgLayer(std::string name, std::string_view svg) {
    return {.name = std::move(name), .body = SVGAsset::imported("drawing.svg", std::string(svg))};
}

LayerAttributes calibrationLayer(std::string name) {
    return {.name = std::move(name), .body = LayerBody::calibration()};
}

PenloomDocumentModel modelWith(const std::vector<LayerAttributes>& layers) {
    PenloomDocumentModel model{.page = {.margins = DocumentMargins::uniform(10)}};
    // The layers keep the order of the list, which tests can rely on when they pick them by index.
    for (const LayerAttributes& attributes : layers)
        model.layers.push_back(std::make_shared<Layer>(attributes));
    return model;
}

PenloomDocumentModel sampleModel() {
    LayerAttributes rosette = patternLayer("Rosette");
    rosette.transform.scale = 0.8;
    rosette.negativeMasks = {{.id = platform::Uuid::random(), .offsetMM = {50, 0}, .sizeMM = {40, 30}}};
    LayerAttributes title = textLayer("Title & date");
    title.stroke = {.width = 0.3, .color = "#0055AAFF", .dash = {2, 1}};
    title.transform.offset = {0, -110};
    LayerAttributes draft = patternLayer("Draft");
    // The one hidden layer, at index 2.
    draft.isVisible = false;
    LayerAttributes logo = svgLayer("Logo");
    logo.transform.offset = {60, 110};
    LayerAttributes calibration = calibrationLayer();
    // The offset depends on the page, so it is worked out on an empty model, whose page equals
    // that of the final one.
    calibration.transform.offset = initialOffset(modelWith({}).page, calibration.body);
    return modelWith({rosette, title, draft, logo, calibration});
}

std::set<platform::Uuid> layerIDs(const std::vector<penloom::LayerPtr>& layers,
                                  std::initializer_list<std::size_t> indices) {
    std::set<platform::Uuid> ids;
    for (const std::size_t index : indices)
        ids.insert(layers.at(index)->id());
    return ids;
}

void saveAndWait(PenloomDocument& document, const std::filesystem::path& path) {
    // Starts as a failure, which only the callback replaces. If `settle` returns before the save
    // has reported, this text is thrown.
    std::optional<std::string> failure = "The save has not ended.";
    document.save(path, DocumentThumbnail::pdfData, [&failure](const auto& outcome) { failure = outcome; });
    settle();
    if (failure)
        throw platform::Error(*failure);
}

}  // namespace test
