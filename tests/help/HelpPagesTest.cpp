/*
 * Checks the help pages against the strings, links and settings that fill them. Tests of page text
 * go through `loaded`, which gives a view model the page description and a provider tied to the
 * English folder, while tests of the tables read `replacements` directly. Expected labels mostly
 * come from `localizedString`, so a reworded label does not break them, but table sizes are fixed
 * numbers. The display unit and the locale override are shared state set by the tests themselves,
 * so their order against the table calls matters.
 */
#include "OrvaneCore/documentation/pages/DocumentationPageViewModel.h"
#include "Penloom/foundation/AppSettings.h"
#include "Penloom/foundation/Localization.h"
#include "Penloom/help/HelpPage.h"
#include "Penloom/patterns/catalog/PatternKind.h"
#include "Penloom/patterns/catalog/PatternLinks.h"
#include "platform/system/Bundle.h"

#include <gmock/gmock.h>

#include <regex>
#include <sstream>

namespace penloom {
namespace {
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::Not;

/// The English help pages of the built resources.
class EnglishHelpFolder final : public orvane::DocumentationURLProvider {
public:
    // The third argument is ignored, so the English file is looked up whatever language the model
    // asks for.
    [[nodiscard]] std::optional<std::filesystem::path> url(const std::string& filename, const std::string& extension,
                                                           const std::optional<std::string>&) const override {
        // The parentheses are needed: `/` binds tighter than `+`, and a path has no `+`. "Layers"
        // with extension "md" becomes help/en/Layers.md.
        return platform::Bundle::main().find(std::filesystem::path("help/en") / (filename + '.' + extension));
    }
};

std::string loaded(HelpPage page) {
    orvane::DocumentationPageViewModel model(documentationPage(page), std::make_shared<EnglishHelpFolder>());
    model.loadContent();
    // `value()` throws when there is no content, so a page that failed to load ends the test
    // instead of passing on an empty text.
    return model.content().value();
}

/// The placeholders of the form "{name}" that are left in a text.
std::vector<std::string> placeholders(const std::string& text) {
    // Letters alone count between the braces: "{appName}" is found, "{}" and "{two words}" are
    // not. A placeholder with a digit in its name would slip through.
    static const std::regex placeholder(R"(\{[A-Za-z]+\})");
    std::vector<std::string> found;
    // The iterator points into `text`, which must outlive the loop; a default-constructed iterator
    // marks the end.
    for (auto it = std::sregex_iterator(text.begin(), text.end(), placeholder); it != std::sregex_iterator(); ++it)
        found.push_back(it->str());
    return found;
}

TEST(HelpPagesTest, EveryPageLoadsWithEveryPlaceholderFilled) {
    for (const HelpPage page : platform::allCases<HelpPage>()) {
        SCOPED_TRACE(platform::caseName(page));
        const std::string text = loaded(page);
        // This searches the whole page, so ordinary prose with these words fails as well.
        EXPECT_THAT(text, Not(HasSubstr("not found")));
        EXPECT_GT(text.size(), 500U);
        EXPECT_TRUE(text.starts_with("## ")) << "a page opens with its title";
        // Comparing with an empty list, rather than testing for emptiness, makes a failure print
        // the names left over.
        EXPECT_THAT(placeholders(text), ElementsAreArray(std::vector<std::string>{}));
        // A key without a text would show the key itself.
        EXPECT_THAT(text, Not(testing::ContainsRegex(R"((Inspector|Settings|Help|Pattern|Menu)\.[A-Za-z]+\.)")));
    }
}

// The export commands are in the window's Export menu and the File menu; no tab of the inspector holds them.
TEST(HelpPagesTest, ExportIsFoundInTheMenusNotOnATab) {
    const std::string exportSVG = localizedString("Inspector.Document.exportSVGButton");
    // Matches the Markdown form, a bold label followed by the word "tab"; the label in another
    // form is not caught.
    const std::string outputTab = "**" + localizedString("Inspector.Tab.outputLabel") + "** tab";
    const std::string exportMenu = "**" + localizedString("Inspector.Document.exportHeader") + "** menu";
    for (const HelpPage page : platform::allCases<HelpPage>()) {
        SCOPED_TRACE(platform::caseName(page));
        const std::string text = loaded(page);
        std::istringstream lines(text);
        // The tab is ruled out line by line, because a page may well name it elsewhere for another
        // purpose. The menu is looked for in the whole page, since it may be introduced in a
        // different line than the button.
        for (std::string line; std::getline(lines, line);) {
            if (line.find(exportSVG) != std::string::npos) {
                EXPECT_THAT(line, Not(HasSubstr(outputTab)));
            }
        }
        if (text.find(exportSVG) != std::string::npos) {
            EXPECT_THAT(text, HasSubstr(exportMenu));
        }
    }
}

TEST(HelpPagesTest, PagesHaveTheirFilesTitlesAndOrder) {
    struct Case { HelpPage page; const char* pageID; const char* filename; const char* titleKey; };
    // The rows stand in the order in which the pages are expected, as they are compared index by
    // index.
    const Case cases[] = {
        {HelpPage::gettingStarted, "gettingStarted", "GettingStarted", "Help.Index.gettingStarted"},
        {HelpPage::inspector, "inspector", "Inspector", "Help.Index.inspector"},
        {HelpPage::layers, "layers", "Layers", "Help.Index.layers"},
        {HelpPage::patterns, "patterns", "Patterns", "Help.Index.patterns"},
        {HelpPage::exporting, "exporting", "Exporting", "Help.Index.exporting"},
        {HelpPage::settings, "settings", "Settings", "Settings.Navigation.title"},
        {HelpPage::settingsAppUpdate, "settingsAppUpdate", "SettingsAppUpdate", "Settings.AppUpdate.title"},
        {HelpPage::frequentlyAskedQuestions, "frequentlyAskedQuestions", "FrequentlyAskedQuestionsDirect",
         "Help.Index.frequentlyAskedQuestions"},
    };
    const auto pages = helpDocumentationPages();
    // This must be an assertion that stops the test: with more pages than rows, `cases[i]` below
    // would read past the array.
    ASSERT_EQ(pages.size(), std::size(cases));
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.pageID);
        EXPECT_EQ(pages[i].pageID, c.pageID);
        EXPECT_EQ(pages[i].filename, c.filename);
        EXPECT_EQ(pages[i].fileFormat, orvane::DocumentationFileFormat::markdown);
        EXPECT_EQ(pages[i].title, localizedString(c.titleKey));
        // If the text were missing, both sides of the check above could be the bare key and still
        // agree.
        EXPECT_NE(pages[i].title, c.titleKey);
        EXPECT_EQ(pages[i].header, std::nullopt);
        EXPECT_EQ(platform::caseNamed<HelpPage>(c.pageID), c.page);
    }
    // Names are matched exactly: neither a short form nor the capitalised file name finds a page.
    EXPECT_EQ(platform::caseNamed<HelpPage>("faq"), std::nullopt);
    EXPECT_EQ(platform::caseNamed<HelpPage>("Inspector"), std::nullopt);
}

