/*
 * Builds custom stroke fonts for the text tests and turns what the engine draws into millimetres.
 * probeText composes a font document, stores it through addCustomFont and returns a configuration
 * that refers to it; strokesMM and originsMM then run such a configuration. Each call to probeText
 * or addCustomFont adds to the shared font settings, and nothing here takes a font out again.
 */
#include "tests/text/TestFonts.h"

#include "Penloom/geometry/Units.h"
#include "Penloom/text/catalog/StrokeFontSettings.h"
#include "platform/system/Files.h"

namespace test {

using namespace penloom;

std::string fontDocument(std::string_view glyphElements) {
    return R"(<svg><font horiz-adv-x="50"><font-face units-per-em="100" ascent="80" descent="-20"/>)" +
           std::string(glyphElements) + "</font></svg>";
}

CustomStrokeFont addCustomFont(std::string_view document) {
    const auto id = platform::Uuid::random();
    const CustomStrokeFont font{.id = id, .name = "Probe", .fileName = id.toString() + ".svg"};
    // The file is written before the settings list it, so a listed font already has its outline on
    // disk.
    platform::writeFileAtomically(font.fileLocation().value(), document);
    auto fonts = StrokeFontSettings::customStrokeFonts();
    fonts.push_back(font);
    StrokeFontSettings::setCustomStrokeFonts(fonts);
    return font;
}

TextConfig probeText(std::string text) {
    const CustomStrokeFont font = addCustomFont(fontDocument(R"(
        <glyph unicode=" " horiz-adv-x="20"/>
        <glyph unicode="a" horiz-adv-x="40" d="M0 0 H40 V50"/>
        <glyph unicode="b" horiz-adv-x="60" d="M0 0 H60 V50"/>)"));
    TextConfig config;
    config.text = std::move(text);
    config.font = StrokeFontIdentifier::custom(font.id);
    // Ten millimetres for an em of 100 units makes one unit 0.1 mm.
    config.sizeMM = 10;
    return config;
}

std::vector<Points> strokesMM(const TextConfig& config) {
    // The rectangle is off the origin and not square, so a layout that ignored its position or
    // mixed up its sides would show. Its centre is (280, 400).
    constexpr platform::Rect kDrawable{30, 50, 500, 700};
    const auto toMillimeters = platform::AffineTransform::scaling(kMillimetersPerPoint, kMillimetersPerPoint)
                                   .translated(-kDrawable.midX(), -kDrawable.midY());
    return subpathVertices(config.makeEngine()->generatePath(kDrawable, {}).transformed(toMillimeters));
}

Points originsMM(const TextConfig& config) {
    Points origins;
    // Each stroke must hold a point, as front() of an empty one is undefined.
    for (const Points& stroke : strokesMM(config))
        origins.push_back(stroke.front());
    return origins;
}

}  // namespace test
