/*
 * Wraps a documentation browser in a window of its own and feeds it the acknowledgment pages. The
 * browser asks the provider here where a page's text lies and uses the builder passed with it to
 * make the view that renders the text. The window keeps a plain pointer to the browser and owns it
 * as a child widget.
 */
#include "Penloom/app/about/AcknowledgmentsWindow.h"

#include "OrvaneCore/ui/bridge/QtText.h"
#include "OrvaneCore/ui/documentation/MarkdownView.h"
#include "OrvaneCore/ui/window/CloseShortcuts.h"
#include "OrvaneCore/ui/window/ScreenFit.h"
#include "Penloom/app/BundleURLProvider.h"
#include "Penloom/foundation/BundleInfo.h"
#include "Penloom/foundation/Localization.h"
#include "Penloom/help/AcknowledgmentPage.h"

#include <QBoxLayout>

namespace penloom {
namespace {

constexpr QSize kAcknowledgmentsWindowSize(900, 620);

/// Finds the licence texts, which lie in the bundle's licenses folder rather than beside the help pages.
class LicenseURLProvider final : public orvane::DocumentationURLProvider {
public:
    // The third argument plays no part in the lookup. A filename "zlib" with extension "txt" is
    // looked up as licenses/zlib.txt in the main bundle, and the result of that search is returned
    // as it is.
    [[nodiscard]] std::optional<std::filesystem::path> url(const std::string& filename,
                                                           const std::string& fileExtension,
                                                           const std::optional<std::string>&) const override {
        return platform::Bundle::main().find(std::filesystem::path("licenses") / (filename + '.' + fileExtension));
    }
};

}  // namespace

// The browser is created without a parent and becomes the window's child when the layout takes it,
// so it is destroyed with the window and `documentation()` is valid for as long as the window.
AcknowledgmentsWindow::AcknowledgmentsWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
    const std::string appName = BundleInfo::main().displayName();
    documentation_ = new orvane::DocumentationView({
        .pages = acknowledgmentDocumentationPages(),
        .navigationTitle = orvane::toQt(localizedFormat("Acknowledgments.Navigation.title%@", appName)),
        .detailPlaceholder = orvane::toQt(localizedString("Documentation.Detail.placeholder")),
        .urlProvider = std::make_shared<LicenseURLProvider>(),
        .markdownViewBuilder = [](const auto& viewModel) -> QWidget* { return new orvane::MarkdownView(viewModel); },
    });
    // Showing the browser selects its first page when none is; this window starts on the placeholder instead.
    documentation_->selectedPage().set(std::string{});
    setObjectName("AcknowledgmentsWindow");
    setWindowTitle(orvane::toQt(localizedFormat("Acknowledgments.Window.title%@", appName)));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(documentation_);
    resize(kAcknowledgmentsWindowSize);
    orvane::addCloseShortcuts(*this);
    orvane::fitToScreen(*this);
}

}  // namespace penloom
