/*
 * Draws on a page through PdfPageWriter, takes the file from finish() and judges it in two ways:
 * by colours in a rendered image and by the text of its expanded content. Where a test renders, it
 * first asserts that the file is sound, so that a wrong colour points at the drawing and not at a
 * broken file. Checks give positions in points from the top left, which colorAt turns into pixels.
 * Stroke settings and transforms stay in force from call to call, so the order of calls within a
 * test matters.
 */
#include "platform/graphics/PdfPageWriter.h"

#include "platform/base/Error.h"
#include "platform/graphics/BitmapContext.h"
#include "tests/support/PdfInspection.h"
#include "tests/support/Tools.h"

#include <gmock/gmock.h>

namespace platform {
namespace {

using testing::HasSubstr;

constexpr double kPixelsPerMM = 4;
// A point is 1/72 inch and an inch 25.4 mm, so this is about 1.411 pixels; a page 200 points wide
// renders about 282 pixels wide.
constexpr double kPixelsPerPoint = kPixelsPerMM * 25.4 / 72;
constexpr Color kStrokeRed{1, 0, 0};

// Takes page points, not the units of a transform in force while drawing. The cast truncates: (60,
// 20) reads pixel (84, 28). Probes should therefore stay a point or so away from an edge, where
// the renderer may blend colours.
Color colorAt(const test::PageImage& page, double xPt, double yPt) {
    return page.pixel(static_cast<int>(xPt * kPixelsPerPoint), static_cast<int>(yPt * kPixelsPerPoint));
}

class PdfPageWriterTest : public testing::Test {
protected:
    // A skip raised in SetUp keeps the test body from running, so the tests need no check of their
    // own for the two programs.
    void SetUp() override {
        SKIP_WITHOUT_TOOL("qpdf");
        SKIP_WITHOUT_TOOL("pdftoppm");
    }
};

TEST_F(PdfPageWriterTest, DrawsFromTheTopLeftInTheUnitsOfItsTransform) {
    // A side of zero and one of infinite length are both refused at construction, before there is
    // a page to draw on.
    EXPECT_THROW(PdfPageWriter({0, 100}), Error);
    EXPECT_THROW(PdfPageWriter({100, HUGE_VAL}), Error);

    PdfPageWriter pdf({200, 100});
    pdf.fill({0, 0, 200, 100}, Color::black());
    // Doubles what follows, pen included: the corner (50, 10) lands at (100, 20), and the width of
    // 2 becomes 4 points. The horizontal part then covers y from 18 to 22 and the vertical one x
    // from 98 to 102, which is why 25 and 103 must still be black.
    pdf.concatenate(AffineTransform::scaling(2, 2));
    pdf.setStroke({.width = 2, .color = kStrokeRed, .cap = LineCap::butt});
    pdf.stroke(std::vector<Point>{{10, 10}, {50, 10}, {50, 40}});
    const std::string file = pdf.finish();
    ASSERT_TRUE(test::isSoundPdf(file));

    const test::PageImage page = test::renderPdf(file, kPixelsPerMM);
    // 200 points come to 282.2 pixels, which no image can have exactly, hence the tolerance of
    // one.
    EXPECT_NEAR(page.width, 200 * kPixelsPerPoint, 1);
    EXPECT_EQ(colorAt(page, 60, 20), kStrokeRed);
    EXPECT_EQ(colorAt(page, 100, 60), kStrokeRed);
    EXPECT_EQ(colorAt(page, 60, 25), Color::black()) << "wider than the pen";
    EXPECT_EQ(colorAt(page, 103, 20), Color::black()) << "past the corner";
}

// Red at half opacity over white gives (1, 0.5, 0.5); a second layer halves green and blue again
// to 0.25. Separate strokes must add up like this at (20, 20), while a single path has to be
// painted as one shape.
TEST_F(PdfPageWriterTest, TranslucentStrokesDarkenWhereTheyCrossButNotWhereOneCrossesItself) {
    PdfPageWriter pdf({100, 100});
    pdf.setStroke({.width = 6, .color = kStrokeRed.withAlpha(0.5)});
    pdf.stroke(std::vector<Point>{{10, 20}, {90, 20}});
    pdf.stroke(std::vector<Point>{{20, 10}, {20, 90}});
    // The last segment, from (80, 90) to (60, 50), crosses the first one at (70, 70), the point
    // probed below.
    pdf.stroke(std::vector<Point>{{40, 70}, {90, 70}, {80, 90}, {60, 50}});
    // A colour without alpha has to undo the earlier opacity; if that lingered, the line at y = 95
    // would come out pink.
    pdf.setStroke({.width = 6, .color = kStrokeRed});
    pdf.stroke(std::vector<Point>{{10, 95}, {90, 95}});
    const std::string file = pdf.finish();
    ASSERT_TRUE(test::isSoundPdf(file));

    const test::PageImage page = test::renderPdf(file, kPixelsPerMM);
    const Color once = colorAt(page, 50, 20);
    EXPECT_THAT(once, test::colorNear({1, 0.5, 0.5}));
    EXPECT_THAT(colorAt(page, 20, 20), test::colorNear({1, 0.25, 0.25}));
    EXPECT_EQ(colorAt(page, 70, 70), once) << "the same stroke";
    EXPECT_EQ(colorAt(page, 50, 95), kStrokeRed) << "opaque again";
}

TEST_F(PdfPageWriterTest, GapsAtPointsThatAreNotFiniteAndDashesOnlyWhereAsked) {
    PdfPageWriter pdf({100, 100});
    // With a butt cap the dashes end exactly at 10, 20, 30 and so on, so x = 5 lies on a dash and
    // x = 15 in a gap. A cap reaching past the ends would narrow the gaps.
    pdf.setStroke({.width = 4, .cap = LineCap::butt, .dash = {10, 10}});
    pdf.stroke(std::vector<Point>{{0, 10}, {100, 10}});
    pdf.setStroke({.width = 4, .cap = LineCap::butt});
    // The NAN point splits the path into 0 to 40 and 60 to 100. Joining its neighbours instead
    // would paint x = 50.
    pdf.stroke(std::vector<Point>{{0, 30}, {40, 30}, {NAN, 30}, {60, 30}, {100, 30}});
    pdf.stroke(std::vector<Point>{{50, 50}});
    pdf.setStroke({.width = HUGE_VAL});
    pdf.stroke(std::vector<Point>{{0, 70}, {100, 70}});
    // Maps every x to 0, so the line drawn next has no extent across the page. It comes last
    // because the transform would collapse any later stroke too.
    pdf.concatenate(AffineTransform::scaling(0, 1));
    pdf.setStroke({.width = 4});
    pdf.stroke(std::vector<Point>{{0, 90}, {100, 90}});
    const std::string file = pdf.finish();
    ASSERT_TRUE(test::isSoundPdf(file));
    EXPECT_THAT(test::expandedPdf(file), HasSubstr("[10 10] 0 d"));
    // Setting a stroke without dashes must write an empty pattern, or the earlier one would stay
    // in force in the PDF.
    EXPECT_THAT(test::expandedPdf(file), HasSubstr("[] 0 d"));

    const test::PageImage page = test::renderPdf(file, kPixelsPerMM);
    EXPECT_EQ(colorAt(page, 5, 10), Color::black());
    EXPECT_EQ(colorAt(page, 15, 10), Color::white()) << "dash gap";
    EXPECT_EQ(colorAt(page, 30, 30), Color::black());
    EXPECT_EQ(colorAt(page, 50, 30), Color::white()) << "not finite";
    EXPECT_EQ(colorAt(page, 80, 30), Color::black());
    for (const double y : {50, 70, 90})
        EXPECT_EQ(colorAt(page, 50, y), Color::white()) << "a lone point, a pen of no width, a collapsed plane: " << y;
}

TEST_F(PdfPageWriterTest, APageOfMillionsOfBytesIsCompressedInPiecesThatJoinUp) {
    PdfPageWriter pdf({100, 100});
    pdf.setStroke({.width = 0.5});
    // 200 rows of 1001 points give 200,200 points, enough text to pass the two million bytes
    // checked below. The shift of 0.00001 per row makes many x values use all four decimals, which
    // lengthens the numbers.
    for (int row = 0; row < 200; ++row) {
        std::vector<Point> zigzag;
        for (int i = 0; i <= 1000; ++i)
            zigzag.push_back({i * 0.1 + 0.00001 * row, row * 0.5 + 0.25 + (i % 2) * 0.1});
        pdf.stroke(zigzag);
    }
    // Being the last thing written, this stroke shows up over the black rows only if the content
    // is intact to its end.
    pdf.setStroke({.width = 10, .color = kStrokeRed});
    pdf.stroke(std::vector<Point>{{40, 50}, {60, 50}});
    const std::string file = pdf.finish();
    ASSERT_TRUE(test::isSoundPdf(file));
    EXPECT_GT(test::expandedPdf(file).size(), 2'000'000u) << "several pieces";
    EXPECT_EQ(colorAt(test::renderPdf(file, kPixelsPerMM), 50, 50), kStrokeRed) << "drawn last";
}

TEST_F(PdfPageWriterTest, PointsAreRoundedToFourDecimalsWithoutTrailingZeros) {
    // Rounded from each value's exact decimal expansion, halves to even.
    const std::pair<double, std::string_view> cases[] = {
        {1.5, "1.5"},
        {-2.25, "-2.25"},
        {0.1 + 0.2, "0.3"},
        {0.00004, "0"},
        {-0.00004, "0"},
        {-0.0, "0"},
        {-1e-300, "0"},
        {0.00005, "0.0001"},
        {-0.00005, "-0.0001"},
        {0.03125, "0.0312"},
        {0.09375, "0.0938"},
        {299.99995, "300"},
        {4.00001, "4"},
        {123456789.12345, "123456789.1234"},
        {1e11 + 0.25, "100000000000.25"},
        {1e20, "100000000000000000000"},
    };
    // 0.03125 and 0.09375 are exact in binary and thus true ties, going to the even digits 0.0312
    // and 0.0938. 0.00005 is no tie: the nearest double lies slightly above it, so it rounds up. A
    // value that rounds to zero must also lose its minus sign.
    for (const auto& [value, text] : cases) {
        PdfPageWriter pdf({100, 100});
        // The value serves once as x and once as y, so both coordinates go through the formatting.
        pdf.stroke(std::vector<Point>{{value, 1}, {2, value}, {3, 1}});
        const std::string number(text);
        const std::string expected = "cm\n" + number + " 1 m\n2 " + number + " l\n3 1 l\nS\n";
        EXPECT_THAT(test::expandedPdf(pdf.finish()), HasSubstr(expected)) << value;
    }
}

TEST_F(PdfPageWriterTest, ImagesCoverTheirRectangleAndKeepTheirTransparency) {
    // 40 by 20 pixels stretched to 80 by 40 points doubles each side. The colours meet at image x
    // = 20, hence at page x = 10 + 2 * 20 = 50, between the probes at 30 and 70.
    BitmapContext image(40, 20);
    image.fill(Rect{0, 0, 20, 20}, kStrokeRed);
    image.fill(Rect{20, 0, 20, 20}, Color{0, 0, 1, 0.5});
    PdfPageWriter pdf({100, 100});
    pdf.fill({0, 0, 100, 100}, Color::black());
    pdf.drawImage(image, {10, 10, 80, 40});
    const std::string file = pdf.finish();
    ASSERT_TRUE(test::isSoundPdf(file));
    EXPECT_THAT(test::expandedPdf(file), HasSubstr("/SMask"));

    const test::PageImage page = test::renderPdf(file, kPixelsPerMM);
    EXPECT_THAT(colorAt(page, 30, 30), test::colorNear(kStrokeRed));
    // Blue at half opacity over the black page gives 0.5; a lost mask would show full blue.
    EXPECT_THAT(colorAt(page, 70, 30), test::colorNear({0, 0, 0.5}));
    EXPECT_EQ(colorAt(page, 50, 60), Color::black()) << "below the image";
    EXPECT_EQ(colorAt(page, 5, 30), Color::black()) << "left of it";
}

}  // namespace
}  // namespace platform
