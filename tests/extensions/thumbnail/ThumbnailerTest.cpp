/*
 * Follows a drawing from a saved document to the PNG that the thumbnailer makes of it, and checks
 * the placeholder and the error exits as well. The program runs as a process of its own and knows
 * a document only by what was saved in the package folder. Tests that save nothing therefore start
 * from an empty package.
 */
#include "tests/extensions/PackageFixture.h"
#include "tests/support/Tools.h"
#include "tests/support/document/SampleDocument.h"

#include <QImage>

namespace penloom::extensions {
namespace {

// Adds up the differences of the three channels, from 0 for equal colours to 765 between black and
// white. Alpha is ignored.
int colorDistance(QRgb a, QRgb b) {
    return qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
}

class ThumbnailerTest : public PackageFixture {
protected:
    int run(const std::string& size) {
        return test::runTool({THUMBNAILER_PROGRAM, "-s", size, package, output}).exitCode;
    }
    QImage result() const { return QImage(output.c_str(), "PNG"); }
};

TEST_F(ThumbnailerTest, ASavedDocumentShowsItsDrawing) {
    // A red bar of 100 × 10 mm, which lands in the middle of the A4 page.
    const LayerAttributes bar = test::svgLayer("Bar", R"(<svg width="100mm" height="20mm" viewBox="0 0 100 20">
        <path d="M0 10H100" stroke="#FF0000" stroke-width="10"/></svg>)");
    // The save must be complete before the program starts, since the package is all that it can
    // read.
    test::saveAndWait(*PenloomDocument::create(test::modelWith({bar})), package);

    ASSERT_EQ(run("297"), 0);
    const QImage image = result();
    ASSERT_EQ(image.size(), QSize(210, 297)) << "a pixel to the millimetre";
    // Centred on 210 by 297 mm, the bar covers x from 55 to 155 and y from 143.5 to 153.5. These
    // points lie inside it, the blank ones in a corner, to its left, above and to its right. The
    // allowance of 6 leaves room for small colour shifts in drawing.
    for (const QPoint inked : {QPoint(58, 148), QPoint(105, 146), QPoint(152, 150)})
        EXPECT_LE(colorDistance(image.pixel(inked), qRgb(255, 0, 0)), 6) << inked.x();
    for (const QPoint blank : {QPoint(2, 2), QPoint(45, 148), QPoint(105, 138), QPoint(165, 148)})
        EXPECT_LE(colorDistance(image.pixel(blank), qRgb(255, 255, 255)), 6) << blank.x();
}

TEST_F(ThumbnailerTest, APackageWithoutAThumbnailGivesThePlaceholder) {
    ASSERT_EQ(run("256"), 0);
    EXPECT_EQ(result().size(), QSize(181, 256));
    // A gray of 0.95 × 255 = 242.25 gives 242.
    EXPECT_EQ(result().pixelColor(2, 2), QColor(242, 242, 242));
}

TEST_F(ThumbnailerTest, BadInputIsAnErrorExitWithoutAnImage) {
    for (const char* size : {"0", "-5", "big"})
        EXPECT_EQ(run(size), 2) << size;
    for (const char* bytes : {"not a PDF", "%PDF-1.4\n1 0 obj << /Type /Catalog /Pages 2 0 R >> endobj\n"
                                           "2 0 obj << /Type /Pages /Kids [] /Count 0 >> endobj\n"
                                           "trailer << /Root 1 0 R >>\n"}) {
        platform::writeFileAtomically(thumbnail, bytes);
        EXPECT_EQ(run("64"), 1) << bytes;
    }
    // Holds for all the runs above: none of them may leave even a partial image.
    EXPECT_FALSE(std::filesystem::exists(output));
}

}  // namespace
}  // namespace penloom::extensions
