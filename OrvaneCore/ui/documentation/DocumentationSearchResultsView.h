#pragma once

#include "OrvaneCore/documentation/search/DocumentationSearchConfiguration.h"
#include "OrvaneCore/documentation/search/DocumentationSearchResult.h"

#include <QStackedWidget>

class QLabel;
class QListView;
class QStringListModel;

namespace orvane {

/// Lists the results of a documentation search under a title and their count, or says that there are none.
class DocumentationSearchResultsView : public QStackedWidget {
    Q_OBJECT

public:
    using SelectAction = std::function<void(const DocumentationSearchResult&)>;

    /// `onSelect` is called when a row is clicked, or Return is pressed on it.
    DocumentationSearchResultsView(const QString& title, DocumentationSearchConfiguration configuration,
                                   SelectAction onSelect);

    /// Shows what `query` found, in the given order.
    void setResults(const std::string& query, std::vector<DocumentationSearchResult> results);
    [[nodiscard]] const std::vector<DocumentationSearchResult>& results() const noexcept { return results_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    [[nodiscard]] QWidget* makePlaceholder();
    [[nodiscard]] QWidget* makeListPage(const QString& title);
    void configureList();
    void select(const QModelIndex& index);

    DocumentationSearchConfiguration configuration_;
    SelectAction onSelect_;
    std::vector<DocumentationSearchResult> results_;
    QLabel* noResults_;
    QLabel* count_;
    QListView* list_;
    QStringListModel* headings_;
};

}  // namespace orvane
