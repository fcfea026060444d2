#pragma once

#include "OrvaneCore/documentation/DocumentationBrowser.h"
#include "OrvaneCore/documentation/search/DocumentationSearchConfiguration.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QStackedLayout;

namespace orvane {

/// A documentation browser: the list of pages beside the selected page, both covered by search results while a query
/// is typed. Its window title is the title above the page.
class DocumentationView : public QWidget {
    Q_OBJECT

public:
    /// What the view shows. All texts are shown as they stand.
    struct Configuration {
        std::vector<DocumentationPage> pages;
        QString navigationTitle;    ///< Of the page list and the search results.
        QString detailPlaceholder;  ///< Shown while no page is selected.
        std::shared_ptr<const DocumentationURLProvider> urlProvider;
        /// Makes the view of a whole Markdown page, such as a `MarkdownView`. Without one, the page is plain text.
        std::function<QWidget*(const std::shared_ptr<DocumentationPageViewModel>&)> markdownViewBuilder;
        /// Makes the view of one section, such as a `MarkdownLabel`. With one, Markdown pages are shown in sections,
        /// which search results can scroll to.
        std::function<QWidget*(const std::string&)> markdownChunkViewBuilder;
        std::optional<DocumentationSearchConfiguration> searchConfiguration;  ///< None turns the search off.
    };

    explicit DocumentationView(Configuration configuration, QWidget* parent = nullptr);
    ~DocumentationView() override;

    /// The ID of the page on show, to read, set and observe. With none, showing the view selects the first page.
    [[nodiscard]] platform::Published<std::optional<std::string>>& selectedPage() { return browser_.selectedPageID; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    [[nodiscard]] QLayout* makeToolbar();
    [[nodiscard]] QLineEdit* makeSearchField();
    [[nodiscard]] QWidget* makeSplitView();
    void addSearchResults();
    [[nodiscard]] QWidget* makeDetail(const DocumentationPage* page);
    void showSelectedPage();

    Configuration configuration_;
    DocumentationBrowser browser_;
    QLabel* title_;
    QStackedLayout* content_;  ///< The split view, then the search results.
    QStackedLayout* detail_;   ///< Holds the selected page's view alone.
    std::vector<platform::Connection> connections_;
};

}  // namespace orvane
