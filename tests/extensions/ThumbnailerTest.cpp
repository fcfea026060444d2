/*
 * Runs the thumbnailer as a separate program on a package folder and checks its exit code and the
 * PNG it leaves behind.
 */
#include "tests/extensions/PackageFixture.h"
#include "tests/support/Tools.h"

#include <QImage>

namespace penloom::extensions {
namespace {

class ThumbnailerTest : public PackageFixture {
protected:
    int run(const std::string& size) {
        return test::runTool({THUMBNAILER_PROGRAM, "-s", size, package, output}).exitCode;
    }
    QImage result() const { return QImage(output.c_str(), "PNG"); }
};

TEST_F(ThumbnailerTest, APackageWithoutAThumbnailGivesThePlaceholder) {
    ASSERT_EQ(run("256"), 0);
    // The placeholder page is 420 by 594 points, so a height of 256 gives a width of 256 × 420 /
    // 594 = 181.
    EXPECT_EQ(result().size(), QSize(181, 256));
    EXPECT_EQ(result().pixelColor(2, 2), QColor(242, 242, 242));
}

TEST_F(ThumbnailerTest, BadInputIsAnErrorExitWithoutAnImage) {
    for (const char* size : {"0", "-5", "big"})
        EXPECT_EQ(run(size), 2) << size;
    // A size that is no positive number exits with 2, a thumbnail that cannot be drawn with 1. The
    // second text is a PDF without pages.
    for (const char* bytes : {"not a PDF", "%PDF-1.4\n1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n"
                                           "2 0 obj << /Type /Pages /Kids [] /Count 0 >> endobj\n"
                                           "trailer << /Root 1 0 R >>\n"}) {
        platform::writeFileAtomically(thumbnail, bytes);
        EXPECT_EQ(run("64"), 1) << bytes;
    }
    EXPECT_FALSE(std::filesystem::exists(output));
}

}  // namespace
}  // namespace penloom::extensions
