/*
 * Checks how typed width and height text becomes a stored paper size in millimetres. The draft
 * parses the text, converts it from the chosen unit, and reports either a message key through
 * problem() or a finished size through result(). The last test runs the draft together with
 * PaperOptions and PageSettings, to show that repeated editing does not wear the stored numbers
 * down.
 */
#include "Penloom/settings/model/CustomPaperSizeDraft.h"

#include "Penloom/document/page/PageSettings.h"
#include "Penloom/settings/model/PaperOptions.h"

#include <gmock/gmock.h>

#include <limits>

namespace penloom {
namespace {

const CustomPaperSize kA4Like{*platform::Uuid::parse("2A1B2C3D-0000-4000-8000-00000000ABCD"), "Sheet", 210, 297};

TEST(CustomPaperSizeDraftTest, ReadsTypedDimensions) {
    struct Case {
        const char* text;
        std::optional<double> value;
    };
    // A comma counts as a decimal separator, so "1.000,5" has two of them and is refused. Letters
    // are dropped, not interpreted: "1e3" leaves 13, not 1000, and "nan" leaves nothing to read.
    const Case cases[] = {{"210 mm", 210},           {"8,27", 8.27},        {"1e3", 13},
                          {"1.000,5", std::nullopt}, {"", std::nullopt},    {"12.5.3", std::nullopt},
                          {"nan", std::nullopt},     {"inf", std::nullopt}, {"-5", -5}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(CustomPaperSizeDraft::parseDimension(c.text), c.value);
    }
}

TEST(CustomPaperSizeDraftTest, BadSizesKeepSaveDisabledWithAMessage) {
    struct Case {
        LengthUnit unit;
        const char* width;
        const char* problem;
    };
    // Limits apply in millimetres after conversion: 0.39 inches is 9.906 mm and too small, 400
    // inches is 10160 mm and too large. A negative number can be read, so it counts as too small,
    // not as unreadable.
    const Case cases[] = {
        {LengthUnit::millimeters, "9.9", "Settings.OutputOptions.editSizeTooSmall"},
        {LengthUnit::millimeters, "0", "Settings.OutputOptions.editSizeTooSmall"},
        {LengthUnit::millimeters, "-5", "Settings.OutputOptions.editSizeTooSmall"},
        {LengthUnit::millimeters, "nan", "Settings.OutputOptions.editSizeUnreadable"},
        {LengthUnit::millimeters, "12.5.3", "Settings.OutputOptions.editSizeUnreadable"},
        {LengthUnit::millimeters, "10001", "Settings.OutputOptions.editSizeTooLarge"},
        {LengthUnit::inches, "0.39", "Settings.OutputOptions.editSizeTooSmall"},
        {LengthUnit::inches, "400", "Settings.OutputOptions.editSizeTooLarge"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.width);
        // Name and height stay valid, so the width alone can cause the problem.
        CustomPaperSizeDraft draft(kA4Like, c.unit);
        draft.widthText = c.width;
        EXPECT_EQ(draft.problem(), c.problem);
        EXPECT_EQ(draft.result(), std::nullopt);
    }
    CustomPaperSizeDraft blank(kA4Like, LengthUnit::millimeters);
    for (const char* name : {" \n ", "\u00A0\u3000"}) {  // also no-break and ideographic spaces
        blank.name = name;
        EXPECT_EQ(blank.problem(), "Settings.OutputOptions.editNameMissing");
    }
}

TEST(CustomPaperSizeDraftTest, SavesTheShorterSideAsWidthClampedTo5000) {
    CustomPaperSizeDraft draft(kA4Like, LengthUnit::millimeters);
    draft.name = "  Poster ";
    draft.widthText = "6000";
    draft.heightText = "200";
    // 6000 is accepted but cut to 5000, and then the sides swap so that 200 becomes the width.
    EXPECT_EQ(draft.result(), (CustomPaperSize{kA4Like.id, "Poster", 200, 5000}));

    CustomPaperSizeDraft inches(kA4Like, LengthUnit::inches);
    inches.widthText = "0.394";
    // 0.394 × 25.4 = 10.0076, just large enough to be accepted.
    EXPECT_NEAR(inches.result()->widthMM, 10.0076, 1e-9);
}

TEST(CustomPaperSizeDraftTest, InchesSurviveTenSaveAndReopenCycles) {
    const CustomPaperSize odd{kA4Like.id, "Odd", 123.456789, 234.5678901};
    PaperOptions::saveCustomPaperSize(odd);
    for (int cycle = 0; cycle < 10; ++cycle) {
        const auto stored = *PaperOptions::customPaperSizeToEdit(PaperSizeIdentifier::custom(odd.id));
        const CustomPaperSizeDraft draft(stored, LengthUnit::inches);
        // 123.456789 mm is about 4.8605 inches, shown as "4.86". Converting that text back would
        // give 123.444, so result() has to keep the stored number while the text is untouched.
        EXPECT_EQ(draft.widthText, "4.86");
        PaperOptions::saveCustomPaperSize(*draft.result());
    }
    EXPECT_EQ(PageSettings::customPaperSizes().front(), odd);

    // A typed value is taken as typed, then kept as stored.
    CustomPaperSizeDraft typed(odd, LengthUnit::inches);
    typed.widthText = "8.5";
    // 8.5 × 25.4 = 215.9, still below the untouched height of 234.5678901, so the sides do not
    // swap.
    EXPECT_DOUBLE_EQ(typed.result()->widthMM, 215.9);
}

}  // namespace
}  // namespace penloom
