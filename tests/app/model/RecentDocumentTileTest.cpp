/*
 * Checks how a recent document is shown: the size of its thumbnail area, its name, and the image
 * loaded from the thumbnail.pdf in its package. The packages are made in a temporary directory for
 * each test, so loading runs on real files. The page size that comes with a loaded image is given
 * back to displaySize, which ties the image to the area it fills.
 */
#include "Penloom/app/model/RecentDocumentTile.h"

#include "platform/graphics/PdfContext.h"
#include "platform/system/Files.h"
#include "platform/system/TemporaryDirectory.h"

#include <gtest/gtest.h>

namespace penloom {
namespace {
namespace fs = std::filesystem;
using platform::Size;

class RecentDocumentsTest : public testing::Test {
protected:
    /// A package whose thumbnail is one blank page of that size in points.
    fs::path packageWithPage(const std::string& name, Size page) const {
        const fs::path package = folder.path() / name;
        fs::create_directories(package);
        platform::PdfContext pdf(page);
        platform::writeFileAtomically(package / "thumbnail.pdf", pdf.finish());
        return package;
    }

    const platform::TemporaryDirectory folder;
};

TEST_F(RecentDocumentsTest, TheThumbnailAreaFitsThePageIntoASquareOf140) {
    struct Case {
        std::optional<Size> page;
        Size area;
    };
    // Without a page, or with a side that is zero or negative, the area falls back to 140 by 99.
    // Otherwise the longer side becomes 140 and the other keeps the ratio: 595 by 842 gives 595 *
    // 140 / 842, about 98.9, by 140. Small pages are enlarged, as 10 by 10 shows.
    const Case cases[] = {
        {std::nullopt, {140, 99}},
        {Size{0, 842}, {140, 99}},
        {Size{595, -1}, {140, 99}},
        {Size{595, 842}, {595 * 140.0 / 842, 140}},
        {Size{842, 595}, {140, 595 * 140.0 / 842}},
        {Size{10, 10}, {140, 140}},
    };
    for (const Case& c : cases) {
        const Size area = RecentDocumentTile::displaySize(c.page);
        EXPECT_DOUBLE_EQ(area.width, c.area.width);
        EXPECT_DOUBLE_EQ(area.height, c.area.height);
    }
}

TEST_F(RecentDocumentsTest, TheNameLosesOnlyTheLastExtension) {
    EXPECT_EQ(RecentDocumentTile::displayName("/art/Waves.penloom"), "Waves");
    EXPECT_EQ(RecentDocumentTile::displayName("/art/Waves v1.2.final.penloom"), "Waves v1.2.final");
    // A trailing slash, as a path to a package directory may have, must not yield an empty name.
    EXPECT_EQ(RecentDocumentTile::displayName("/art/Waves.penloom/"), "Waves");
    EXPECT_EQ(RecentDocumentTile::displayName("/art/Waves"), "Waves");
}

TEST_F(RecentDocumentsTest, TheThumbnailIsTheFirstPageAtTwiceItsShownSize) {
    // The second argument is the display scale. At 1 the longer side has 140 * 2 = 280 pixels, and
    // the shorter about 197.9, hence the tolerance of one pixel for rounding.
    const auto portrait = RecentDocumentTile::loadThumbnail(packageWithPage("Tall.penloom", {595, 842}), 1);
    ASSERT_TRUE(portrait);
    EXPECT_EQ(portrait->image->height(), 280);
    EXPECT_NEAR(portrait->image->width(), 280 * 595.0 / 842, 1);
    const Size area = RecentDocumentTile::displaySize(portrait->pageSize);
    EXPECT_NEAR(area.width, 99, 0.5);
    EXPECT_DOUBLE_EQ(area.height, 140);

    // At scale 2 the longer side, here the width, has 140 * 2 * 2 = 560 pixels.
    const auto landscape = RecentDocumentTile::loadThumbnail(packageWithPage("Wide.penloom", {842, 595}), 2);
    ASSERT_TRUE(landscape);
    EXPECT_EQ(landscape->image->width(), 560);
    EXPECT_NEAR(RecentDocumentTile::displaySize(landscape->pageSize).height, 99, 0.5);
}

TEST_F(RecentDocumentsTest, APackageWithoutAReadableThumbnailHasNone) {
    // Covers a package without a thumbnail, then one that doesn't exist at all. Both give no image
    // rather than an error.
    const fs::path empty = folder.path() / "Empty.penloom";
    fs::create_directories(empty);
    EXPECT_FALSE(RecentDocumentTile::loadThumbnail(empty, 1));
    EXPECT_FALSE(RecentDocumentTile::loadThumbnail(folder.path() / "Gone.penloom", 1));

    const fs::path damaged = folder.path() / "Damaged.penloom";
    fs::create_directories(damaged);
    // The file starts like a PDF, so looking at its first bytes alone wouldn't be enough to reject
    // it.
    platform::writeFileAtomically(damaged / "thumbnail.pdf", "%PDF-1.4 not really");
    EXPECT_FALSE(RecentDocumentTile::loadThumbnail(damaged, 1));

    // A link could show any file of the user's.
    const fs::path linked = folder.path() / "Linked.penloom";
    fs::create_directories(linked);
    // The link leads to a readable page, so only its being a link can be the reason for refusing
    // it.
    fs::create_symlink(packageWithPage("Real.penloom", {100, 100}) / "thumbnail.pdf", linked / "thumbnail.pdf");
    EXPECT_FALSE(RecentDocumentTile::loadThumbnail(linked, 1));
}

}  // namespace
}  // namespace penloom
