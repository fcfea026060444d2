/*
 * Tests paper sizes from their measures and JSON forms up to the catalogue that offers them and
 * the page settings kept in the user defaults. A size is either standard, known by its name, or
 * custom, with measures of its own. Identifiers keep the two kinds apart, and the catalogue takes
 * them to say which sizes are disabled and which one is the saved default. The last two tests
 * write to the shared UserDefaults::standard() before the calls that read from it.
 */
#include "Penloom/document/page/PaperSize.h"

#include "Penloom/document/page/PageSettings.h"
#include "Penloom/document/page/PaperSizeCatalog.h"
#include "platform/system/UserDefaults.h"
#include "tests/support/ScopedEnvironment.h"

#include <gmock/gmock.h>

namespace penloom {
namespace {

using namespace platform;
using testing::ElementsAre;
using testing::Field;

// The id is fixed so that the identifier's JSON can be compared as literal text.
const CustomPaperSize kPostcard{*Uuid::parse("0A1B2C3D-0000-4000-8000-00000000000F"), "Postcard", 100, 148};
const auto kA4 = PaperSizeIdentifier::standard("A4");

// Serves as a set of disabled sizes: tests erase the few standard ones they want enabled, or leave
// just the custom ones.
std::set<PaperSizeIdentifier> allStandardIdentifiers() {
    std::set<PaperSizeIdentifier> identifiers;
    for (const StandardPaper paper : allCases<StandardPaper>())
        identifiers.insert(PaperSizeIdentifier::standard(PaperSize(paper).name()));
    return identifiers;
}

TEST(PaperSizeTest, EachMetricSheetIsHalfTheOneBefore) {
    for (const auto& [largest, width, height] :
         {std::tuple(StandardPaper::a0, 841, 1189), std::tuple(StandardPaper::b0, 1000, 1414)}) {
        std::pair expected(width, height);
        for (int step = 0; step <= 5; ++step) {
            // Relies on the enumerators from a0 and from b0 following one another in order of
            // decreasing size.
            const PaperSize size(static_cast<StandardPaper>(static_cast<int>(largest) + step));
            EXPECT_EQ(size.widthMM(), expected.first) << size.name();
            EXPECT_EQ(size.heightMM(), expected.second) << size.name();
            // The halved long side becomes the new width and the old width the new height. Integer
            // division drops the half millimetre: 841 × 1189 gives 594 × 841, then 420 × 594, 297
            // × 420 and, for A4, 210 × 297.
            expected = {expected.second / 2, expected.first};
        }
    }
}

TEST(PaperSizeTest, ImperialSheetsAreExactProductsOfTheirInches) {
    const std::tuple<const char*, double, double> sheets[] = {{"Letter", 8.5, 11}, {"Legal", 8.5, 14},
                                                              {"Ledger", 11, 17},  {"ANSI-C", 17, 22},
                                                              {"ANSI-D", 22, 34},  {"ANSI-E", 34, 44}};
    for (const auto& [name, width, height] : sheets) {
        const PaperSize size = PaperSize::fromStandardName(name).value();
        // Compared without tolerance, so the stored measures must not be rounded: Letter is 8.5 ×
        // 25.4 = 215.9 mm wide.
        EXPECT_EQ(std::pair(size.widthMM(), size.heightMM()), std::pair(width * 25.4, height * 25.4)) << name;
    }
}

TEST(PaperSizeTest, RoundTripsThroughItsTwoForms) {
    const std::pair<PaperSize, const char*> cases[] = {
        {StandardPaper::a4, R"("A4")"},
        {StandardPaper::ansiC, R"("ANSI-C")"},
        {PaperSize::custom("A4", 210.5, 297.5), R"({"custom":{"heightMM":297.5,"name":"A4","widthMM":210.5}})"},
        {PaperSize::custom("", 1.5, 0.5), R"({"custom":{"heightMM":0.5,"widthMM":1.5}})"},
    };
    for (const auto& [size, text] : cases) {
        // The text is compared exactly, so the order of the keys counts, and an empty name has to
        // be left out rather than written as "".
        EXPECT_EQ(size.toJson().dump(), text);
        EXPECT_EQ(decodeJson<PaperSize>(text), size) << text;
    }
    // A custom size stays custom even with the name and measures of a standard one; otherwise it
    // would come back from JSON as the other kind.
    EXPECT_NE(PaperSize::custom("A4", 210, 297), PaperSize(StandardPaper::a4));
    EXPECT_EQ(PaperSize::custom("A4", 210, 297).standardName(), std::nullopt);
}

TEST(PaperSizeTest, RejectsOtherForms) {
    EXPECT_THAT([] { (void)decodeJson<PaperSize>(R"("a4")"); },
                testing::ThrowsMessage<JsonError>("Unknown paper size name: a4"));
    // In turn: a space for the hyphen, a standard size wrapped in an object, a custom one without
    // its height, and values that are neither string nor object.
    for (const char* text : {R"("ANSI C")", R"({"standard":"A4"})", R"({"custom":{"widthMM":1}})", "4", "null"})
        EXPECT_THROW((void)decodeJson<PaperSize>(text), JsonError) << text;
}

TEST(PaperSizeTest, IdentifiersAreCodedByKindAndValue) {
    const std::pair<PaperSizeIdentifier, const char*> cases[] = {
        {PaperSizeIdentifier::standard("Folio"), R"({"kind":"standard","value":"Folio"})"},
        {PaperSizeIdentifier::custom(kPostcard.id),
         R"({"kind":"custom","value":"0A1B2C3D-0000-4000-8000-00000000000F"})"},
    };
    for (const auto& [identifier, text] : cases) {
        EXPECT_EQ(identifier.toJson().dump(), text);
        EXPECT_EQ(decodeJson<PaperSizeIdentifier>(text), identifier);
    }
    // An unknown kind is refused, and so is a custom value that does not parse as a UUID.
    for (const char* text : {R"({"kind":"other","value":"A4"})", R"({"kind":"custom","value":"A4"})"})
        EXPECT_THROW((void)decodeJson<PaperSizeIdentifier>(text), JsonError) << text;
}

TEST(PaperSizeTest, TheCatalogueListsEnabledSizesInGroupOrder) {
    auto disabled = allStandardIdentifiers();
    // Named in another order than the expected one, which goes metric, imperial, custom.
    for (const char* name : {"Letter", "B5", "A3"})
        disabled.erase(PaperSizeIdentifier::standard(name));
    const PaperSizeCatalog catalog({kPostcard}, disabled, PaperSizeIdentifier::custom(kPostcard.id));

    const auto named = [](const char* name) { return Field(&PaperSizeEntry::name, name); };
    EXPECT_THAT(catalog.enabledEntries(), ElementsAre(named("A3"), named("B5"), named("Letter"), named("Postcard")));
    // The groups keep their disabled entries: 12 and 6, although just three standard sizes are
    // enabled.
    EXPECT_EQ(catalog.metric.size(), 12U);
    EXPECT_EQ(catalog.imperial.size(), 6U);
}

TEST(PaperSizeTest, TheDefaultFallsBackToTheFirstEnabledSize) {
    const auto postcard = PaperSizeIdentifier::custom(kPostcard.id);
    const auto defaultOf = [](const std::set<PaperSizeIdentifier>& disabled, const PaperSizeIdentifier& saved) {
        const auto entry = PaperSizeCatalog({kPostcard}, disabled, saved).defaultEntry();
        return entry ? entry->name : "none";
    };
    EXPECT_EQ(defaultOf({}, kA4), "A4");
    EXPECT_EQ(defaultOf({}, postcard), "Postcard");
    // The saved default is disabled here, and in the next case its id matches no entry; both fall
    // back to A0, the first enabled size.
    EXPECT_EQ(defaultOf({kA4}, kA4), "A0");
    EXPECT_EQ(defaultOf({}, PaperSizeIdentifier::custom(Uuid::random())), "A0");

    auto disabled = allStandardIdentifiers();
    // With the standard sizes all disabled the custom one is next in line, and once that is
    // disabled too there is no default entry.
    EXPECT_EQ(defaultOf(disabled, kA4), "Postcard");
    disabled.insert(postcard);
    EXPECT_EQ(defaultOf(disabled, kA4), "none");
}

TEST(PaperSizeTest, LabelsFollowOrientationAndUnit) {
    // The expected labels contain a decimal point, so the locale is pinned for the length of the
    // test.
    const test::ScopedEnvironment locale("LC_ALL", "en_US.UTF-8");
    const PaperSizeCatalog catalog({{{}, "Roll", 1234, 5000}}, {}, kA4);
    const PaperSizeEntry a4 = catalog.defaultEntry().value();
    EXPECT_EQ(a4.label(PageOrientation::portrait, LengthUnit::millimeters), "A4 (210 × 297 mm)");
    // Landscape puts the longer side first: 297 / 25.4 = 11.69 and 210 / 25.4 = 8.27, each rounded
    // to one decimal.
    EXPECT_EQ(a4.label(PageOrientation::landscape, LengthUnit::inches), "A4 (11.7 × 8.3 in)");
    EXPECT_EQ(catalog.customs[0].label(PageOrientation::portrait, LengthUnit::millimeters), "Roll (1234 × 5000 mm)");

    // A label asked for without a unit takes it from this setting: Letter's 215.9 × 279.4 mm
    // become 21.6 × 27.9 cm.
    UserDefaults::standard().set("app.displayUnit", "cm");
    EXPECT_EQ(catalog.imperial[0].label(PageOrientation::portrait), "Letter (21.6 × 27.9 cm)");
}

TEST(PaperSizeTest, ASettingThatIsUnreadableInPartGivesItsDefault) {
    // Shows first that this size can be stored and read back, so the empty list further down is
    // due to the damaged entry beside it.
    PageSettings::setCustomPaperSizes({kPostcard});
    EXPECT_THAT(PageSettings::customPaperSizes(), ElementsAre(kPostcard));

    UserDefaults& defaults = UserDefaults::standard();
    // The second entry lacks its height, and the whole list is given up for it, the intact first
    // entry included.
    defaults.set("app.customPaperSizes",
                 JsonValue::array().append(kPostcard).append(kPostcard.toJson().remove("heightMM")));
    // With one side missing the other three are not kept at 3: all four come back as the default
    // 10.
    defaults.set("app.defaultMargins", DocumentMargins::uniform(3).toJson().remove("right"));
    // The capital letter makes this an unknown orientation, so the default, landscape, is
    // returned.
    defaults.set("app.defaultOrientation", "Portrait");
    EXPECT_THAT(PageSettings::customPaperSizes(), testing::IsEmpty());
    EXPECT_EQ(PageSettings::defaultMargins(), DocumentMargins::uniform(10));
    EXPECT_EQ(PageSettings::defaultOrientation(), PageOrientation::landscape);
}

}  // namespace
}  // namespace penloom
