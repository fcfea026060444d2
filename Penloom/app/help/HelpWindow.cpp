/*
 * Shows the help pages in a documentation view and keeps the selected page in step with
 * `HelpState`. A request made while the window is hidden waits in the state until `showEvent`
 * applies it; one made while it is visible goes through the `onChange` handler. Hiding the window
 * clears the request. Pages travel to and from the view as the case names of `HelpPage`.
 */
#include "Penloom/app/help/HelpWindow.h"

#include "OrvaneCore/ui/bridge/QtText.h"
#include "OrvaneCore/ui/documentation/MarkdownView.h"
#include "OrvaneCore/ui/markdown/MarkdownLabel.h"
#include "OrvaneCore/ui/window/CloseShortcuts.h"
#include "OrvaneCore/ui/window/ScreenFit.h"
#include "Penloom/app/BundleURLProvider.h"
#include "Penloom/foundation/BundleInfo.h"
#include "Penloom/foundation/Localization.h"

#include <QBoxLayout>
#include <QHideEvent>

namespace penloom {
namespace {

constexpr QSize kHelpWindowSize(960, 680);

// Gathers what the generic documentation view needs from this program: the pages, localized texts,
// a provider for bundle URLs and builders for the Markdown widgets. The builders return new
// widgets without a parent.
orvane::DocumentationView::Configuration configuration() {
    const std::string appName = BundleInfo::main().displayName();
    return {
        .pages = helpDocumentationPages(),
        .navigationTitle = orvane::toQt(localizedFormat("Help.Navigation.title%@", appName)),
        .detailPlaceholder = orvane::toQt(localizedString("Documentation.Detail.placeholder")),
        .urlProvider = std::make_shared<BundleURLProvider>(platform::Bundle::main()),
        .markdownViewBuilder = [](const auto& viewModel) -> QWidget* { return new orvane::MarkdownView(viewModel); },
        .markdownChunkViewBuilder =
            [](const std::string& markdown) -> QWidget* {
            auto* label = new orvane::MarkdownLabel(markdown);
            // The space above a chunk depends on its own Markdown, so it is worked out for each
            // label rather than set once as layout spacing.
            label->setContentsMargins(0, sectionTopPadding(markdown), 0, 0);
            return label;
        },
        .searchConfiguration = orvane::DocumentationSearchConfiguration{
            .prompt = localizedString("Help.Search.prompt"),
            .resultsCount = [](std::size_t count) { return localizedFormat("Help.Search.results%lld", count); },
            .noResults = [](const std::string& query) { return localizedFormat("Help.Search.noResults%@", query); },
        },
    };
}

}  // namespace

HelpWindow::HelpWindow(HelpState& state, QWidget* parent)
    : QWidget(parent, Qt::Window), state_(state), documentation_(new orvane::DocumentationView(configuration())) {
    setObjectName("HelpWindow");
    setWindowTitle(orvane::toQt(localizedFormat("Help.Navigation.title%@", BundleInfo::main().displayName())));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(documentation_);
    // The preferred size is set before `fitToScreen`, which thus has the final say on it.
    resize(kHelpWindowSize);
    orvane::addCloseShortcuts(*this);
    orvane::fitToScreen(*this);

    // The initial value is taken on showing; only later requests move an open window.
    requests_ = state_.selectedPage.onChange([this](const std::optional<HelpPage>& page) {
        // Clearing the request in `hideEvent` is a change as well and arrives with no page, hence
        // the first test. A request for a hidden window is left to `showEvent`.
        if (page && isVisible())
            select(*page);
    });
}

std::optional<HelpPage> HelpWindow::selectedPage() const {
    const auto& pageID = documentation_->selectedPage().value();
    // The reverse of `select`: turns the view's page ID back into a case. An ID that names no
    // `HelpPage` gives none.
    return pageID ? platform::caseNamed<HelpPage>(*pageID) : std::nullopt;
}

void HelpWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    select(state_.selectedPage.value().value_or(HelpPage::gettingStarted));
}

void HelpWindow::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Spontaneous hide events come from the window system, for instance on minimizing. They keep
    // the request; only a hide by the program itself, such as closing, drops it.
    if (!event->spontaneous() && state_.selectedPage.value())
        state_.selectedPage.set(std::nullopt);
}

void HelpWindow::select(HelpPage page) {
    documentation_->selectedPage().set(std::string(platform::caseName(page)));
}

}  // namespace penloom
