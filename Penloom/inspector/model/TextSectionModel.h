#pragma once

#include "Penloom/inspector/model/PatternEditProtocol.h"
#include "Penloom/text/TextConfig.h"
#include "Penloom/text/catalog/StrokeFontCatalog.h"
#include "platform/system/CancellationToken.h"

#include <memory>
#include <optional>

namespace penloom {

/// What the text layer's section decides: the configuration its controls read, how a write fits the text box to the
/// text, which rows each layout shows, and the resets of its four groups.
///
/// Writes go through the shared `PatternEditProtocol`, so each edit is one undo step, none when nothing changed, named
/// after what it changed (`editActionKey`). Every control commits after its last write; a reset is one step of its own.
///
/// The box is measured on the task pool: a write stores the text at once, and the fitted box follows on the main queue
/// into the same open edit, provided the layer still holds what was measured. A newer write supersedes the measuring;
/// a commit or a reset first fits the box of a measuring still under way, so the step holds text and box together.
/// Main thread only.
class TextSectionModel {
public:
    /// The protocol must outlive the model.
    TextSectionModel(LayerPtr layer, PatternEditProtocol& protocol);
    /// Drops a measuring under way.
    ~TextSectionModel();
    TextSectionModel(const TextSectionModel&) = delete;
    TextSectionModel& operator=(const TextSectionModel&) = delete;

    [[nodiscard]] const LayerPtr& layer() const noexcept { return layer_; }
    /// Whether the layer's body is a text, so that the section shows at all.
    [[nodiscard]] bool isShown() const;
    /// The layer's text, or the last one it held while its body is something else.
    [[nodiscard]] TextConfig config() const;
    [[nodiscard]] TextLayout layout() const { return config().textLayout; }
    /// Font height, wrap mode, line spacing and the alignment group belong to straight and waving text.
    [[nodiscard]] bool showsLineRows() const { return !isCircular(layout()); }
    /// The font height belongs to every layout but the spiral, which fills its box.
    [[nodiscard]] bool showsFontHeight() const { return showsLineRows() || layout() == TextLayout::arc; }

    /// Stores a configuration, opening an edit first. A changed text of straight or waving lines has its box fitted
    /// once the measuring in the background ends, as does any write while that measuring is under way. A switch to
    /// the arc layout, or a new font height of an arc, has its box fitted at once, so that the glyphs keep the font
    /// height; a write that sets the box itself keeps it.
    void write(TextConfig next);
    /// Closes the open edit into one undo step, fitting the box first when its measuring has not ended.
    void commit();
    /// Whether a measuring of the box is under way.
    [[nodiscard]] bool isFitting() const noexcept { return fit_.has_value(); }

    /// The catalogue's default font (the preset's when none is enabled). One step.
    void resetFont(const StrokeFontCatalog& catalog);
    /// The preset's layout and shape values. One step.
    void resetShape();
    /// The font height given, the preset's wrap width, spacings and wrap mode, the box fitted. One step.
    void resetLayout(double fontHeightMM);
    /// The preset's alignments. One step.
    void resetAlignment();

    /// The name of a step from `before` to `after`, after the group that changed: "Undo.changeText" when the text
    /// changed, else "Undo.changeTextFont" for the font, "Undo.changeTextShape" for the shape and its rows,
    /// "Undo.changeTextAlignment" for the alignments, "Undo.changeTextBox" when only the box changed, else
    /// "Undo.changeTextLayout".
    [[nodiscard]] static std::string_view editActionKey(const TextConfig& before, const TextConfig& after);

    /// The drawable area of the document's page, in millimetres.
    [[nodiscard]] platform::Size pageLimitsMM() const;
    /// The box fitted to the text against the page limits; `widen` also lets the width grow to the widest paragraph
    /// (after a text edit). An arc's box is the one that draws it at its font height, as far as the page allows.
    /// Widths and heights are rounded up to a tenth of a millimetre.
    [[nodiscard]] static TextConfig fitted(TextConfig config, platform::Size limitsMM, bool widen);

private:
    /// A measuring of the box on the task pool, and the configuration that it measures.
    struct PendingFit {
        std::shared_ptr<const TextConfig> measured;
        platform::CancellationToken token;
    };

    void store(TextConfig next);
    void startFit(TextConfig measured);
    /// Stores the fitted box when the layer still holds what was measured; its own step when the edit has been closed.
    void applyFit(const TextConfig& measured, const TextConfig& fit);
    /// Fits the box of a measuring under way here and now.
    void finishFit();
    void cancelFit();

    LayerPtr layer_;
    PatternEditProtocol& protocol_;
    mutable TextConfig captured_;
    TextConfig editStart_;  ///< What the layer held when the open edit began.
    std::optional<PendingFit> fit_;
};

}  // namespace penloom
