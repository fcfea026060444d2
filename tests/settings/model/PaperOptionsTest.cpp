/*
 * Covers the paper section of the output settings: switching sizes and groups, keeping a usable
 * default size, editing custom sizes, and resetting sizes, defaults and margins. PaperOptions
 * makes the changes, PageSettings and AppSettings hold them, and a paper catalog is a snapshot
 * built from them. Several tests write damaged or contradictory settings directly, to see how they
 * are read.
 */
#include "Penloom/settings/model/PaperOptions.h"

#include "Penloom/document/page/PageSettings.h"
#include "Penloom/foundation/AppSettings.h"
#include "Penloom/settings/model/OutputOptions.h"
#include "platform/system/UserDefaults.h"

#include <gmock/gmock.h>

namespace penloom {
namespace {

using namespace testing;

const auto kA4 = PaperSizeIdentifier::standard("A4");
const auto kA0 = PaperSizeIdentifier::standard("A0");
const auto kLetter = PaperSizeIdentifier::standard("Letter");
const CustomPaperSize kPostcard{*platform::Uuid::parse("1A1B2C3D-0000-4000-8000-00000000ABCD"), "Postcard", 105, 148};
const auto kPostcardIdentifier = PaperSizeIdentifier::custom(kPostcard.id);

// Leaves out the custom sizes, so disabling this set switches everything off only while no custom
// size is stored.
std::set<PaperSizeIdentifier> allStandardSizes() {
    std::set<PaperSizeIdentifier> identifiers;
    const auto catalog = OutputOptions::paperCatalog();
    for (const auto* group : {&catalog.metric, &catalog.imperial})
        for (const PaperSizeEntry& entry : *group)
            identifiers.insert(entry.identifier);
    return identifiers;
}

TEST(PaperOptionsTest, GroupSwitchEnablesAMixedGroupAndDisablesAFullOne) {
    PaperOptions::togglePaperSize(PaperSizeCatalog::fromSettings().metric[2]);
    // The catalog has to be read again after each change, since the old entries keep their former
    // isEnabled.
    auto metric = OutputOptions::paperCatalog().metric;
    ASSERT_EQ(groupState(metric), TristateState::mixed);

    PaperOptions::togglePaperGroup(metric, groupState(metric));
    metric = OutputOptions::paperCatalog().metric;
    EXPECT_EQ(groupState(metric), TristateState::on);

    PaperOptions::togglePaperGroup(metric, groupState(metric));
    metric = OutputOptions::paperCatalog().metric;
    EXPECT_EQ(groupState(metric), TristateState::off);
    // A4 went off with its group: the default follows to the first enabled size.
    EXPECT_EQ(PageSettings::defaultPaperSizeIdentifier(), kLetter);
    // An empty group counts as off, although it has no disabled entry either.
    EXPECT_EQ(groupState(std::vector<PaperSizeEntry>{}), TristateState::off);
}

TEST(PaperOptionsTest, SwitchingEverythingOffKeepsTheDefaultAndDisablesDone) {
    PageSettings::setDefaultPaperSizeIdentifier(kLetter);
    // Writing the set directly leaves the default alone, so the check for a valid default is
    // called by hand. With nothing enabled it has no size to move to, and Letter stays.
    PageSettings::setDisabledPaperSizes(allStandardSizes());
    PaperOptions::ensureValidDefaultPaperSize();
    EXPECT_EQ(PageSettings::defaultPaperSizeIdentifier(), kLetter);
    EXPECT_FALSE(OutputOptions::isDoneEnabled());
    EXPECT_EQ(PaperOptions::defaultPaperSizeSelection(), kA4);

    // Legal becomes the only enabled size. The stored default, Letter, is still off, so this
    // toggle also moves the default to Legal.
    PaperOptions::togglePaperSize(OutputOptions::paperCatalog().imperial[1]);
    EXPECT_TRUE(OutputOptions::isDoneEnabled());
    EXPECT_EQ(PageSettings::defaultPaperSizeIdentifier(), PaperSizeIdentifier::standard("Legal"));
}

TEST(PaperOptionsTest, NewNamesSkipTakenNumbers) {
    EXPECT_EQ(PaperOptions::newCustomPaperSizeName(), "Custom Size 1");
    PageSettings::setCustomPaperSizes({{platform::Uuid::random(), "Custom Size 2", 100, 100}});
    // Number 1 is free but not used: the next name comes after the taken one.
    EXPECT_EQ(PaperOptions::newCustomPaperSizeName(), "Custom Size 3");
    const CustomPaperSize fresh = PaperOptions::newCustomPaperSize();
    EXPECT_EQ(fresh.widthMM, 210);
    EXPECT_EQ(fresh.heightMM, 297);
    EXPECT_THAT(PageSettings::customPaperSizes(), SizeIs(1));  // nothing stored before the sheet saves
}

TEST(PaperOptionsTest, EditingKeepsPlaceAndSwitchAndDeletingClearsBoth) {
    const CustomPaperSize other{platform::Uuid::random(), "Other", 50, 60};
    PaperOptions::saveCustomPaperSize(kPostcard);
    PaperOptions::saveCustomPaperSize(other);
    PaperOptions::togglePaperSize(OutputOptions::paperCatalog().customs[0]);

    CustomPaperSize edited = *PaperOptions::customPaperSizeToEdit(kPostcardIdentifier);
    edited.name = "Card";
    // Saving finds the stored size by its id and replaces it in place. Appending it would put it
    // after "Other", and the switch set above has to survive as well.
    PaperOptions::saveCustomPaperSize(edited);
    EXPECT_THAT(PageSettings::customPaperSizes(), ElementsAre(edited, other));
    EXPECT_FALSE(OutputOptions::paperCatalog().customs[0].isEnabled);
    EXPECT_EQ(PaperOptions::customPaperSizeToEdit(kA4), std::nullopt);

    PageSettings::setDefaultPaperSizeIdentifier(kPostcardIdentifier);
    // Switches the postcard back on, so it is an enabled default at the time it is deleted.
    PaperOptions::togglePaperSize(OutputOptions::paperCatalog().customs[0]);
    PaperOptions::deleteCustomPaperSize(kPostcardIdentifier);
    EXPECT_THAT(PageSettings::customPaperSizes(), ElementsAre(other));
    EXPECT_THAT(PageSettings::disabledPaperSizes(), IsEmpty());
    // The default moves to the first enabled size in catalog order, which is A0, not to A4.
    EXPECT_EQ(PageSettings::defaultPaperSizeIdentifier(), kA0);

    PaperOptions::deleteCustomPaperSize(kA4);  // a standard size is never deleted
    EXPECT_EQ(PaperOptions::defaultPaperSizeSelection(), kA0);
}

TEST(PaperOptionsTest, ResetsRestoreTheirSectionsOnly) {
    PaperOptions::saveCustomPaperSize(kPostcard);
    PageSettings::setDisabledPaperSizes({kA4, kLetter, kPostcardIdentifier});
    PageSettings::setDefaultOrientation(PageOrientation::portrait);
    AppSettings::setDefaultPageColor("#FF0000FF");

    PaperOptions::resetPaperSizes();
    // The reset switches the standard sizes back on; the custom size stays off.
    EXPECT_THAT(PageSettings::disabledPaperSizes(), ElementsAre(kPostcardIdentifier));

    PageSettings::setDisabledPaperSizes({kA4});
    PaperOptions::resetPaperDefaults();
    EXPECT_EQ(PageSettings::defaultPaperSizeIdentifier(), kA4);  // stored even while A4 is off
    // A4 is stored but off, so the selection shows the first enabled size while the stored default
    // stays as it is.
    EXPECT_EQ(PaperOptions::defaultPaperSizeSelection(), kA0);
    EXPECT_EQ(PageSettings::defaultOrientation(), PageOrientation::landscape);
    EXPECT_EQ(AppSettings::defaultPageColor(), "#FFFFFF");
}

TEST(PaperOptionsTest, OneMarginOverDamagedDataKeepsTenMillimetresElsewhere) {
    platform::UserDefaults::standard().set("app.defaultMargins", "broken");
    EXPECT_EQ(PaperOptions::margin(&DocumentMargins::left), 10);
    // The four margins are stored as one value, so changing one side writes the other three too.
    // Because the damaged value reads as 10 on every side, the result is 25, 10, 10, 10, with the
    // top first.
    PaperOptions::setMargin(&DocumentMargins::top, 25);
    EXPECT_EQ(PageSettings::defaultMargins(), (DocumentMargins{25, 10, 10, 10}));
    PaperOptions::resetMarginDefaults();
    EXPECT_EQ(PageSettings::defaultMargins(), DocumentMargins::uniform(10));
}

TEST(PaperOptionsTest, DamagedDefaultReadsAsA4AndStaysStored) {
    platform::UserDefaults::standard().set("app.defaultPaperSizeIdentifier", "A3?");
    // Reading falls back to A4 without writing it, so the stored text is still "A3?" afterwards.
    EXPECT_EQ(OutputOptions::paperCatalog().savedDefaultIdentifier, kA4);
    EXPECT_EQ(platform::UserDefaults::standard().get<std::string>("app.defaultPaperSizeIdentifier"), "A3?");
}

}  // namespace
}  // namespace penloom
