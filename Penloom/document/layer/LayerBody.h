#pragma once

#include "Penloom/patterns/calibration/CalibrationConfig.h"
#include "Penloom/patterns/catalog/PatternKind.h"
#include "Penloom/patterns/config/PatternConfig.h"
#include "Penloom/svg/SVGAsset.h"
#include "Penloom/text/TextConfig.h"

#include <variant>

namespace penloom {

class RecordCoder;

/// The kind of a layer's content, as a document names it.
enum class LayerType { pattern, text, svg, calibration };
constexpr auto caseNames(LayerType) {
    return platform::nameTable("pattern", "text", "svg", "calibration");
}

/// A generative pattern.
struct PatternBody {
    PatternKind kind;
    PatternConfigPtr config;  ///< Never null.

    /// Compares the configurations' values.
    bool operator==(const PatternBody& other) const;
};

/// What a layer draws. Copies share the pattern's configuration and the imported drawing.
class LayerBody {
public:
    /// A configuration that belongs to another kind brings that kind with it, or the layer could not be read back.
    /// A body holds its configuration as a document keeps it (`PatternConfig::storedForm`), so that what it draws is
    /// what the saved document draws again.
    LayerBody(PatternKind kind, PatternConfigPtr config);
    LayerBody(const TextConfig& text);
    LayerBody(SVGAsset drawing) : content_(std::move(drawing)) {}

    /// A kind's built-in preset; its first for an index it does not have. Throws `PatternUnavailableError`.
    [[nodiscard]] static LayerBody preset(PatternKind kind, std::int64_t presetIndex = 0);
    /// The calibration figure.
    [[nodiscard]] static LayerBody calibration() { return {}; }

    [[nodiscard]] LayerType type() const noexcept { return static_cast<LayerType>(content_.index()); }
    /// Each is null for a body of another type.
    [[nodiscard]] const PatternBody* pattern() const noexcept { return std::get_if<PatternBody>(&content_); }
    [[nodiscard]] const TextConfig* text() const noexcept { return std::get_if<TextConfig>(&content_); }
    [[nodiscard]] const SVGAsset* svg() const noexcept { return std::get_if<SVGAsset>(&content_); }

    /// The engine that draws the body; null for an imported drawing. A fill `needsClosedRegions`.
    [[nodiscard]] std::unique_ptr<PatternEngine> makeEngine(bool needsClosedRegions) const;
    /// Whether it is a pattern whose path is fitted into the drawable area.
    [[nodiscard]] bool scalesToFit() const;

    /// Codes "type" and the keys of that type in a layer's object. A failed read leaves the body as it was. Throws
    /// `JsonError`, or `PatternUnavailableError` when reading.
    void code(RecordCoder& coder);

    /// Imported drawings and tables compare by identity and file name alone.
    bool operator==(const LayerBody&) const = default;
    /// Equal, down to the content of an imported drawing: one replaced by an edited file of the same name compares
    /// equal, yet it looks different.
    [[nodiscard]] bool isIdentical(const LayerBody& other) const;

private:
    /// The alternatives are in the order of `LayerType`.
    using Content = std::variant<PatternBody, TextConfig, SVGAsset, CalibrationConfig>;

    LayerBody() : content_(CalibrationConfig{}) {}

    /// A type's content before its keys are read; a pattern's has no configuration yet.
    [[nodiscard]] static Content blankContent(LayerType type);

    Content content_;
};

}  // namespace penloom
