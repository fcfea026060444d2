#include "Penloom/browser/SvgThumbnailImage.h"

#include "Penloom/browser/model/ThumbnailFile.h"
#include "platform/system/Files.h"
#include "platform/system/TemporaryDirectory.h"

#include <gtest/gtest.h>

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
