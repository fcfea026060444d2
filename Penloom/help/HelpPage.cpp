/*
 * Builds the help pages: for each one its file name, its title and a table that maps placeholders
 * such as "{patternTab}" to the texts the interface itself shows, so that the help names buttons
 * and tabs as the user sees them. The function replacements sets the locale override, picks the
 * page's add function by a switch, and that function fills a Rows object whose table is then moved
 * out. The lookups depend on the locale override, which is shared state, so it has to be set
 * before the first row is made and put back after the last. Each page has its own table, and a
 * placeholder has a meaning only within its page.
 */
#include "Penloom/help/HelpPage.h"

#include "OrvaneCore/utilities/Strings.h"
#include "Penloom/foundation/AppSettings.h"
#include "Penloom/foundation/BundleInfo.h"
#include "Penloom/foundation/Localization.h"
#include "Penloom/patterns/catalog/PatternKind.h"
#include "Penloom/patterns/catalog/PatternLinks.h"

#include <initializer_list>

namespace penloom {
namespace {

using Table = std::map<std::string, std::string>;

/// Puts the locale override back however the table's building ends.
class LocaleOverride {
public:
    // The old override is saved in the initialiser, before the body replaces it. An empty locale
    // is passed on too, so it displaces an override already in force instead of leaving it in
    // place.
    explicit LocaleOverride(const std::optional<orvane::Locale>& locale) : saved_(localizationLocale()) {
        setLocalizationLocale(locale);
    }
    ~LocaleOverride() { setLocalizationLocale(saved_); }
    // A copy would put the saved locale back a second time, possibly after someone else had set
    // another.
    LocaleOverride(const LocaleOverride&) = delete;
    LocaleOverride& operator=(const LocaleOverride&) = delete;

private:
    // The override in force before this object was made; it may be empty, and is then restored as
    // empty.
    std::optional<orvane::Locale> saved_;
};

/// Adds rows in the form the page texts use.
class Rows {
public:
    /// "{appName}" opens every page.
    Rows() { table_.emplace("{appName}", BundleInfo::main().displayName()); }

    // The text is looked up at once, under the locale in force now, and stored as a finished
    // string. As emplace does not overwrite, the first row for a placeholder wins and a later one
    // with the same name is dropped silently.
    void label(std::string_view placeholder, std::string_view key) {
        table_.emplace(braced(placeholder), localizedString(key));
    }
    /// "{name}" takes the text of `prefix` + name for each name.
    void labels(std::string_view prefix, std::initializer_list<std::string_view> names) {
        // The name serves both as placeholder and as the end of the key: prefix
        // "Inspector.Layers." with "addLayer" fills "{addLayer}" from "Inspector.Layers.addLayer".
        // The prefix must therefore bring its own final dot.
        for (const std::string_view name : names)
            label(name, std::string(prefix).append(name));
    }
    // For texts that are already complete, such as numbers and addresses. The same rule holds as
    // for labels: the first row for a placeholder stays.
    void value(std::string_view placeholder, std::string text) { table_.emplace(braced(placeholder), std::move(text)); }

    void lengthUnit() {
        // Indexed by the numeric value of the display unit, so the keys must stand in the order of
        // that enumeration, and a new unit needs a new key here; otherwise the index would run
        // past the end.
        static constexpr std::string_view keys[] = {"Help.Unit.millimeters", "Help.Unit.centimeters",
                                                    "Help.Unit.inches"};
        // The unit is read from the settings when the table is built, so a table made earlier
        // keeps the old unit's name.
        label("lengthUnit", keys[static_cast<std::size_t>(AppSettings::displayUnit())]);
    }
    void resolution(std::string_view placeholder, std::string_view key, double millimeters) {
        // The key's text holds a %@ that takes the length, so the number is formatted together
        // with its wording instead of being a row of its own.
        value(placeholder, localizedDecimalFormat(key, millimeters));
    }

    // Callable only on an expiring object, as in std::move(rows).take(), because it empties the
    // table and the rows are of no use afterwards.
    [[nodiscard]] Table take() && { return std::move(table_); }

private:
    // Callers pass bare names: "lengthUnit" becomes "{lengthUnit}", the form in which the table's
    // keys are stored.
    static std::string braced(std::string_view name) { return std::string("{").append(name).append("}"); }

