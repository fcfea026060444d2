#pragma once

#include "Penloom/styles/fills/FillStyle.h"
#include "Penloom/styles/lines/LineStyle.h"
#include "Penloom/styles/repeats/RepeatStyle.h"
#include "platform/graphics/Path.h"
#include "platform/system/CancellationToken.h"

namespace penloom {

struct HeldSubpaths;

/// Which segments of the repeated path the outline draws.
enum class OutlineSegments {
    asGiven,  ///< Every segment as often as the path draws it.
    /// Each segment once: the path's closed regions, which its fill needs, draw the edges between them twice.
    once,
};

/// How a layer's path becomes plotter strokes. The default draws the path as it is.
///
/// Parameters are stored as given; the algorithms clamp what they read.
struct RenderStyle {
    LineStyle line = LineStyle::plain();        ///< How the repeated outline is drawn.
    FillStyle fill = FillStyle::none();         ///< What fills the repeated shapes.
    RepeatStyle repeats = RepeatStyle::none();  ///< How the path is multiplied first.

    /// The outline of the repeated path followed by its fill, in points; the fill alone with `decorationOnly`.
    /// `wholePath` is as in `FillStyle::fillPath`; `outline` says which segments the outline draws, the fill filling
    /// the repeated path as it is. Nested outlines that draw a range of their copies draw the strokes that those copies
    /// have among all of them. With `fillStart`, sets it to the index of the first element of the fill's strokes,
    /// which follow all of the outline's. The result of a cancelled call is incomplete. Given a `fillSink` with
    /// `decorationOnly`, the fill strokes go to it a part at a time as `FillStyle::fillPath` hands them, and none are
    /// given. `toPaper` is how much the strokes grow on their way to paper: the fill leaves out those that would be
    /// shorter than the pen's dot there (`FillStyle::fillPath`), and so does the outline drawing each segment `once`
    /// of the pieces that this cuts from a subpath, which the path as given draws within a longer stroke.
    [[nodiscard]] platform::Path
    apply(platform::Path path, bool decorationOnly, bool wholePath,
          const platform::CancellationToken& cancellation = platform::CancellationToken::never(),
          OutlineSegments outline = OutlineSegments::asGiven, std::size_t* fillStart = nullptr,
          const StrokeSink* fillSink = nullptr, double toPaper = 1) const;

    /// As `apply` to the whole `figure`, keeping only what comes of what `kept` holds of its subpaths: the copies of
    /// those subpaths and pieces and the line and fill strokes that go with them. So every share of a figure is
    /// repeated, drawn and filled in the frame of the whole, and the shares together draw what it draws. Drawing
    /// each segment `once`, a share draws each of its own once, so an edge between the regions of two shares is in
    /// both. `fillStart`, `fillSink` and `toPaper` are as in `apply`: what the whole figure leaves out as shorter
    /// than the pen's dot, the share leaves out too, so that the shares together draw what the whole draws.
    [[nodiscard]] platform::Path
    applyToShare(const platform::Path& figure, const HeldSubpaths& kept, bool decorationOnly, bool wholePath,
                 const platform::CancellationToken& cancellation = platform::CancellationToken::never(),
                 OutlineSegments outline = OutlineSegments::asGiven, std::size_t* fillStart = nullptr,
                 const StrokeSink* fillSink = nullptr, double toPaper = 1) const;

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
