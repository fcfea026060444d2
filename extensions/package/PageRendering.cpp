/*
 * Turns the first page of a PDF into a bitmap, and a package into PNG bytes by doing so in a child
 * process. The PDF is fetched, parsed and drawn inside the child; what crosses back is the
 * finished PNG string, or an error's text that is thrown again in the caller.
 */
#include "extensions/package/PageRendering.h"

#include "extensions/package/Isolation.h"
#include "extensions/package/PackageThumbnail.h"
#include "platform/base/Conversion.h"
#include "platform/base/Error.h"

#include <poppler-document.h>
#include <poppler-page-renderer.h>
#include <poppler-page.h>

#include <algorithm>

namespace penloom::extensions {
using namespace platform;
namespace {

constexpr double kPointsPerInch = 72;
constexpr std::chrono::seconds kRenderTimeLimit{30};
constexpr const char* kCorruptFile = "The document's thumbnail is damaged and cannot be shown.";

/// The page's size in points as it is displayed.
Size displayedSize(const poppler::page& page) {
    // The box is that of the unrotated page, so a quarter turn swaps its sides: 595 × 842 is
    // displayed as 842 × 595.
    const poppler::rectf box = page.page_rect();
    const bool turned = page.orientation() == poppler::page::landscape || page.orientation() == poppler::page::seascape;
    return turned ? Size{box.height(), box.width()} : Size{box.width(), box.height()};
}

}  // namespace

std::unique_ptr<BitmapContext> renderFirstPage(std::string_view pdf, int side) {
    poppler::set_debug_error_function([](const std::string&, void*) {}, nullptr);
    const std::unique_ptr<poppler::document> document(
        poppler::document::load_from_raw_data(pdf.data(), static_cast<int>(pdf.size())));
    // A PDF that needs a password does load, but stays locked, and is reported like a damaged one.
    if (!document || document->is_locked())
        throw Error(kCorruptFile);
    const std::unique_ptr<poppler::page> page(document->create_page(0));
    if (!page)
        throw Error(kCorruptFile);

    const Size size = displayedSize(*page);
    // The longer side comes out at `side` pixels: 595 × 842 points at 256 give a scale of about
    // 0.304 and a bitmap of 181 × 256. The floor of 1.0 prevents a division by zero for an empty
    // page.
    const double scale = side / std::max({1.0, size.width, size.height});
    const auto pixels = [&](double points) {
        // A very narrow page would round to no pixels at all, hence the minimum of 1.
        return std::clamp(saturatingCast<int>(std::round(points * scale)), 1, side);
    };
    auto bitmap = std::make_unique<BitmapContext>(pixels(size.width), pixels(size.height));

    poppler::page_renderer renderer;
    renderer.set_render_hints(poppler::page_renderer::antialiasing | poppler::page_renderer::text_antialiasing);
    // By default every line is at least a pixel wide, which turns a dense drawing into a blot at icon size.
    renderer.set_line_mode(poppler::page_renderer::line_shape);
    const double resolution = kPointsPerInch * scale;
    const poppler::image image =
        renderer.render_page(page.get(), resolution, resolution, 0, 0, bitmap->width(), bitmap->height());
    // A failed rendering gives an empty image, which this catches too; the row copy below relies
    // on equal sizes.
    if (image.width() != bitmap->width() || image.height() != bitmap->height())
        throw Error(kCorruptFile);
    // Rows are found by the image's own stride, which may exceed the width's bytes.
    for (int y = 0; y < image.height(); ++y)
        bitmap->setRow(y, image.const_data() + std::ptrdiff_t{y} * image.bytes_per_row());
    return bitmap;
}

std::string provideThumbnail(const std::filesystem::path& package, int side) {
    // The document reads the PDF's bytes in place, and the temporary string holding them lives
    // until this whole expression ends.
    return runIsolated(kRenderTimeLimit, [&] { return renderFirstPage(providePreview(package), side)->pngData(); });
}

}  // namespace penloom::extensions