    Table table_;
};

// The language for the encyclopedia addresses, found in three steps: the locale given, if it has a
// language code; else the first of the user's preferred languages; else English. The result is
// thus never empty.
std::string kindLanguageCode(const std::optional<orvane::Locale>& locale) {
    if (locale && !locale->languageCode().empty())
        return locale->languageCode();
    const auto preferred = orvane::Locale::preferredLanguages();
    // Only the first preferred language is looked at. If its code is empty, the ones after it are
    // not tried and the answer is "en".
    if (!preferred.empty() && !orvane::Locale{preferred.front()}.languageCode().empty())
        return orvane::Locale{preferred.front()}.languageCode();
    return "en";
}

// Makes a group of rows for each pattern kind, with the case name as the stem: a kind named
// "spiral" would fill "{spiralName}", "{spiralVisual}", "{spiralMechanic}" and
// "{spiralWikipedia}". Renaming a case therefore renames its placeholders, and the page text has
// to follow.
void addPatternKinds(Rows& rows, const std::optional<orvane::Locale>& locale) {
    // Worked out once before the loop, since it is the same for every kind.
    const std::string language = kindLanguageCode(locale);
    for (const PatternKind kind : platform::allCases<PatternKind>()) {
        const std::string name(platform::caseName(kind));
        rows.value(name + "Name", localizedName(kind));
        rows.value(name + "Visual", visualDescription(kind));
        rows.value(name + "Mechanic", mechanicDescription(kind));
        rows.value(name + "Wikipedia", encyclopediaURL(kind, language));
        // This address is optional: a kind without one gets no "Wolfram" row at all, not an empty
        // one, so the page text should use that placeholder only for kinds that have it.
        if (auto address = mathEncyclopediaURL(kind))
            rows.value(name + "Wolfram", std::move(*address));
    }
}

// The placeholder names are fixed by the page text, the keys by the interface. Changing the first
// argument of a row means changing the help text in every language; changing the second only
// changes where the words come from.
void addGettingStarted(Rows& rows) {
    rows.label("gettingStarted", "Help.Index.gettingStarted");
    rows.label("newDocumentButton", "Welcome.newDocumentButton");
    rows.label("patternBrowser", "Pattern.Browser.title");
    rows.label("browsePatternsMenu", "Pattern.Browser.menuItem");
    rows.label("patternTab", "Inspector.Tab.patternLabel");
    rows.label("pageTab", "Inspector.Tab.pageLabel");
    rows.label("exportHeader", "Inspector.Document.exportHeader");
    rows.label("exportSVGButton", "Inspector.Document.exportSVGButton");
    // These names are the same in the page text and in the keys, so the short form will do.
    rows.labels("Inspector.Layers.", {"addLayer", "addPatternLayer", "addTextLayer", "addSVGLayer",
                                      "addCalibrationLayer"});
    rows.labels("Inspector.Pattern.", {"designMode", "formulaMode"});
}

// The longest of the interface tables. Several placeholders share one key, for example
// "{renderWobble}" and "{lineWobble}", because the page speaks of the same word in different
// places; they can be given different keys later without touching the text.
void addInspector(Rows& rows) {
    rows.label("inspectorTitle", "Help.Index.inspector");
    rows.label("patternTab", "Inspector.Tab.patternLabel");
    rows.label("textTab", "Inspector.Tab.textLabel");
    rows.label("svgTab", "Inspector.Tab.svgLabel");
    rows.label("calibrationTab", "Inspector.Tab.calibrationLabel");
    rows.label("outputTab", "Inspector.Tab.outputLabel");
    rows.label("pageTab", "Inspector.Tab.pageLabel");
    rows.label("strokeHeader", "Inspector.Tab.strokeLabel");
    // Here the placeholder is named after the button, but the words come from its tooltip's key;
    // the same goes for the reset button.
    rows.label("shuffleButton", "Inspector.Pattern.randomizeTooltip");
    rows.label("resetButton", "Inspector.Pattern.resetTooltip");
    rows.label("splitSection", "Inspector.Pattern.splitSectionHeader");
    rows.lengthUnit();
    rows.label("renderStyleHeader", "Inspector.RenderStyle.header");
    rows.label("renderOutline", "Inspector.RenderStyle.outline");
    rows.label("renderWobble", "Inspector.RenderStyle.wobble");
    rows.label("renderNestedOutlines", "Inspector.RenderStyle.nestedOutlines");
    rows.label("renderParallelHatch", "Inspector.RenderStyle.parallelHatch");
    rows.label("renderCrosshatch", "Inspector.RenderStyle.crosshatch");
    rows.label("renderStipple", "Inspector.RenderStyle.stipple");
    rows.label("renderDotted", "Inspector.RenderStyle.dotted");
    rows.label("renderTick", "Inspector.RenderStyle.tick");
    rows.label("fillHeader", "Inspector.RenderStyle.fill");
    rows.label("styleNone", "Inspector.RenderStyle.none");
    rows.label("lineWobble", "Inspector.RenderStyle.wobble");
    rows.label("lineDotted", "Inspector.RenderStyle.dotted");
    rows.label("lineTick", "Inspector.RenderStyle.tick");
    rows.label("fillConcentric", "Inspector.RenderStyle.fillStyleConcentric");
    rows.label("fillSpiral", "Inspector.RenderStyle.fillStyleSpiral");
    rows.label("fillParallel", "Inspector.RenderStyle.fillStyleParallel");
    rows.label("fillWobbleLines", "Inspector.RenderStyle.fillStyleWobbleLines");
    rows.label("fillCrosshatch", "Inspector.RenderStyle.crosshatch");
    rows.label("fillStipple", "Inspector.RenderStyle.stipple");
    // Has a prefix because "{rotationLabel}" is filled further down from
    // "Inspector.Style.rotationLabel". Under the same name, only the row added first would remain.
    rows.label("nestedRotationLabel", "Inspector.RenderStyle.rotationLabel");
    rows.label("nestedOriginXLabel", "Inspector.RenderStyle.originXLabel");
    rows.label("nestedOriginYLabel", "Inspector.RenderStyle.originYLabel");
    rows.label("renderCountLabel", "Inspector.RenderStyle.countLabel");
    // Kept apart from "{scaleLabel}", which comes from "Inspector.Style.", for the same reason as
    // the rotation label.
    rows.label("renderScaleLabel", "Inspector.RenderStyle.scaleLabel");
    rows.label("masksHeader", "Inspector.Masks.header");
    rows.label("addMask", "Inspector.Masks.addMask");
    rows.label("maskRectangle", "Inspector.Masks.addRectangle");
    rows.label("maskEllipse", "Inspector.Masks.addEllipse");
    rows.label("svgReplaceButton", "Inspector.Layers.svgReplaceButton");
    rows.label("styleLabel", "Inspector.RenderStyle.styleLabel");
    rows.label("settingsTitle", "Settings.Navigation.title");
    rows.label("inkrelayTitle", "Settings.Inkrelay.modalTitle");
    rows.labels("Inspector.Pattern.", {"designMode", "formulaMode"});
    rows.labels("Inspector.Style.", {"colorLabel", "widthLabel", "dashLabel", "gapLabel", "transformHeader",
                                     "plotterSpeedHeader", "plotterSpeedCustomLabel", "alignLabel", "scaleLabel",
                                     "rotationLabel", "offsetXLabel", "offsetYLabel"});
    // These names must not repeat any from the "Inspector.Style." list above, since both lists go
    // into one table without their prefixes.
    rows.labels("Inspector.RenderStyle.",
                {"lineHeader",     "repeatHeader",    "linePlain",       "repeatNested",    "repeatRadial",
                 "repeatGrid",     "repeatMirror",    "radiusLabel",     "faceOutwardLabel", "columnsLabel",
                 "rowsLabel",      "spacingXLabel",   "spacingYLabel",   "brickOffsetLabel", "mirrorAxisLabel",
                 "wobbleStyleLabel", "amountLabel",   "frequencyLabel",  "passesLabel",     "dotSizeLabel",
                 "spacingLabel",   "tickSideLabel",   "tickLengthLabel", "angleLabel",      "secondAngleLabel",
                 "jitterLabel",    "insetLabel",      "distributionLabel", "densityLabel"});
    rows.labels("Inspector.Document.", {"paperHeader", "pageSizeLabel", "orientationLabel", "backgroundColorLabel",
                                        "marginsHeader", "exportHeader", "exportSVGButton", "exportPDFButton",
                                        "printButton", "sendToInkrelayButton"});
}

// The page's own title comes from "Help.Index.layers", the same key that title() uses, so that the
// text and the list of pages agree.
void addLayers(Rows& rows) {
    rows.label("layersTitle", "Help.Index.layers");
    rows.label("textTab", "Inspector.Tab.textLabel");
    rows.label("outputTab", "Inspector.Tab.outputLabel");
    rows.label("exportHeader", "Inspector.Document.exportHeader");
    rows.label("transformHeader", "Inspector.Style.transformHeader");
    rows.labels("Inspector.Layers.", {"addLayer", "addPatternLayer", "addTextLayer", "addSVGLayer",
                                      "addCalibrationLayer", "duplicateLayer", "deleteLayer"});
}

// Takes the locale as well, although the override is already set, because the encyclopedia
// addresses need a language code and not just localised text.
void addPatterns(Rows& rows, const std::optional<orvane::Locale>& locale) {
    rows.label("patternsTitle", "Help.Index.patterns");
    rows.label("patternTab", "Inspector.Tab.patternLabel");
    rows.label("outputTab", "Inspector.Tab.outputLabel");
    rows.label("patternBrowser", "Pattern.Browser.title");
    rows.label("browsePatternsMenu", "Pattern.Browser.menuItem");
    // Counted from the enumeration, so the number in the help follows when a kind is added or
    // removed.
    rows.value("patternCount", std::to_string(platform::allCases<PatternKind>().size()));
    rows.label("familyCurves", "Pattern.MathFamily.curves");
    rows.label("familyShapes", "Pattern.MathFamily.shapes");
    rows.label("familyPoints", "Pattern.MathFamily.points");
    rows.label("familyMultiline", "Pattern.MathFamily.multiline");
    rows.label("familyTilings", "Pattern.MathFamily.tilings");
    rows.label("familyGridsPacking", "Pattern.MathFamily.gridsPacking");
    rows.label("familyGenerativeSystems", "Pattern.MathFamily.generativeSystems");
    rows.label("familySimulation", "Pattern.MathFamily.simulation");
    rows.label("jigsawColumns", "Inspector.Pattern.jigsawColumnsLabel");
    rows.label("jigsawRows", "Inspector.Pattern.jigsawRowsLabel");
    rows.label("jigsawTabSize", "Inspector.Pattern.jigsawTabSizeLabel");
    rows.label("jigsawJitter", "Inspector.Pattern.jigsawJitterLabel");
    rows.label("jigsawDensity", "Inspector.Pattern.jigsawDensityLabel");
    // The same key fills "{fillHeader}" on the inspector page. Placeholder names are not shared
    // between pages, so rows cannot be copied from one to another without checking the text.
    rows.label("fillStyle", "Inspector.RenderStyle.fill");
    rows.label("fillConcentric", "Inspector.RenderStyle.fillStyleConcentric");
    rows.label("fillSpiral", "Inspector.RenderStyle.fillStyleSpiral");
    rows.label("splitSection", "Inspector.Pattern.splitSectionHeader");
    rows.label("splitInterleave", "Inspector.Pattern.splitStrategyInterleave");
    rows.label("splitRandom", "Inspector.Pattern.splitStrategyRandom");
    rows.label("subdivisionSplitBalance", "Inspector.Pattern.subdivisionBalanceLabel");
    rows.label("subdivisionSizeVariety", "Inspector.Pattern.subdivisionStopChanceLabel");
    rows.label("subdivisionOrientationBias", "Inspector.Pattern.subdivisionOrientationBiasLabel");
    rows.label("subdivisionMotif", "Inspector.Pattern.subdivisionMotifLabel");
    rows.label("subdivisionShape", "Inspector.Pattern.subdivisionTypeLabel");
    addPatternKinds(rows, locale);
}

// Names both the export section's buttons and the places in the settings that the page refers to.
void addExporting(Rows& rows) {
    rows.label("exportingTitle", "Help.Index.exporting");
    rows.label("inkrelayTitle", "Settings.Inkrelay.modalTitle");
    rows.label("settingsTitle", "Settings.Navigation.title");
    rows.label("outputTab", "Inspector.Tab.outputLabel");
    rows.label("pageTab", "Inspector.Tab.pageLabel");
    rows.labels("Inspector.Document.",
                {"exportHeader", "exportSVGButton", "exportPDFButton", "printButton", "sendToInkrelayButton"});
}

// Covers the general settings, the output options and the connection settings in one table, so the
// names from all three must differ from each other.
void addSettings(Rows& rows) {
    rows.label("settingsTitle", "Settings.Navigation.title");
    rows.label("settingsGeneralTitle", "Settings.General.title");
    rows.lengthUnit();
    rows.label("outputOptionsTitle", "Settings.OutputOptions.modalTitle");
    rows.label("doneButton", "Settings.OutputOptions.done");
    rows.label("fontCategorySans", "Pattern.TextFontCategory.sans");
    rows.label("fontCategorySerif", "Pattern.TextFontCategory.serif");
    rows.label("fontCategoryScript", "Pattern.TextFontCategory.script");
    rows.label("fontCategoryDisplay", "Pattern.TextFontCategory.display");
    rows.label("fontCategoryHand", "Pattern.TextFontCategory.hand");
    rows.label("fontCategoryCustom", "Pattern.TextFontCategory.custom");
    rows.label("pageTab", "Inspector.Tab.pageLabel");
    rows.label("textTab", "Inspector.Tab.textLabel");
    rows.label("inkrelayTitle", "Settings.Inkrelay.modalTitle");
    rows.label("settingsAppUpdateTitle", "Settings.AppUpdate.title");
    rows.label("hostNameLabel", "Settings.Inkrelay.hostnameLabel");
    rows.label("apiKeyLabel", "Settings.Inkrelay.apiKeyLabel");
    rows.label("testConnectionButton", "Settings.Inkrelay.testConnection");
    rows.label("exportingTitle", "Help.Index.exporting");
    // The lengths are in millimetres whatever the display unit is, and are written out here, so
    // they must be kept equal to the resolutions that the settings really offer.
    rows.resolution("resolutionUltraFine", "Settings.General.resolutionOptionUltraFine%@", 0.025);
    rows.resolution("resolutionVeryFine", "Settings.General.resolutionOptionVeryFine%@", 0.05);
    rows.resolution("resolutionFine", "Settings.General.resolutionOptionFine%@", 0.1);
    rows.resolution("resolutionStandard", "Settings.General.resolutionOptionStandard%@", 0.25);
    rows.resolution("resolutionDraft", "Settings.General.resolutionOptionDraft%@", 0.5);
    rows.labels("Settings.General.", {"lengthUnitLabel", "unitMillimeters", "unitCentimeters", "unitInches",
                                      "defaultsLabel", "manageOutputOptions", "inkrelayLabel", "inkrelayButton",
                                      "renderResolutionLabel"});
    // "{orientationLabel}" and "{colorLabel}" come from the output options here, whereas the
    // inspector page takes those names from its own keys.
    rows.labels("Settings.OutputOptions.",
                {"segmentPaper",        "segmentStroke",         "segmentFont",       "paperSizesSection",
                 "metricSection",       "imperialSection",       "customSection",     "addCustom",
                 "editButton",          "deleteButton",          "paperDefaultsSection", "marginDefaultsSection",
                 "paperSizeLabel",      "orientationLabel",      "colorLabel",        "strokeDefaultsSection",
                 "strokeWidthLabel",    "fontsSection",          "addCustomFont",     "fontDefaultsSection",
                 "fontLabel",           "fontHeightLabel"});
    // "{pageSizeLabel}" is the inspector's label and stands beside "{paperSizeLabel}" from the
    // output options above; the two are separate rows.
    rows.labels("Inspector.Document.", {"marginTopLabel", "marginBottomLabel", "marginLeftLabel", "marginRightLabel",
                                        "pageSizeLabel", "sendToInkrelayButton"});
}

void addSettingsAppUpdate(Rows& rows) {
    // The key that other pages use for "{settingsTitle}"; this page's text calls it
    // "{settingsMenu}".
    rows.label("settingsMenu", "Settings.Navigation.title");
    rows.label("settingsAppUpdateSection", "Settings.AppUpdate.title");
    rows.label("automaticallyChecksForUpdates", "Settings.AppUpdate.automaticallyChecksForUpdatesToggle");
    rows.label("automaticallyDownloadsUpdates", "Settings.AppUpdate.automaticallyDownloadsUpdatesToggle");
    rows.label("checkForUpdatesMenu", "Menu.App.checkForAppUpdate");
}

// The program is installed and removed by the system's package manager, so this page names no uninstaller.
void addFrequentlyAskedQuestions(Rows& rows) {
    // Most rows repeat ones from other pages, as each table has to be complete in itself: nothing
    // is inherited except "{appName}".
    rows.label("frequentlyAskedQuestions", "Help.Index.frequentlyAskedQuestions");
    rows.label("sendToInkrelayButton", "Inspector.Document.sendToInkrelayButton");
    rows.label("inkrelayTitle", "Settings.Inkrelay.modalTitle");
    rows.label("settingsTitle", "Settings.Navigation.title");
    rows.label("addLayer", "Inspector.Layers.addLayer");
    rows.label("addSVGLayer", "Inspector.Layers.addSVGLayer");
    rows.label("patternTab", "Inspector.Tab.patternLabel");
    rows.label("splitSection", "Inspector.Pattern.splitSectionHeader");
    rows.label("feedbackMenu", "Menu.Help.feedback");
    rows.label("pageTab", "Inspector.Tab.pageLabel");
    rows.label("outputTab", "Inspector.Tab.outputLabel");
    rows.label("plotterSpeedHeader", "Inspector.Style.plotterSpeedHeader");
    rows.label("testConnectionButton", "Settings.Inkrelay.testConnection");
    rows.label("settingsAppUpdateSection", "Settings.AppUpdate.title");
}

}  // namespace

std::string filename(HelpPage page) {
    // The one page whose file is not named after its case.
    if (page == HelpPage::frequentlyAskedQuestions)
        return "FrequentlyAskedQuestionsDirect";
    // A case named "patterns" gives "Patterns", so renaming a case means renaming its file too.
    return orvane::capitalizingFirstLetter(platform::caseName(page));
}

// The two settings pages borrow the titles of the settings themselves. Any other page uses
// "Help.Index." and its case name, so a new page needs a text under that key.
std::string title(HelpPage page) {
    switch (page) {
    case HelpPage::settings: return localizedString("Settings.Navigation.title");
    case HelpPage::settingsAppUpdate: return localizedString("Settings.AppUpdate.title");
    default: return localizedString(std::string("Help.Index.").append(platform::caseName(page)));
    }
}

std::map<std::string, std::string> replacements(HelpPage page, const std::optional<orvane::Locale>& locale) {
    // Must come before the rows, whose constructor and add functions look up texts straight away.
    // It also needs a name: an unnamed temporary would end with this statement and restore the old
    // locale before any lookup.
    const LocaleOverride override(locale);
    Rows rows;
    // There is no default, so a page without a case here would get a table with "{appName}" alone.
    switch (page) {
    case HelpPage::gettingStarted: addGettingStarted(rows); break;
    case HelpPage::inspector: addInspector(rows); break;
    case HelpPage::layers: addLayers(rows); break;
    case HelpPage::patterns: addPatterns(rows, locale); break;
    case HelpPage::exporting: addExporting(rows); break;
    case HelpPage::settings: addSettings(rows); break;
    case HelpPage::settingsAppUpdate: addSettingsAppUpdate(rows); break;
    case HelpPage::frequentlyAskedQuestions: addFrequentlyAskedQuestions(rows); break;
    }
    // The table is moved into the result before the locals are destroyed; only then does the
    // override go back. The texts are finished strings by now, so this does not alter them.
    return std::move(rows).take();
}

// Title and replacements are fixed when the page is made; after a change of language or display
// unit the page has to be made again. The page ID is the bare case name and does not depend on the
// language.
orvane::DocumentationPage documentationPage(HelpPage page) {
    return {.pageID = std::string(platform::caseName(page)),
            .filename = filename(page),
            .fileFormat = orvane::DocumentationFileFormat::markdown,
            .title = title(page),
            .replacements = replacements(page)};
}

std::vector<orvane::DocumentationPage> helpDocumentationPages() {
    std::vector<orvane::DocumentationPage> pages;
    // The pages come in the order of the enumeration's cases.
    for (const HelpPage page : platform::allCases<HelpPage>())
        pages.push_back(documentationPage(page));
    return pages;
}

// The space above a section, judged by the heading it starts with. For "\n\n### Layers" the line
// breaks are skipped and the result is 30; "#### Layers" gives 18, and "## Layers" or plain text
// gives 0.
int sectionTopPadding(std::string_view sectionMarkdown) {
    const auto start = sectionMarkdown.find_first_not_of("\r\n");
    // A section that is empty or holds only line breaks has no start; it becomes an empty view,
    // since substr would throw for npos, and ends with 0.
    const std::string_view rest = start == sectionMarkdown.npos ? std::string_view{} : sectionMarkdown.substr(start);
    if (rest.starts_with("#### "))
        return 18;
    // The space after the marks is part of the test, so "####" cannot match here and the order of
    // the two tests does not matter. "###Layers", without a space, counts as text.
    if (rest.starts_with("### "))
        return 30;
    return 0;
}

}  // namespace penloom
