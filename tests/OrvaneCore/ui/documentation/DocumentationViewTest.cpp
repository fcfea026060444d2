/*
 * Exercises the documentation window from page list to search results, using fixture pages served
 * by a folder that records its requests. A test adjusts the configuration, calls open() to build a
 * fresh view from it, and reads the outcome from the child widgets. Loading and indexing finish
 * only when settle() runs, so a test can also look at the state before that. Choosing a result
 * sets the selected page and a scroll target, which the page showing that section consumes.
 */
#include "OrvaneCore/ui/documentation/DocumentationView.h"

#include "OrvaneCore/ui/controls/ProgressSpinner.h"
#include "OrvaneCore/ui/documentation/DocumentationSearchResultsView.h"
#include "OrvaneCore/ui/documentation/DocumentationSectionedDetailView.h"
#include "OrvaneCore/ui/documentation/MarkdownView.h"
#include "OrvaneCore/ui/documentation/PlainTextView.h"
#include "OrvaneCore/ui/markdown/MarkdownLabel.h"
#include "OrvaneCore/ui/style/TextStyle.h"
#include "tests/support/DocumentationFixtures.h"
#include "tests/support/MainLoop.h"
#include "tests/support/WidgetHelpers.h"

#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <gmock/gmock.h>

namespace orvane {
namespace {

using namespace testing;

struct DocumentationViewTest : Test {
    // Must stay above configuration, whose initializer copies this pointer: members are
    // initialized in the order of their declaration.
    std::shared_ptr<test::PageFolder> folder = std::make_shared<test::PageFolder>();
    DocumentationView::Configuration configuration{
        .pages = test::fixturePages(),
        .navigationTitle = "Help",
        .detailPlaceholder = "Choose a page",
        .urlProvider = folder,
        .markdownViewBuilder = [](const auto& viewModel) { return new MarkdownView(viewModel); },
        .markdownChunkViewBuilder = [](const std::string& chunk) { return new MarkdownLabel(chunk); },
        .searchConfiguration = {{"Search", [](std::size_t count) { return std::to_string(count) + " found"; },
                                 [](const std::string& query) { return "Nothing for " + query; }}}};
    std::unique_ptr<DocumentationView> view;

    // Without an ID the selection is set to nothing, and the view then falls back to the first
    // page. Changes to configuration count only from the next call, which replaces the view.
    void open(std::optional<std::string> pageID = {}) {
        view = std::make_unique<DocumentationView>(configuration);
        view->selectedPage().set(std::move(pageID));
        view->resize(760, 320);
        view->show();
    }

    template <typename Widget>
    Widget* find() const {
        // Searches all descendants and gives null when there is none, which tests also use to show
        // that a widget is absent.
        return view->findChild<Widget*>();
    }
    QListView& resultList() const { return *find<DocumentationSearchResultsView>()->findChild<QListView*>(); }

    static void settle() {
        test::settle();
        QApplication::processEvents();
    }

    // Adds to whatever the field already holds, so successive calls build up one query.
    void type(const QString& query) const {
        QTest::keyClicks(find<QLineEdit>(), query);
        QApplication::processEvents();
    }

    // Clicks two pixels from the right edge, well away from a short title, so the whole row has to
    // respond and not just its text.
    void clickFarEndOfResult(int row) const {
        const QRect bounds = resultList().visualRect(resultList().model()->index(row, 0));
        QTest::mouseClick(resultList().viewport(), Qt::LeftButton, {},
                          {resultList().viewport()->width() - 2, bounds.center().y()});
    }

