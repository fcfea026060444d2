#pragma once

#include "Penloom/inspector/model/PatternEditProtocol.h"
#include "Penloom/text/TextConfig.h"
#include "Penloom/text/catalog/StrokeFontCatalog.h"

namespace penloom {

/// What the text layer's section decides: the configuration its controls read, how a write fits the text box to the
/// text, which rows each layout shows, and the resets of its four groups.
///
/// Writes go through the shared `PatternEditProtocol`, so each edit is one undo step named
/// "Inspector.Pattern.patternLabel", none when nothing changed. Every control commits after its last write; a reset is
/// one step of its own. Main thread only.
class TextSectionModel {
public:
    /// The protocol must outlive the model.
    TextSectionModel(LayerPtr layer, PatternEditProtocol& protocol);

    [[nodiscard]] const LayerPtr& layer() const noexcept { return layer_; }
    /// Whether the layer's body is a text, so that the section shows at all.
    [[nodiscard]] bool isShown() const;
    /// The layer's text, or the last one it held while its body is something else.
    [[nodiscard]] TextConfig config() const;
    [[nodiscard]] TextLayout layout() const { return config().textLayout; }
    /// Font height, wrap mode, line spacing and the alignment group belong to straight and waving text.
    [[nodiscard]] bool showsLineRows() const { return !isCircular(layout()); }

    /// Stores a configuration, opening an edit first. A changed text of straight or waving lines first fits the box.
    void write(TextConfig next);
    /// Closes the open edit into one undo step.
    void commit();

    /// The catalogue's default font (the preset's when none is enabled). One step.
    void resetFont(const StrokeFontCatalog& catalog);
    /// The preset's layout and shape values. One step.
    void resetShape();
    /// The font height given, the preset's wrap width, spacings and wrap mode, the box fitted. One step.
    void resetLayout(double fontHeightMM);
    /// The preset's alignments. One step.
    void resetAlignment();

    /// The drawable area of the document's page, in millimetres.
    [[nodiscard]] platform::Size pageLimitsMM() const;
    /// The box fitted to the text against the page limits; `widen` also lets the width grow to the widest paragraph
    /// (after a text edit). Widths and heights are rounded up to a tenth of a millimetre.
    [[nodiscard]] static TextConfig fitted(TextConfig config, platform::Size limitsMM, bool widen);

private:
    void store(TextConfig next);

    LayerPtr layer_;
    PatternEditProtocol& protocol_;
    mutable TextConfig captured_;
};

}  // namespace penloom
