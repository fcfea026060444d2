#pragma once

#include "Penloom/document/edit/DocumentEditor.h"
#include "Penloom/svg/SVGAsset.h"
#include "Penloom/svg/SVGParseError.h"

#include <variant>

namespace penloom {

/// The new layers of the layers strip's add menu, and adding one as one step "Undo.addLayer". Each new layer has a
/// name that no layer of the document has, the stroke of the settings and, but for an imported drawing, scale 1.
/// Main thread only.
class AddLayer {
public:
    /// The key of the text that a failed import shows, and the failure's own description where the text has "%@".
    struct ImportFailure {
        std::string message;
        bool operator==(const ImportFailure&) const = default;
    };

    /// A preset of a pattern kind; the kind is noted for new documents. An index the kind does not have gives its
    /// first preset, while the layer records the index asked for. Throws `PatternUnavailableError`.
    [[nodiscard]] static LayerAttributes patternLayer(PatternKind kind, std::int64_t presetIndex,
                                                      const PenloomDocumentModel& model);
    /// The built-in text in the default font and height of the settings. After a pattern layer it reads that kind's
    /// name; its wrap width and box height are the measured text's, up to the next tenth of a millimetre.
    [[nodiscard]] static LayerAttributes textLayer(const PenloomDocumentModel& model);
    /// A drawing from a file's bytes, scaled down to fit inside the margins when it is larger.
    [[nodiscard]] static std::variant<LayerAttributes, ImportFailure>
    svgLayer(const std::string& fileName, std::string bytes, const PenloomDocumentModel& model);
    /// The text shown when a file could not be read; `description` says why.
    [[nodiscard]] static ImportFailure readFailure(const std::string& description);
    /// The text shown when a file was read but gave no drawing.
    [[nodiscard]] static ImportFailure parseFailure(const SVGParseError& error);
    /// What the user is told after a drawing was imported: how many of its shapes were left out for having no stroke,
    /// and why; none when every shape is drawn.
    [[nodiscard]] static std::optional<std::string> leftOutNotice(const SVGAsset& drawing);
    /// The calibration figure in red, against the lower left corner of the drawable area.
    [[nodiscard]] static LayerAttributes calibrationLayer(const PenloomDocumentModel& model);

    /// The scale that fits a drawing into the area inside the margins; 1 for a drawing that fits or has no area.
    [[nodiscard]] static double svgFitScale(double widthMM, double heightMM, const DocumentProperties& page);

    /// Puts the layer into the document (after the calibration layers at the top for a calibration figure, else at
    /// the end) as one step "Undo.addLayer", then selects it alone. Returns the layer.
    static LayerPtr add(DocumentEditor& editor, DocumentSelection& selection, LayerAttributes attributes);
};

}  // namespace penloom
