#pragma once

#include "Penloom/document/layer/Layer.h"
#include "Penloom/patterns/catalog/PatternKind.h"

#include <string_view>
#include <vector>

namespace penloom {

/// What edits a kind's configuration in the pattern editor.
enum class KindEditor {
    schemaForm,        ///< The generic form from the configuration's schema, with the kind's type pickers.
    dedicatedSection,  ///< A section of the kind's own.
    cityscapeEditor,   ///< The cityscape's groups of rows.
};

/// The one place where a kind meets its editor: a row for every kind, in the order of `PatternKind`. A layer whose
/// configuration is not its kind's own type shows a short "Inspector.Pattern.noEditorYet" row.
struct KindEditorTable {
    /// What the pattern editor shows for a layer.
    enum class Choice {
        nothing,          ///< The layer is no pattern: no kind editor.
        schemaForm,       ///< `SchemaPatternSection`.
        dedicatedSection, ///< The kind's own section.
        cityscapeEditor,  ///< `CityscapeEditor`.
        placeholder,      ///< The "no editor yet" row, for a configuration of another type.
    };

    struct Row {
        PatternKind kind;
        KindEditor editor;
        /// Whether the element sub-section follows the kind's editor (the kinds that draw a glyph at every point).
        bool hasElementSection = false;
    };

    static constexpr std::string_view kPlaceholderKey = "Inspector.Pattern.noEditorYet";

    /// Every kind, in the order of `PatternKind`.
    [[nodiscard]] static const std::vector<Row>& rows();
    [[nodiscard]] static const Row& row(PatternKind kind);
    /// The editor for the layer as it is now: by the body's kind, then by what exists for it.
    [[nodiscard]] static Choice choose(const Layer& layer);
    /// Whether the element sub-section follows the editor of the layer.
    [[nodiscard]] static bool showsElementSection(const Layer& layer);
};

}  // namespace penloom
