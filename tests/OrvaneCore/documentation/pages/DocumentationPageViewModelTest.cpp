/*
 * Runs page view models against a test folder that records the requests made of it, and checks the
 * text and loading state they publish. The folder can gain pages between two loads, which tells a
 * repeated read from a kept result.
 */
#include "OrvaneCore/documentation/pages/DocumentationPageViewModel.h"

#include "tests/support/DocumentationFixtures.h"

#include <gmock/gmock.h>

namespace orvane {
namespace {

using namespace testing;

struct DocumentationPageViewModelTest : Test {
    std::shared_ptr<test::PageFolder> folder = std::make_shared<test::PageFolder>();

    std::string load(const DocumentationPage& page) const {
        DocumentationPageViewModel model(page, folder);
        model.loadContent();
        EXPECT_FALSE(model.isLoading().value());
        return model.content().value();
    }
};

TEST_F(DocumentationPageViewModelTest, LoadsOnceAndFillsEveryPlaceholder) {
    DocumentationPage page = folder->add("Page", "\uFEFF{a} {A} {a} {b}");
    page.replacements = {{"{a}", "é"}, {"{absent}", "x"}};
    DocumentationPageViewModel model(page, folder);
    std::vector<std::string> events;
    // Subscribing reports nothing by itself, so the events hold just what the loads bring about.
    const auto loading = model.isLoading().onChange([&](bool isOn) { events.push_back(isOn ? "start" : "end"); });
    const auto content = model.content().onChange([&](const std::string& text) { events.push_back(text); });

    model.loadContent("nl");
    model.loadContent("de");

    EXPECT_EQ(model.id(), "Page.md");
    // The byte order mark is gone, case matters in a placeholder, and one without a replacement
    // stays as written. The second load neither announces itself nor asks for "de".
    EXPECT_THAT(events, ElementsAre("start", "é {A} é {b}", "end"));
    EXPECT_THAT(folder->requests, ElementsAre("nl"));
}

// A label may itself hold braces; filling placeholders one after another would fill them too.
TEST_F(DocumentationPageViewModelTest, FillsPlaceholdersInOnePass) {
    DocumentationPage page = folder->add("Page", "Choose {addLayer}, then {layerMenu}.");
    page.replacements = {{"{addLayer}", "Add {layerMenu}"}, {"{layerMenu}", "Layer"}};
    EXPECT_EQ(load(page), "Choose Add {layerMenu}, then Layer.");
}

TEST_F(DocumentationPageViewModelTest, FailuresBecomeTheText) {
    EXPECT_EQ(load({.filename = "Notes", .fileFormat = DocumentationFileFormat::text}),
              "Error: 'Notes.txt' not found.");
    // A lone 0xE9 byte is "é" in Latin-1 but not valid UTF-8.
    EXPECT_THAT(load(folder->add("Latin1", "caf\xE9")), StartsWith("Failed to load document: "));
}

TEST_F(DocumentationPageViewModelTest, AnEmptyFileIsReadAgainButAMissingOneIsNot) {
    DocumentationPageViewModel empty(folder->add("Empty", ""), folder);
    DocumentationPageViewModel missing({.filename = "Missing"}, folder);
    empty.loadContent();
    missing.loadContent();
    // Both files have text from here on, but the error message counts as loaded content and the
    // empty string does not.
    folder->add("Empty", "text");
    folder->add("Missing", "text");
    empty.loadContent();
    missing.loadContent();

    EXPECT_EQ(empty.content().value(), "text");
    EXPECT_EQ(missing.content().value(), "Error: 'Missing.md' not found.");
}

}  // namespace
}  // namespace orvane
