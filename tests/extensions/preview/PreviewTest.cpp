/*
 * Checks the preview program from outside, by exit code and written PDF, and its window from
 * inside, by grabbing what it shows. The program tests work on the fixture's package, with or
 * without a thumbnail, whereas the window test hands over an image directly.
 */
#include "extensions/package/PageRendering.h"
#include "extensions/preview/PreviewWindow.h"
#include "tests/extensions/PackageFixture.h"
#include "tests/support/Fixtures.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/Tools.h"

#include <QTest>

namespace penloom::extensions {
namespace {

using PreviewTest = PackageFixture;

TEST_F(PreviewTest, WritesTheThumbnailUncheckedOrElseThePlaceholder) {
    // The font library keeps its configuration until the program ends.
    const test::ScopedEnvironment leaks("ASAN_OPTIONS", "detect_leaks=0");
    ASSERT_EQ(test::runTool({PREVIEW_PROGRAM, "--pdf", output, package}).exitCode, 0);
    // A width of 420 at a height of 594 is the placeholder's shape.
    EXPECT_EQ(renderFirstPage(test::contentsOf(output), 594)->width(), 420);

    platform::writeFileAtomically(thumbnail, "any bytes");
    ASSERT_EQ(test::runTool({PREVIEW_PROGRAM, package, "--pdf", output}).exitCode, 0);
    EXPECT_EQ(test::contentsOf(output), "any bytes");
}

TEST_F(PreviewTest, FailuresEndInAnErrorExit) {
    platform::writeFileAtomically(thumbnail, "not a PDF");
    EXPECT_EQ(test::runTool({PREVIEW_PROGRAM, package}).exitCode, 1);
    // Nothing has created output as a folder, so no file can be written beneath it. That is a
    // failure of the run, exit code 1; the missing operands below are a wrong call, exit code 2.
    EXPECT_EQ(test::runTool({PREVIEW_PROGRAM, "--pdf", output / "nowhere", package}).exitCode, 1);
    EXPECT_EQ(test::runTool({PREVIEW_PROGRAM, "--pdf"}).exitCode, 2);
}

TEST_F(PreviewTest, TheWindowCentresThePageAndClosesOnEscape) {
    QImage page(100, 200, QImage::Format_RGB32);
    page.fill(Qt::red);
    PreviewWindow window("Drawing", page);
    window.resize(400, 232);
    window.show();

    const QImage shown = window.grab().toImage();
    // Centred in 400 by 232, the page covers x from 150 to 249 and y from 16 to 215. The two red
    // samples lie just inside opposite corners, the third left of the page.
    EXPECT_EQ(shown.pixelColor(152, 18), Qt::red);
    EXPECT_EQ(shown.pixelColor(247, 213), Qt::red);
    EXPECT_NE(shown.pixelColor(145, 116), Qt::red);
    QTest::keyClick(&window, Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
}  // namespace penloom::extensions
