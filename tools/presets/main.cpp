// Draws presets side by side, in file order and each kind from a new row, for judging them by eye:
//
//     penloom-preset-sheet sheet.png trochoid maze

#include "Penloom/engines/PathFitting.h"
#include "Penloom/geometry/Units.h"
#include "Penloom/patterns/registry/PatternConfigCodingRegistry.h"
#include "Penloom/patterns/registry/PatternUnavailableError.h"
#include "platform/graphics/BitmapContext.h"
#include "platform/system/Files.h"

#include <iostream>

namespace {

using namespace penloom;
using platform::Rect;
using Row = std::vector<PatternConfigPtr>;

// Sets the sheet's width too: it is four pages wide even when every row is shorter.
constexpr std::size_t kColumns = 4;
constexpr int kPageWidthMM = 210;
constexpr int kPageHeightMM = 297;
// A page is 420 by 594 pixels, and the 0.5 mm pen is one pixel wide.
constexpr int kPixelsPerMM = 2;
constexpr double kMargin = pointsFromMillimeters(10);
constexpr double kPenWidth = pointsFromMillimeters(0.5);
constexpr Rect kPage{0, 0, pointsFromMillimeters(kPageWidthMM), pointsFromMillimeters(kPageHeightMM)};
constexpr platform::Color kPageEdge{0.8, 0.8, 0.8};

// Six presets give a row of four and a row of two.
void appendRows(std::vector<Row>& rows, const std::string& kindName) {
    const auto kind = platform::caseNamed<PatternKind>(kindName);
    if (!kind)
        throw platform::Error("There is no pattern kind named " + kindName);
    const auto& presets = PatternConfigCodingRegistry::presets(*kind);
    if (presets.empty())
        throw PatternUnavailableError(*kind);
    for (std::size_t i = 0; i < presets.size(); ++i) {
        // True for the first preset too, so a kind never continues the last kind's row and
        // rows.back() exists below.
        if (i % kColumns == 0)
            rows.emplace_back();
        rows.back().push_back(presets[i]);
    }
}

// Draws one page at the context's current origin. The clip it sets stays in force, so the caller
// has to save and restore around it.
void drawPage(platform::GraphicsContext& context, const PatternConfig& preset) {
    platform::Path edge;
    edge.addRect(kPage);
    context.fill(edge, platform::Color::white());
    context.stroke(edge, {.width = kPenWidth, .color = kPageEdge});

    const Rect drawable = kPage.inset(kMargin, kMargin);
    const platform::Path path = preset.makeEngine()->generatePath(drawable, platform::CancellationToken::never());
    // The negative inset widens the clip by a pen's width, so that a line along the drawable's
    // edge keeps its outer half. Clipping any earlier would cut off the page's edge.
    context.clip(drawable.inset(-kPenWidth, -kPenWidth));
    context.stroke(preset.scalesToFit() ? fitPath(path, drawable) : path, {.width = kPenWidth});
}

std::string drawSheet(const std::vector<Row>& rows) {
    platform::BitmapContext sheet(kColumns * kPageWidthMM * kPixelsPerMM,
                                  static_cast<int>(rows.size()) * kPageHeightMM * kPixelsPerMM);
    // Pixels per point: from here on everything is placed in points, and a 210 mm page comes out
    // 420 pixels wide.
    const double scale = kMillimetersPerPoint * kPixelsPerMM;
    sheet.concatenate(platform::AffineTransform::scaling(scale, scale));
    for (const Row& row : rows) {
        double left = 0;
        for (const PatternConfigPtr& preset : row) {
            sheet.save();
            sheet.concatenate(platform::AffineTransform::translation(left, 0));
            drawPage(sheet, *preset);
            sheet.restore();
            left += kPage.width;
        }
        // Outside save and restore, so the shift adds up and each row starts one page height below
        // the last.
        sheet.concatenate(platform::AffineTransform::translation(0, kPage.height));
    }
    return sheet.pngData();
}

}  // namespace

// The output is written only once every kind has been resolved and the whole sheet drawn, so an
// unknown kind leaves an existing file as it was.
int main(int argc, char** argv) {
    if (argc < 3) {
        std::cerr << "usage: penloom-preset-sheet OUTPUT.png KIND...\n";
        return 2;
    }
    try {
        std::vector<Row> rows;
        for (int i = 2; i < argc; ++i)
            appendRows(rows, argv[i]);
        platform::writeFileAtomically(argv[1], drawSheet(rows));
    } catch (const platform::Error& error) {
        std::cerr << error.what() << '\n';
        return 1;
    }
}
