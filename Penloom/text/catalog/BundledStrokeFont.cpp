/*
 * Answers questions about the shipped fonts from one constant table, indexed by the enum's value.
 * Labels take another way: they are looked up by case name and do not touch the table.
 */
#include "Penloom/text/catalog/BundledStrokeFont.h"

#include "Penloom/foundation/Localization.h"

namespace penloom {
namespace {

// The views point at string literals, so what `resourceName` returns stays valid for the whole
// run.
struct FontFacts {
    std::string_view resourceName;
    StrokeFontCategory category;
};

/// In the order of the cases.
constexpr FontFacts kFonts[] = {
    {"PenloomOutline", StrokeFontCategory::sans},
    {"PenloomOutlineItalic", StrokeFontCategory::sans},
    {"HersheySans1", StrokeFontCategory::sans},
    {"HersheySerifMed", StrokeFontCategory::serif},
    {"HersheyScript1", StrokeFontCategory::script},
    {"HersheyGothEnglish", StrokeFontCategory::display},
    {"TwinSans", StrokeFontCategory::sans},
    {"EMSAllure", StrokeFontCategory::script},
    {"EMSCapitol", StrokeFontCategory::script},
    {"EMSCasualHand", StrokeFontCategory::hand},
    {"EMSDelight", StrokeFontCategory::hand},
    {"EMSHerculean", StrokeFontCategory::display},
    {"EMSNeato", StrokeFontCategory::script},
    {"EMSNixish", StrokeFontCategory::serif},
    {"EMSNixishItalic", StrokeFontCategory::serif},
    {"EMSOsmotron", StrokeFontCategory::display},
    {"EMSPancakes", StrokeFontCategory::hand},
    {"EMSReadability", StrokeFontCategory::sans},
    {"EMSReadabilityItalic", StrokeFontCategory::sans},
    {"EMSSpaceRocks", StrokeFontCategory::display},
    {"EMSSwiss", StrokeFontCategory::script},
    {"EMSTech", StrokeFontCategory::hand},
};
// Compares the counts only. Two rows in the wrong order still compile and give each font the
// other's file and category, so a new case needs its row at the same position.
static_assert(std::size(kFonts) == platform::allCases<BundledStrokeFont>().size());

}  // namespace

// The cases count up from 0 without gaps, which makes the value a row number: `hersheySerifMed` is
// 3 and finds the fourth row, "HersheySerifMed".
std::string_view resourceName(BundledStrokeFont font) {
    return kFonts[static_cast<std::size_t>(font)].resourceName;
}

StrokeFontCategory category(BundledStrokeFont font) {
    return kFonts[static_cast<std::size_t>(font)].category;
}

// Uses the case name, not the resource name: "twinSans", not "TwinSans".
std::string displayName(BundledStrokeFont font) {
    return localizedString(std::string("Pattern.TextFont.").append(platform::caseName(font)));
}

}  // namespace penloom
