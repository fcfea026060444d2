/*
 * Checks the acknowledgments: the page list, the licence text that each page loads, and the window
 * that shows them. The text tests pair a page description with the Licenses provider, call
 * loadContent() and then read the content. The window tests use the real application and look at
 * titles and visible texts.
 */
#include "OrvaneCore/documentation/pages/DocumentationPageViewModel.h"
#include "Penloom/app/AppWindows.h"
#include "Penloom/foundation/Localization.h"
#include "Penloom/help/AcknowledgmentPage.h"
#include "platform/system/Bundle.h"
#include "tests/app/WindowFixture.h"
#include "tests/support/WidgetHelpers.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBrowser>

namespace penloom {
namespace {
using testing::HasSubstr;
using testing::Not;

// Finds files in the bundle's licenses folder by name and extension. The language is ignored, so a
// licence has one text for all users.
class Licenses final : public orvane::DocumentationURLProvider {
public:
    [[nodiscard]] std::optional<std::filesystem::path> url(const std::string& filename, const std::string& extension,
                                                           const std::optional<std::string>&) const override {
        return platform::Bundle::main().find(std::filesystem::path("licenses") / (filename + '.' + extension));
    }
};

TEST(AcknowledgmentsTest, EveryWorkHasItsLicenceInAMonospacedPage) {
    const auto pages = acknowledgmentDocumentationPages();
    // One page is expected for each case of the enum, so a new case without a page fails here.
    ASSERT_EQ(pages.size(), caseNames(AcknowledgmentPage{}).size());
    for (const auto& page : pages) {
        SCOPED_TRACE(page.pageID);
        EXPECT_EQ(page.fileFormat, orvane::DocumentationFileFormat::text);
        EXPECT_EQ(page.contentFont, orvane::DocumentationFont::monospaced);
        EXPECT_EQ(page.header, localizedFormat("Acknowledgments.License.header%@", page.title));
        orvane::DocumentationPageViewModel model(page, std::make_shared<Licenses>());
        model.loadContent();
        // Throws if loadContent() left no content, which fails the test at this point.
        const std::string& text = model.content().value();
        // A message about a missing file is content too, so having some text does not prove that
        // the licence was found.
        EXPECT_THAT(text, Not(HasSubstr("not found")));
        EXPECT_THAT(text, testing::ContainsRegex("[Cc]opyright|COPYRIGHT|Hershey"));
        EXPECT_THAT(text, Not(HasSubstr("{copyright")));
    }
    EXPECT_EQ(pages.front().pageID, "qt");
    // Case names match exactly: qt is one, Qt is not.
    EXPECT_EQ(platform::caseNamed<AcknowledgmentPage>("Qt"), std::nullopt);
}

TEST(AcknowledgmentsTest, TheGPLLibrariesAndZlibShowTheirLicenceTextsNotAPackagingFile) {
    struct Case {
        AcknowledgmentPage page;
        const char* licence;
    };
    const Case cases[] = {
        {AcknowledgmentPage::qt, "GNU LESSER GENERAL PUBLIC LICENSE"},
        {AcknowledgmentPage::poppler, "GNU GENERAL PUBLIC LICENSE"},
        {AcknowledgmentPage::zlib, "Permission is granted to anyone to use this software"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(platform::caseName(c.page));
        orvane::DocumentationPageViewModel model(documentationPage(c.page), std::make_shared<Licenses>());
        model.loadContent();
        const std::string& text = model.content().value();
        EXPECT_THAT(text, HasSubstr(c.licence));
        EXPECT_THAT(text, Not(HasSubstr("copyright-format")));
        EXPECT_THAT(text, Not(HasSubstr("Files-Excluded")));
    }
}

TEST(AcknowledgmentsTest, TheGenericMITTextGetsItsYearAndHolders) {
    orvane::DocumentationPageViewModel model(documentationPage(AcknowledgmentPage::hersheyText),
                                             std::make_shared<Licenses>());
    model.loadContent();
    // The line break in the expected text makes sure that nothing is left over after the holder's
    // name.
    EXPECT_THAT(model.content().value(), HasSubstr("Copyright (c) 2014 James T\n"));
}

class AcknowledgmentsWindowTest : public test::WindowFixture {};

TEST_F(AcknowledgmentsWindowTest, OpensOnThePlaceholderWithoutSearch) {
    AcknowledgmentsWindow& window = app.appWindows().showAcknowledgments();
    pump();
    EXPECT_EQ(window.windowTitle(), "Penloom Acknowledgments");
    // The search field would be the window's only line edit, so finding none shows that there is
    // no search.
    EXPECT_FALSE(window.findChild<QLineEdit*>());
    const auto texts = test::visibleTexts(window);
    EXPECT_NE(std::ranges::find(texts, QString::fromStdString(localizedString("Documentation.Detail.placeholder"))),
              texts.end());
    EXPECT_EQ(&app.appWindows().showAcknowledgments(), &window);

    // Selecting by page ID is enough to change the title, which is read from the documentation and
    // not from the window.
    window.documentation().selectedPage().set("hersheyFonts");
    pump();
    EXPECT_EQ(window.documentation().windowTitle(), "Hershey Fonts Licence");
}

}  // namespace
}  // namespace penloom
