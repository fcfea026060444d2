#pragma once

#include "Penloom/styles/fills/FillStyle.h"
#include "Penloom/styles/lines/LineStyle.h"
#include "Penloom/styles/repeats/RepeatStyle.h"
#include "platform/graphics/Path.h"
#include "platform/system/CancellationToken.h"

namespace penloom {

struct HeldSubpaths;

/// How a layer's path becomes plotter strokes. The default draws the path as it is.
///
/// Parameters are stored as given; the algorithms clamp what they read.
struct RenderStyle {
    LineStyle line = LineStyle::plain();        ///< How the repeated outline is drawn.
    FillStyle fill = FillStyle::none();         ///< What fills the repeated shapes.
    RepeatStyle repeats = RepeatStyle::none();  ///< How the path is multiplied first.

    /// The outline of the repeated path followed by its fill, in points; the fill alone with `decorationOnly`.
    /// `wholePath` is as in `FillStyle::fillPath`. Nested outlines that draw a range of their copies draw the strokes
    /// that those copies have among all of them. The result of a cancelled call is incomplete.
    [[nodiscard]] platform::Path
    apply(platform::Path path, bool decorationOnly, bool wholePath,
          const platform::CancellationToken& cancellation = platform::CancellationToken::never()) const;

    /// As `apply` to the whole `figure`, keeping only what comes of what `kept` holds of its subpaths: the copies of
    /// those subpaths and pieces and the line and fill strokes that go with them. So every share of a figure is
    /// repeated, drawn and filled in the frame of the whole, and the shares together draw what it draws.
    [[nodiscard]] platform::Path
    applyToShare(const platform::Path& figure, const HeldSubpaths& kept, bool decorationOnly, bool wholePath,
                 const platform::CancellationToken& cancellation = platform::CancellationToken::never()) const;

    /// Whether it draws only some of the copies of its nested outlines; it lines and fills them among all of them.
    [[nodiscard]] bool drawsPartOfNest() const;
    /// The same style drawing every copy of its nested outlines.
    [[nodiscard]] RenderStyle withWholeNest() const;

    void code(RecordCoder& coder);  ///< Names each stored key once, for reading and writing.
    [[nodiscard]] platform::JsonValue toJson() const;
    [[nodiscard]] static RenderStyle fromJson(const platform::JsonReader& json);
    bool operator==(const RenderStyle&) const = default;
};

}  // namespace penloom
