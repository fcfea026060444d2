/*
 * Builds the attributes of a new pattern, text, drawing or calibration layer, and separately puts
 * such attributes into a document. The builders read the document model, for names, page and
 * margins, and leave it unchanged; only `add` edits the document and the selection. They share
 * `uniqueName` and `newLayer`, then set what is special to their kind. A drawing that cannot be
 * parsed comes back as a message in place of a layer.
 */
#include "Penloom/inspector/model/AddLayer.h"

#include "Penloom/document/model/NewLayers.h"
#include "Penloom/foundation/AppSettings.h"
#include "Penloom/foundation/Localization.h"
#include "Penloom/inspector/model/LayerNaming.h"
#include "Penloom/inspector/model/LayersStripModel.h"
#include "Penloom/patterns/registry/LastUsedPattern.h"
#include "Penloom/text/TextEngine.h"
#include "Penloom/text/catalog/StrokeFontCatalog.h"

#include <cmath>
#include <filesystem>

namespace penloom {
namespace {

constexpr std::string_view kCalibrationColor = "#FF0000FF";

std::string uniqueName(const std::string& base, const PenloomDocumentModel& model) {
    std::vector<std::string> names;
    names.reserve(model.layers.size());
    for (const LayerPtr& layer : model.layers)
        names.push_back(layer->name());
    return uniqueLayerName(base, names);
}

/// Up to the next tenth of a millimetre; a width measured in floating point is never cut short.
double upToTenth(double millimeters) {
    // 12.31 gives 123.1, rounded up to 124, so 12.4.
    return std::ceil(millimeters * 10) / 10;
}

LayerAttributes newLayer(std::string name, LayerBody body) {
    return {.name = std::move(name), .body = std::move(body), .stroke = defaultLayerStroke()};
}

/// A pattern kind's name as the text of a layer: in English under a Chinese, Japanese or Korean interface, whose
/// names the shipped stroke fonts cannot draw.
std::string kindNameForText(PatternKind kind) {
    if (!isCJKLocalization())
        return localizedName(kind);
    const std::string key = "Pattern.Name." + std::string(platform::caseName(kind));
    return localizedString(key, orvane::Locale{"en"});
}

}  // namespace

LayerAttributes AddLayer::patternLayer(PatternKind kind, std::int64_t presetIndex, const PenloomDocumentModel& model) {
    setLastUsedPattern(kind);
    LayerBody body = LayerBody::preset(kind, presetIndex);
    LayerAttributes layer = newLayer(uniqueName(localizedName(kind), model), std::move(body));
    layer.presetIndex = presetIndex;
    // Set last, because the offset is worked out from the page and the layer as filled in so far.
    layer.transform.offset = initialOffset(model.page, layer);
    return layer;
}

LayerAttributes AddLayer::textLayer(const PenloomDocumentModel& model) {
    TextConfig text = TextConfig::presets().front();
    // Without a default entry the preset's own font stays.
    if (const std::optional<StrokeFontEntry> font = StrokeFontCatalog::fromSettings().defaultEntry())
        text.font = font->identifier;
    text.sizeMM = AppSettings::defaultFontHeightMM();
    if (!model.layers.empty())
        if (const PatternBody* pattern = model.layers.back()->body().pattern())
            text.text = kindNameForText(pattern->kind);

    // Measured without wrapping, the text gives its natural width, which becomes the wrap width.
    // The height is measured second, because it needs that width in place. Text of no width keeps
    // the preset's wrap width.
    TextConfig unwrapped = text;
    unwrapped.wrapMode = TextWrapMode::none;
    if (const double width = TextEngine(unwrapped).maxLineWidthMM(); width > 0)
        text.wrapWidthMM = upToTenth(width);
    text.boxHeightMM = upToTenth(TextEngine(text).textHeightMM());
    return newLayer(uniqueName(localizedString("Pattern.Name.text"), model), std::move(text));
}

AddLayer::ImportFailure AddLayer::readFailure(const std::string& description) {
    std::string message = localizedString("Inspector.Layers.svgImportReadFailed");
    // The search goes on behind the inserted description, so a "%@" inside the description is left
    // alone and cannot keep the loop running. With a description of 10 characters put in at 5, the
    // next search starts at 15.
    for (std::size_t at = message.find("%@"); at != std::string::npos; at = message.find("%@", at + description.size()))
        message.replace(at, 2, description);
    return {message};
}

AddLayer::ImportFailure AddLayer::parseFailure(const SVGParseError& error) {
    return {localizedString(error.kind() == SVGParseError::Kind::noStrokableContent
                                ? "Inspector.Layers.svgImportNoStrokes"
                                : "Inspector.Layers.svgImportParseFailed")};
}

std::optional<std::string> AddLayer::leftOutNotice(const SVGAsset& drawing) {
    const std::size_t count = drawing.unstrokedShapeCount();
    if (count == 0)
        return std::nullopt;
    // One shape has a text of its own; otherwise the count goes into the format, as the 64-bit
    // integer that `%lld` takes.
    if (count == 1)
        return localizedString("Inspector.Layers.svgImportLeftOutShape");
    return localizedFormat("Inspector.Layers.svgImportLeftOutShapes%lld", static_cast<std::int64_t>(count));
}

std::variant<LayerAttributes, AddLayer::ImportFailure>
AddLayer::svgLayer(const std::string& fileName, std::string bytes, const PenloomDocumentModel& model) {
    std::optional<SVGAsset> drawing;
    try {
        drawing = SVGAsset::imported(fileName, std::move(bytes));
    } catch (const SVGParseError& error) {
        // Only a parse error becomes a message; other exceptions reach the caller.
        return parseFailure(error);
    }
    // Only the last extension goes: "plan.v2.svg" gives "plan.v2".
    std::string base = std::filesystem::path(fileName).stem().string();
    if (base.empty())
        base = localizedString("Inspector.Layers.svgLayerDefaultName");
    // The size has to be read before the drawing is moved into the layer.
    const double scale = svgFitScale(drawing->widthMM(), drawing->heightMM(), model.page);
    LayerAttributes layer = newLayer(uniqueName(base, model), std::move(*drawing));
    layer.transform.scale = scale;
    return layer;
}

LayerAttributes AddLayer::calibrationLayer(const PenloomDocumentModel& model) {
    LayerAttributes layer = newLayer(uniqueName(localizedString("Pattern.Name.calibration"), model),
                                     LayerBody::calibration());
    layer.stroke.color = std::string(kCalibrationColor);
    layer.transform.offset = initialOffset(model.page, layer.body);
    return layer;
}

double AddLayer::svgFitScale(double widthMM, double heightMM, const DocumentProperties& page) {
    const double availableWidth = std::max(0.0, page.pageWidthMM() - page.margins.left - page.margins.right);
    const double availableHeight = page.pageHeightMM() - page.margins.top - page.margins.bottom;
    // Negated comparisons let NaN give 1, just as zero and negative sizes do.
    if (!(widthMM > 0) || !(heightMM > 0) || !(availableWidth > 0) || !(availableHeight > 0))
        return 1;
    // The tighter side decides. In an area of 190 x 277, a drawing of 380 x 200 gives min(0.5,
    // 1.385) = 0.5; one of 95 x 100 gives 2 and is not enlarged.
    const double scale = std::min(availableWidth / widthMM, availableHeight / heightMM);
    return scale < 1 ? scale : 1;
}

LayerPtr AddLayer::add(DocumentEditor& editor, DocumentSelection& selection, LayerAttributes attributes) {
    auto layer = std::make_shared<Layer>(std::move(attributes));
    const std::vector<LayerPtr>& layers = editor.document()->model().layers;
    editor.closeOpenEdit();
    editor.insertLayer(layer, LayersStripModel::insertionIndex(layers, layer->body().type()));
    selection.setSelectedLayerIDs({layer->id()});
    // A mask selected earlier would otherwise stay selected beside the new layer.
    selection.setSelectedMaskID(std::nullopt);
    return layer;
}

}  // namespace penloom