TEST(HelpPagesTest, TablesNameControlsByTheirLabelsOnEachPage) {
    const auto inspector = replacements(HelpPage::inspector);
    const auto settings = replacements(HelpPage::settings);
    // The same placeholder stands for a different label on these two pages, so their tables cannot
    // be merged into one.
    EXPECT_EQ(inspector.at("{orientationLabel}"), localizedString("Inspector.Document.orientationLabel"));
    EXPECT_EQ(settings.at("{orientationLabel}"), localizedString("Settings.OutputOptions.orientationLabel"));
    EXPECT_EQ(inspector.at("{renderWobble}"), inspector.at("{lineWobble}"));
    EXPECT_EQ(replacements(HelpPage::layers).at("{addLayer}"), localizedString("Inspector.Layers.addLayer"));
    EXPECT_EQ(replacements(HelpPage::patterns).at("{patternCount}"), "50");
    EXPECT_EQ(settings.at("{resolutionFine}"), localizedDecimalFormat("Settings.General.resolutionOptionFine%@", 0.1));
    for (const HelpPage page : platform::allCases<HelpPage>())
        EXPECT_EQ(replacements(page).at("{appName}"), "Penloom") << platform::caseName(page);
}

TEST(HelpPagesTest, OnlyThePatternsPageHasRowsForEveryKind) {
    std::size_t kindRows = 0;
    // A kind brings four rows, and a fifth if it has a link to the mathematical encyclopedia. Two
    // kinds, one of them with the link, would make 9 rows and a table of 31 + 9 = 40.
    for (const PatternKind kind : platform::allCases<PatternKind>())
        kindRows += mathEncyclopediaURL(kind) ? 5 : 4;
    const auto patterns = replacements(HelpPage::patterns);
    EXPECT_EQ(patterns.size(), 31 + kindRows);
    EXPECT_EQ(patterns.at("{mazeName}"), localizedName(PatternKind::maze));
    EXPECT_EQ(patterns.at("{mazeWikipedia}"), encyclopediaURL(PatternKind::maze, "en"));
    // Exact sizes: adding or removing a placeholder on one of these pages means changing its
    // number here. The patterns page is left out because its size is computed above.
    const std::map<HelpPage, std::size_t> sizes = {{HelpPage::gettingStarted, 16},
                                                   {HelpPage::inspector, 99},
                                                   {HelpPage::layers, 13},
                                                   {HelpPage::exporting, 11},
                                                   {HelpPage::settings, 62},
                                                   {HelpPage::settingsAppUpdate, 6},
                                                   {HelpPage::frequentlyAskedQuestions, 15}};
    for (const auto& [page, size] : sizes) {
        const auto table = replacements(page);
        EXPECT_EQ(table.size(), size) << platform::caseName(page);
        EXPECT_FALSE(table.contains("{mazeName}"));
    }
}

