/*
 * Each function passes the PDF's bytes to an outside program through `runToolOnFile` and judges
 * its exit code or standard output. `renderPdf` parses the binary PPM that `pdftoppm` prints into
 * a `PageImage`. The image's methods then index those raw bytes directly.
 */
#include "tests/support/PdfInspection.h"

#include "platform/base/NumberText.h"
#include "tests/support/Tools.h"

#include <sstream>

namespace test {
namespace {

constexpr std::size_t kBytesPerPixel = 3;

}  // namespace

platform::Color PageImage::pixel(int x, int y) const {
    const auto component = [&](int offset) {
        // In an image 10 pixels wide, the green of pixel (2, 1) is byte (10 + 2) * 3 + 1 = 37.
        return static_cast<unsigned char>(rgb.at((y * width + x) * kBytesPerPixel + offset)) / 255.0;
    };
    return {component(0), component(1), component(2)};
}

int PageImage::inkedPixelCount() const {
    int count = 0;
    for (std::size_t i = 0; i < rgb.size(); i += kBytesPerPixel)
        count += rgb.compare(i, kBytesPerPixel, rgb, 0, kBytesPerPixel) != 0;
    return count;
}

bool isSoundPdf(std::string_view pdf) {
    return runToolOnFile({"qpdf", "--check", "input.pdf"}, "input.pdf", pdf).exitCode == 0;
}

std::string expandedPdf(std::string_view pdf) {
    return runToolOnFile({"qpdf", "--qdf", "--object-streams=disable", "input.pdf", "-"}, "input.pdf", pdf).output;
}

PageImage renderPdf(std::string_view pdf, double pixelsPerMillimeter) {
    const std::string dotsPerInch = platform::formatNumber(pixelsPerMillimeter * 25.4);
    std::istringstream ppm(runToolOnFile({"pdftoppm", "-r", dotsPerInch, "input.pdf"}, "input.pdf", pdf).output);
    PageImage image;
    std::string magic;
    int maximum = 0;
    ppm >> magic >> image.width >> image.height >> maximum;
    // One whitespace byte ends the header. Skipping more could swallow pixel bytes.
    ppm.ignore();
    image.rgb.assign(std::istreambuf_iterator<char>(ppm), {});
    // Further pages follow as more images and make `rgb` too long; empty output leaves `magic`
    // empty.
    if (magic != "P6" || image.rgb.size() != kBytesPerPixel * image.width * image.height)
        throw std::runtime_error("The PDF does not render as exactly one page.");
    return image;
}

}  // namespace test