    /// How far below the top of the visible area a section starts once the scrolling has ended.
    int offsetOf(const std::string& anchorID) const {
        settle();
        const auto* page = find<DocumentationSectionedDetailView>();
        // Running animations are moved to their end instead of being waited for; otherwise the
        // offset would be that of a scroll still under way.
        for (QVariantAnimation* animation : page->findChildren<QVariantAnimation*>()) {
            if (animation->state() == QAbstractAnimation::Running)
                animation->setCurrentTime(animation->duration());
        }
        return page->row(anchorID)->mapTo(page->viewport(), QPoint()).y();
    }
};

TEST_F(DocumentationViewTest, OpensOnTheFirstPageUnlessOneIsGiven) {
    open();
    EXPECT_EQ(view->selectedPage().value(), "guide");
    EXPECT_EQ(view->windowTitle(), "Guide");
    EXPECT_EQ(find<QListWidget>()->parentWidget()->width(), 220);

    open("licence");
    EXPECT_EQ(find<QListWidget>()->currentRow(), 2);
    EXPECT_EQ(view->windowTitle(), "Terms of use");

    // With no page to select, the title falls back to the navigation title and the placeholder
    // fills the detail area.
    configuration.pages.clear();
    open();
    EXPECT_EQ(view->windowTitle(), "Help");
    EXPECT_THAT(test::visibleTexts(*view), Contains("Choose a page"));
}

TEST_F(DocumentationViewTest, WithoutSearchOnlyThePagesVisitedAreReadEachOnce) {
    configuration.searchConfiguration.reset();
    open();
    find<QListWidget>()->setCurrentRow(1);
    settle();
    EXPECT_EQ(view->selectedPage().value(), "pens");
    EXPECT_THAT(test::visibleTexts(*view), Contains(Property(&QString::toStdString, HasSubstr("Pigment ink"))));

    find<QListWidget>()->setCurrentRow(0);
    settle();
    // Two pages were visited and the first one twice: two requests mean that the return was served
    // without reading again and that the third page was never touched.
    EXPECT_THAT(folder->requests, SizeIs(2));
    // The view of the page that was left does not linger beside the current one.
    EXPECT_THAT(view->findChildren<PageScrollArea*>(), SizeIs(1));
    EXPECT_FALSE(find<QLineEdit>());
}

TEST_F(DocumentationViewTest, TheFormatAndTheBuildersDecideHowAPageIsShown) {
    // This page is plain text, so its Markdown and HTML marks must appear literally.
    open("licence");
    const QLabel* text = find<PlainTextView>()->findChild<QLabel*>();
    EXPECT_EQ(text->text(), "Copyright 2026\n\n# Not a heading, and <b>not</b> **bold**.\n");
    EXPECT_EQ(text->textFormat(), Qt::PlainText);
    // What the view asked for: the font that the machine resolves it to may not call itself fixed-pitch.
    EXPECT_EQ(text->font().styleHint(), QFont::Monospace);
    EXPECT_EQ(text->font().families(), monospacedFontFor(TextStyle::body).families());
    EXPECT_TRUE(text->textInteractionFlags().testFlag(Qt::TextSelectableByMouse));

    // Without a chunk builder the Markdown view still renders rich text by itself. Once the view
    // builder is gone too, the page's source appears as plain text, heading mark included.
    configuration.markdownChunkViewBuilder = nullptr;
    open("pens");
    EXPECT_TRUE(find<MarkdownView>()->findChild<QLabel*>()->text().contains("Pen holders</p>"));

    configuration.markdownViewBuilder = nullptr;
    open("pens");
    EXPECT_TRUE(find<PlainTextView>()->findChild<QLabel*>()->text().startsWith("# Fine liners"));
}

TEST_F(DocumentationViewTest, ASpinnerStandsInForTheTextWhileItLoads) {
    const auto viewModel = std::make_shared<DocumentationPageViewModel>(configuration.pages[1], folder);
    PlainTextView page(viewModel);
    const auto spins = [&] { return !page.findChild<ProgressSpinner*>()->isHidden(); };
    bool spunWhileLoading = false;
    // Content arrives and the spinner goes away before show() returns, so the spinner's state has
    // to be noted at the moment of the change.
    const auto arrival = viewModel->content().onChange([&](const auto&) { spunWhileLoading = spins(); });

    page.show();
    EXPECT_TRUE(spunWhileLoading);
    EXPECT_FALSE(spins());
    EXPECT_THAT(test::visibleTexts(page), SizeIs(1));
}

TEST_F(DocumentationViewTest, ResultsCoverThePagesWhileAQueryIsTyped) {
    open();
    settle();
    // Blanks alone are no query, so the page list stays.
    type("  ");
    EXPECT_TRUE(find<QListWidget>()->isVisible());
    const QImage pages = view->grab().toImage();

    type("fountain");
    EXPECT_FALSE(find<QListWidget>()->isVisible());
    EXPECT_THAT(test::visibleTexts(*view), IsSupersetOf({"Help", "2 found"}));
    EXPECT_EQ(resultList().model()->index(0, 0).data().toString(), "Fountain pens");
    EXPECT_EQ(resultList().model()->index(1, 0).data().toString(), "Choosing paper");
    const QImage results = view->grab().toImage();
    // The point lies near the bottom left, where the page list was, and shows that the results
    // paint their own white background over it.
    EXPECT_NE(results.pixel(3, 300), pages.pixel(3, 300));
    EXPECT_EQ(results.pixelColor(3, 300), QColor(Qt::white));

    // The field now holds blanks, fountainx and another blank; the message quotes the query
    // without the surrounding blanks.
    type("x ");
    EXPECT_THAT(test::visibleTexts(*find<DocumentationSearchResultsView>()), ElementsAre("Nothing for fountainx"));
}

TEST_F(DocumentationViewTest, AQueryTypedBeforeTheIndexIsReadyIsAnsweredWhenItIs) {
    open();
    type("wobble");
    EXPECT_THAT(test::visibleTexts(*view), Contains("Nothing for wobble"));

    // While the view is hidden, the finished index does not fill in the results; the query is
    // answered after the view is shown again.
    view->hide();
    settle();
    EXPECT_THAT(find<DocumentationSearchResultsView>()->results(), IsEmpty());

    view->show();
    settle();
    EXPECT_THAT(test::visibleTexts(*view), Contains("1 found"));
}

TEST_F(DocumentationViewTest, ChoosingAResultScrollsToItsSection) {
    // The result lies in the guide, so the first round scrolls within the open page and the second
    // has to switch pages before it can scroll.
    for (const char* startPage : {"guide", "pens"}) {
        SCOPED_TRACE(startPage);
        open(startPage);
        settle();
        type("carriage");
        clickFarEndOfResult(0);

        EXPECT_EQ(view->selectedPage().value(), "guide");
        EXPECT_EQ(find<QLineEdit>()->text(), "");
        EXPECT_TRUE(find<QListWidget>()->isVisible());
        // Zero means that the section starts exactly at the top edge of the viewport.
        EXPECT_EQ(offsetOf("guide#3"), 0);
    }

    // The same choice made with the keyboard, on the page that is already open.
    type("bristol");
    resultList().setCurrentIndex(resultList().model()->index(0, 0));
    QTest::keyClick(&resultList(), Qt::Key_Return);
    EXPECT_EQ(offsetOf("guide#2"), 0);
}

TEST_F(DocumentationViewTest, APageOnlyTakesTheTargetsOfItsOwnSections) {
    // The target names a section of another page, so this page has to leave it for that one. A
    // target of its own is cleared once taken.
    DocumentationSectionedDetailView::ScrollTarget target("pens#1");
    DocumentationSectionedDetailView page(std::make_shared<DocumentationPageViewModel>(configuration.pages[0], folder),
                                          configuration.markdownChunkViewBuilder, target);
    page.show();
    settle();
    EXPECT_EQ(target.value(), "pens#1");
    // QRect::bottom() is y + height - 1, so adding one gives the first line below the row: the
    // sections touch without a gap.
    EXPECT_EQ(page.row("guide#0")->geometry().bottom() + 1, page.row("guide#1")->y());

    target.set("guide#1");
    EXPECT_EQ(target.value(), std::nullopt);
}

}  // namespace
}  // namespace orvane
