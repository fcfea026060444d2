#pragma once

#include "Penloom/document/page/PaperSizeCatalog.h"
#include "Penloom/text/catalog/StrokeFontCatalog.h"

namespace penloom {

/// The frame of the output options sheet: its segments, its Done button and the stroke defaults. Every control writes
/// its setting at once, so there is nothing to apply or discard.
class OutputOptions {
public:
    /// The parts of the sheet, in the order of its picker.
    enum class Segment { paper, stroke, font };

    OutputOptions() = delete;

    /// The stroke width's range, millimetres.
    static constexpr double kMinStrokeWidthMM = 0.01;
    static constexpr double kMaxStrokeWidthMM = 3.0;
    /// The font height's range, millimetres.
    static constexpr double kMinFontHeightMM = 1.0;
    static constexpr double kMaxFontHeightMM = 200.0;
    /// The margins' range, millimetres.
    static constexpr double kMaxMarginMM = 100.0;

    /// The catalogues as the settings hold them now; unreadable data counts as absent.
    [[nodiscard]] static PaperSizeCatalog paperCatalog();
    [[nodiscard]] static StrokeFontCatalog fontCatalog();

    /// Done needs at least one enabled paper size and one enabled font.
    [[nodiscard]] static bool isDoneEnabled();

    /// Stores the width clamped to its range; a width that is not a number changes nothing.
    static void setDefaultStrokeWidthMM(double width);
    /// Stores the height clamped to its range; a height that is not a number changes nothing.
    static void setDefaultFontHeightMM(double height);
    /// 0.5 mm and "#1A1A1AFF".
    static void resetStrokeDefaults();
};

constexpr auto caseNames(OutputOptions::Segment) {
    return platform::nameTable("paper", "stroke", "font");
}

}  // namespace penloom
