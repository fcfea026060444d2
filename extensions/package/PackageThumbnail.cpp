/*
 * Supplies the PDF that pictures a package: the stored thumbnail's bytes where they can be read,
 * otherwise a page drawn here. A thumbnail that can't be used is an empty optional rather than an
 * error, which is what lets the preview fall back.
 */
#include "extensions/package/PackageThumbnail.h"

#include "platform/graphics/PdfContext.h"
#include "platform/system/Files.h"

namespace penloom::extensions {
using namespace platform;
namespace {

constexpr Rect kPlaceholderPage{0, 0, 420, 594};
// The stroke is centred on the inset rectangle, so a width of 4 at an inset of 20 covers 18 to 22
// points from the page's edge.
constexpr double kBorderInset = 20;
constexpr double kBorderWidth = 4;
constexpr double kMonogramSize = 120;

constexpr Color gray(double level) {
    return {level, level, level};
}

}  // namespace

std::optional<std::string> readPackageThumbnail(const std::filesystem::path& package) {
    const std::filesystem::path file = package / "thumbnail.pdf";
    // A failed check counts as "not a link"; the read below then decides.
    if (std::error_code ignored; std::filesystem::is_symlink(file, ignored))
        return std::nullopt;
    try {
        std::string bytes = readFile(file, kMaxThumbnailBytes);
        return bytes.empty() ? std::nullopt : std::optional(std::move(bytes));
    } catch (const FileError&) {
        return std::nullopt;
    }
}

std::string makePlaceholderPDF() {
    Path border;
    border.addRect(kPlaceholderPage.inset(kBorderInset, kBorderInset));

    PdfContext pdf(kPlaceholderPage.size());
    pdf.fill(kPlaceholderPage, gray(0.95));
    pdf.stroke(border, {.width = kBorderWidth, .color = gray(0.5), .join = LineJoin::miter});
    pdf.fillBoldText("PL", kPlaceholderPage.center(), kMonogramSize, gray(0.35));
    return pdf.finish();
}

std::string providePreview(const std::filesystem::path& package) {
    auto thumbnail = readPackageThumbnail(package);
    return thumbnail ? std::move(*thumbnail) : makePlaceholderPDF();
}

}  // namespace penloom::extensions
