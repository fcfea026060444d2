/*
 * Exercises the building blocks of the import one function at a time: shape elements to outlines,
 * lengths, number lists, document size and transform lists. Nearly all tests are tables of input
 * text and expected result. They also pin down how tolerant each parser is: a bad length is
 * refused whole, while number and transform lists skip bad items and keep the rest.
 */
#include "Penloom/svg/import/SVGShapes.h"

#include "Penloom/svg/import/SVGDocumentSize.h"
#include "Penloom/svg/syntax/SVGLength.h"
#include "Penloom/svg/syntax/Tokens.h"
#include "Penloom/svg/syntax/TransformList.h"
#include "platform/xml/XMLDocument.h"
#include "tests/support/GraphicsMatchers.h"
#include "tests/svg/PathText.h"

namespace penloom::svg {
namespace {

using platform::Point;
using platform::Rect;

// `tag` is all that stands between the angle brackets, attributes included, so a case can be
// written as "circle r='-1'".
platform::XMLElement element(const std::string& tag) {
    return platform::XMLDocument::parse("<" + tag + "/>").root;
}

TEST(SVGShapesTest, BuildsTheOutlineOfEachShape) {
    // A bare 1 and 2mm land on the same scale, so plain numbers are millimetres here. The
    // percentage in x2 reads as 0, like a missing attribute, the odd last number of the polygon is
    // dropped, and a negative rx leaves square corners. The prefixed path is matched by its local
    // name.
    const std::pair<const char*, const char*> cases[] = {
        {"line x1='1' y1='2mm' x2='50%' y2=' 4 '", "M1,2 L0,4"},
        {"line", "M0,0 L0,0"},
        {"polyline points='0,0 10,0 10-5'", "M0,0 L10,0 L10,-5"},
        {"polygon points='0,0 10,0 10'", "M0,0 L10,0 Z"},
        {"rect x='1' y='2' width='3' height='4' rx='-1'", "M1,2 L4,2 L4,6 L1,6 Z"},
        {"s:path xmlns:s='urn:s' d='M1 1h1'", "M1,1 L2,1"},
    };
    for (const auto& [tag, expected] : cases)
        EXPECT_EQ(test::pathText(shapePath(element(tag))), expected) << tag;
    EXPECT_EQ(shapePath(element("circle cx='1' r='5mm'"))->boundingBox(), (Rect{-4, -5, 10, 10}));
    EXPECT_EQ(shapePath(element("ellipse cy='1' rx='3' ry='2'"))->boundingBox(), (Rect{-3, -1, 6, 4}));
}

TEST(SVGShapesTest, CornerRadiiStandInForEachOtherAndFitTheSides) {
    // In a box of 20 by 4, rx='5' lends its value to ry, which is then cut to half the height,
    // giving 5 and 2. Each radius is cut on its own: rx='50' becomes 10 while ry stays 1.5. A zero
    // radius takes the other's value, as a missing one does.
    const std::pair<std::string, platform::Size> cases[] = {
        {"rx='5'", {5, 2}}, {"ry='1'", {1, 1}}, {"rx='50' ry='1.5'", {10, 1.5}}, {"rx='0' ry='1'", {1, 1}}};
    for (const auto& [radii, corner] : cases) {
        platform::Path expected;
        expected.addRoundedRect({0, 0, 20, 4}, corner.width, corner.height);
        EXPECT_EQ(shapePath(element("rect width='20' height='4' " + radii)), expected) << radii;
    }
}

TEST(SVGShapesTest, InvalidShapesHaveNoOutline) {
    // Unreadable sizes count as missing, hence no outline for a height of 9%. A polygon needs more
    // than one whole point, names are case-sensitive, and `d` means nothing on a `g`.
    for (const char* tag :
         {"path", "path d='M0'", "polyline", "polygon points='1,1 2'", "rect width='5'", "rect width='5' height='0'",
          "rect width='-5' height='5'", "rect width='5' height='9%'", "circle", "circle r='-1'", "circle r='nan'",
          "ellipse rx='1'", "ellipse ry='1'", "Line", "g d='M0 0h1'"})
        EXPECT_EQ(shapePath(element(tag)), std::nullopt) << tag;
}

TEST(SVGShapesTest, ReadsLengths) {
    // The unit is kept beside the number, not converted: −1.5e1 gives −15 with pt.
    EXPECT_EQ(parseLength("\t-1.5e1 pt "), (SVGLength{-15, SVGLengthUnit::pt}));
    EXPECT_EQ(parseLength("+.5"), (SVGLength{0.5, SVGLengthUnit::none}));
    // Unlike a number list, a length must use up its whole text. Percentages, em, upper-case units
    // and values beyond the range of a double are refused.
    for (const char* text : {"", " ", "mm", "50%", "1em", "1MM", "1 2", "1,5", "1mmmm", "1e", "inf", "1e999"})
        EXPECT_EQ(parseLength(text), std::nullopt) << text;
}

TEST(SVGShapesTest, NumberListsSplitPackedNumbersAndDropUnreadableOnes) {
    // An exponent takes whole digits, so "1E+2.5" splits into 100 and 0.5. A number with letters
    // or a percent sign attached is dropped entirely, which leaves just the 7 of "4px 50% - . 1e
    // nan 7".
    const std::pair<const char*, std::vector<double>> cases[] = {
        {"10-5+2", {10, -5, 2}},     {".5.5", {0.5, 0.5}},          {"1e-3,1E+2.5", {0.001, 100, 0.5}},
        {" 1,,2\t3\r\n", {1, 2, 3}}, {"4px 50% - . 1e nan 7", {7}}, {"", {}},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(parseNumberList(text), expected) << text;
}

TEST(SVGShapesTest, DocumentSizeComesFromLengthsThenViewBoxThenA4) {
    // 96px, 72pt and 6pc are all one inch, 25.4 mm. A percentage, a value that is not positive and
    // the enormous 1e300mm count as missing, and each side falls back separately. With 50 by 50 mm
    // over a view box of 100 by 400, the scale is 50/100 = 0.5 and not 50/400.
    const std::pair<std::string, SVGDocumentSize> cases[] = {
        {"", {210, 297, {0, 0, 210, 297}, 1}},
        {"width='100' height='5cm'", {100, 50, {0, 0, 100, 50}, 1}},
        {"width='96px' height='72pt'", {25.4, 25.4, {0, 0, 25.4, 25.4}, 1}},
        {"width='6pc' height='1e300mm'", {25.4, 297, {0, 0, 25.4, 297}, 1}},
        {"width='8.5in' height='11in' viewBox='0 0 850 1100'", {215.9, 279.4, {0, 0, 850, 1100}, 0.254}},
        {"width='100%' viewBox=' 1,2 , 800 wide 600'", {800, 600, {1, 2, 800, 600}, 1}},
        {"width='50mm' height='50mm' viewBox='0 0 100 400'", {50, 50, {0, 0, 100, 400}, 0.5}},
        // A view box without a positive width and height counts as missing.
        {"viewBox='10 10 -10 -20'", {210, 297, {0, 0, 210, 297}, 1}},
        {"width='50' viewBox='0 0 0 10'", {50, 297, {0, 0, 50, 297}, 1}},
        {"width='-50' height='0' viewBox='0 0 40 30'", {40, 30, {0, 0, 40, 30}, 1}},
        {"viewBox='0 0 800'", {210, 297, {0, 0, 210, 297}, 1}},
    };
    for (const auto& [attributes, expected] : cases) {
        SCOPED_TRACE(attributes);
        const SVGDocumentSize size = parseDocumentSize(element("svg " + attributes));
        EXPECT_DOUBLE_EQ(size.widthMM, expected.widthMM);
        EXPECT_DOUBLE_EQ(size.heightMM, expected.heightMM);
        EXPECT_THAT(size.viewBox, test::rectNear(expected.viewBox));
        EXPECT_DOUBLE_EQ(size.scale, expected.scale);
    }
}

TEST(SVGShapesTest, TransformListsActRightToLeft) {
    // For "translate(10) rotate(90)" the rotation acts first: (1, 2) goes to (−2, 1), then to (8,
    // 1). Entries with an unknown name or an unsuitable number of arguments are skipped, and a
    // missing final bracket is tolerated. The digit in "translate3d" ends the reading, so scale(5)
    // after it has no effect.
    const std::pair<const char*, Point> imagesOfOneTwo[] = {
        {"", {1, 2}},
        {"translate(10) rotate(90)", {8, 1}},
        {"scale(2),translate (1 , -1)", {4, 2}},
        {"scale(2 3)scale()", {2, 6}},
        {"matrix(1 2 3 4 5 6)", {12, 16}},
        {"rotate(90, 5, 5)", {8, 1}},
        {"rotate(90, 5)", {-2, 1}},
        {"skewX(45)", {3, 2}},
        {"skewY(45)", {1, 3}},
        {"matrix(1 0 0 1) foo(1) Scale(9) (3) translate(1 1", {2, 3}},
        {"scale(2) translate3d(1, 2, 3) scale(5)", {2, 4}},
    };
    for (const auto& [text, expected] : imagesOfOneTwo)
        EXPECT_THAT(parseTransform(text).apply({1, 2}), test::pointNear(expected)) << text;
}

}  // namespace
}  // namespace penloom::svg
