#include "Penloom/browser/SvgThumbnailImage.h"

#include "Penloom/browser/model/ThumbnailFile.h"
#include "platform/system/Files.h"
#include "platform/system/TemporaryDirectory.h"

#include "Penloom/geometry/clipping/RectangleClipping.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace penloom {
namespace {

constexpr int kSide = 256;
constexpr double kPixelsPerMM = kSide / 300.0;

QImage loaded(const std::filesystem::path& file) {
    const auto image = std::dynamic_pointer_cast<const SvgThumbnailImage>(SvgThumbnailImage::loader()(file, kSide));
    return image ? image->image() : QImage();
}

/// The lightness of the thumbnail's pixel at a place on its 300 mm page.
double lightnessAt(const QImage& image, double xMM, double yMM) {
    return image.pixelColor(static_cast<int>(xMM * kPixelsPerMM), static_cast<int>(yMM * kPixelsPerMM)).valueF();
}

TEST(SvgThumbnailImageTest, APathOfFortyThousandSegmentsIsDrawnToItsEnd) {
    // A zigzag near the top, then a last segment along the bottom: the 40,000th.
    Polyline polyline;
    for (int i = 0; i < 39'999; ++i)
        polyline.push_back({20.0 + (i % 2) * 40, 20.0 + (i % 400) * 0.05});
    polyline.push_back({20, 270});
    polyline.push_back({280, 270});
    ASSERT_EQ(polyline.size() - 1, 40'000U);

    const platform::TemporaryDirectory folder;
    const auto file = folder.path() / "long.svg";
    platform::writeFileAtomically(file, ThumbnailFile::svgDocument(std::vector<Polyline>{polyline}));
    const QImage image = loaded(file);
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), QSize(kSide, kSide));
    EXPECT_LT(lightnessAt(image, 30, 21), 0.9) << "the zigzag's start";
    EXPECT_LT(lightnessAt(image, 20.2, 150), 0.9) << "the last but one segment";
    for (const double x : {40.0, 150.0, 270.0})
        EXPECT_LT(lightnessAt(image, x, 270), 0.9) << "the last segment at " << x << " mm";
    EXPECT_EQ(lightnessAt(image, 150, 150), 1) << "the paper";
}

// Lines about a pixel apart, as in a tight spiral, inked pixel by pixel, beat against the pixel grid into bands and
// stars that are not in the drawing. Their picture is an even tone instead.
TEST(SvgThumbnailImageTest, LinesAboutAPixelApartGiveAnEvenToneWithoutMoire) {
    for (const int side : {92, 184})
        for (const double spacingPixels : {0.8, 1.05, 1.15, 1.25}) {
            SCOPED_TRACE(testing::Message() << "lines " << spacingPixels << " pixels apart in " << side);
            const double pixelMM = 300.0 / side;
            const int from = side * 20 / 92;
            const int to = side * 70 / 92;
            // Rings round a centre beside the square, so that they cross it at every slant.
            std::vector<Polyline> rings;
            for (double radius = 20; radius < 330; radius += spacingPixels * pixelMM) {
                Polyline ring;
                for (int i = 0; i <= 600; ++i) {
                    const double angle = std::numbers::pi / 2 * i / 600;
                    ring.push_back({30 + radius * std::cos(angle), 30 + radius * std::sin(angle)});
                }
                rings.push_back(std::move(ring));
            }
            const std::vector<Polyline> lines = clipPolylines(rings, {40, 40, 220, 220});
            const platform::TemporaryDirectory folder;
            const auto file = folder.path() / "dense.svg";
            platform::writeFileAtomically(file, ThumbnailFile::svgDocument(lines));
            const auto image =
                std::dynamic_pointer_cast<const SvgThumbnailImage>(SvgThumbnailImage::loader()(file, side));
            ASSERT_NE(image, nullptr);
            // The mean lightness of blocks of 3 by 3 pixels well inside the lines.
            double darkest = 1;
            double lightest = 0;
            for (int top = from; top + 3 <= to; top += 3)
                for (int left = from; left + 3 <= to; left += 3) {
                    double sum = 0;
                    for (int y = top; y < top + 3; ++y)
                        for (int x = left; x < left + 3; ++x)
                            sum += image->image().pixelColor(x, y).lightnessF();
                    darkest = std::min(darkest, sum / 9);
                    lightest = std::max(lightest, sum / 9);
                }
            EXPECT_LT(lightest - darkest, 0.08) << "from " << darkest << " to " << lightest;
        }
}

TEST(SvgThumbnailImageTest, AnEmptyDrawingIsWhitePaperAndAnythingElseNoImage) {
    const platform::TemporaryDirectory folder;
    platform::writeFileAtomically(folder.path() / "empty.svg", ThumbnailFile::svgDocument({}));
    platform::writeFileAtomically(folder.path() / "text.svg", "not a drawing");
    const QImage empty = loaded(folder.path() / "empty.svg");
    ASSERT_FALSE(empty.isNull());
    for (const double place : {1.0, 150.0, 299.0})
        EXPECT_EQ(lightnessAt(empty, place, place), 1);
    EXPECT_TRUE(loaded(folder.path() / "text.svg").isNull());
    EXPECT_TRUE(loaded(folder.path() / "missing.svg").isNull());
}

}  // namespace
}  // namespace penloom
