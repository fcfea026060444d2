#pragma once

#include "Penloom/document/PenloomDocument.h"

#include <initializer_list>
#include <set>

// Layers and documents for tests. Link `test_document`.
namespace test {

/// A 40 × 20 mm drawing of three strokes: a solid red line, a dashed green one with round caps, and a blue circle.
extern const std::string_view kSampleSvg;

[[nodiscard]] penloom::LayerAttributes patternLayer(std::string name = "Pattern");
[[nodiscard]] penloom::LayerAttributes textLayer(std::string name = "Text");
[[nodiscard]] penloom::LayerAttributes svgLayer(std::string name = "Drawing", std::string_view svg = kSampleSvg);
[[nodiscard]] penloom::LayerAttributes calibrationLayer(std::string name = "Calibration");

/// A white A4 portrait page with margins of 10 mm.
[[nodiscard]] penloom::PenloomDocumentModel modelWith(const std::vector<penloom::LayerAttributes>& layers);

/// That page with a layer of every type. In order: "Rosette" (a masked pattern), "Title & date" (a dashed text),
/// "Draft" (a hidden pattern), "Logo" (`kSampleSvg`) and "Calibration".
[[nodiscard]] penloom::PenloomDocumentModel sampleModel();

/// The identities of the layers at these positions, for a selection.
[[nodiscard]] std::set<platform::Uuid> layerIDs(const std::vector<penloom::LayerPtr>& layers,
                                                std::initializer_list<std::size_t> indices);

/// Saves and waits for it. Throws `platform::Error` with the failure's text.
void saveAndWait(penloom::PenloomDocument& document, const std::filesystem::path& path);

}  // namespace test
