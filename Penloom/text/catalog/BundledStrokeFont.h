#pragma once

#include "Penloom/text/catalog/StrokeFontCategory.h"

namespace penloom {

/// The fonts shipped with the program, in the order in which they are listed.
enum class BundledStrokeFont {
    penloomOutline,
    penloomOutlineItalic,
    hersheySans1,
    hersheySerifMed,
    hersheyScript1,
    hersheyGothEnglish,
    twinSans,
    emsAllure,
    emsCapitol,
    emsCasualHand,
    emsDelight,
    emsHerculean,
    emsNeato,
    emsNixish,
    emsNixishItalic,
    emsOsmotron,
    emsPancakes,
    emsReadability,
    emsReadabilityItalic,
    emsSpaceRocks,
    emsSwiss,
    emsTech,
};
constexpr auto caseNames(BundledStrokeFont) {
    return platform::nameTable("penloomOutline", "penloomOutlineItalic", "hersheySans1", "hersheySerifMed",
                               "hersheyScript1", "hersheyGothEnglish", "twinSans", "emsAllure", "emsCapitol",
                               "emsCasualHand", "emsDelight", "emsHerculean", "emsNeato", "emsNixish",
                               "emsNixishItalic", "emsOsmotron", "emsPancakes", "emsReadability",
                               "emsReadabilityItalic", "emsSpaceRocks", "emsSwiss", "emsTech");
}

/// The name of the font's file in resources/fonts, without ".svg".
[[nodiscard]] std::string_view resourceName(BundledStrokeFont font);
/// The group under which the font is listed; never `custom`.
[[nodiscard]] StrokeFontCategory category(BundledStrokeFont font);
/// The font's name in the current language.
[[nodiscard]] std::string displayName(BundledStrokeFont font);

}  // namespace penloom