TEST(HelpPagesTest, LengthUnitFollowsTheSetting) {
    AppSettings::setDisplayUnit(LengthUnit::millimeters);
    // The table is built during the call, so it shows the unit set on the line before.
    EXPECT_EQ(replacements(HelpPage::inspector).at("{lengthUnit}"), localizedString("Help.Unit.millimeters"));
    AppSettings::setDisplayUnit(LengthUnit::inches);
    EXPECT_EQ(replacements(HelpPage::inspector).at("{lengthUnit}"), localizedString("Help.Unit.inches"));
    // Reads the unit through the page description too, the way `loaded` gets its table.
    EXPECT_EQ(documentationPage(HelpPage::settings).replacements.at("{lengthUnit}"), "inches");
}

TEST(HelpPagesTest, BuildingATablePutsTheLocaleOverrideBack) {
    // An override is set beforehand so that there is something to put back; starting without one,
    // a table that simply cleared it would pass.
    setLocalizationLocale(orvane::Locale::dutch());
    const auto table = replacements(HelpPage::patterns, orvane::Locale{"de_DE"});
    EXPECT_EQ(localizationLocale(), orvane::Locale::dutch());
    // The German link proves that the table was built for the locale passed in, not for the Dutch
    // override.
    EXPECT_EQ(table.at("{mazeWikipedia}"), encyclopediaURL(PatternKind::maze, "de"));
    // The second half covers the opposite start, where no override must be left behind, and leaves
    // none for later tests.
    setLocalizationLocale(std::nullopt);
    (void)replacements(HelpPage::layers);
    EXPECT_EQ(localizationLocale(), std::nullopt);
}

TEST(HelpPagesTest, SectionPaddingFollowsTheHeading) {
    struct Case { const char* name; const char* markdown; int padding; };
    // Level three gets 30 and level four 18, while level two and plain text get none. Leading
    // blank lines are skipped, and the marks count as a heading only with a space after them.
    const Case cases[] = {
        {"third level after blank lines", "\n\n### Title\ntext", 30},
        {"fourth level", "#### Title", 18},
        {"second level", "## Title", 0},
        {"plain text", "Some text", 0},
        {"no space after the marks", "###Title", 0},
        {"empty", "", 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(sectionTopPadding(c.markdown), c.padding) << c.name;
}

}  // namespace
}  // namespace penloom
