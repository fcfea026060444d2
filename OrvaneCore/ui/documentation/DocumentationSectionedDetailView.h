#pragma once

#include "OrvaneCore/documentation/pages/DocumentationPageViewModel.h"
#include "OrvaneCore/ui/documentation/PageScrollArea.h"
#include "platform/system/Timer.h"

#include <QVariantAnimation>

namespace orvane {

/// Shows a Markdown page as one row per section, and scrolls to the section that is asked for.
class DocumentationSectionedDetailView : public PageScrollArea {
    Q_OBJECT

public:
    /// Makes the widget for the Markdown text of one section.
    using ChunkBuilder = std::function<QWidget*(const std::string&)>;
    using ScrollTarget = platform::Published<std::optional<std::string>>;

    /// The view clears `scrollTarget` when it has that section. The target must last while the view is shown.
    DocumentationSectionedDetailView(std::shared_ptr<DocumentationPageViewModel> viewModel, ChunkBuilder chunkBuilder,
                                     ScrollTarget& scrollTarget);

    /// The row of a section; null for an unknown anchor, and before the view is first shown.
    [[nodiscard]] QWidget* row(const std::string& anchorID) const;

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void loadSections();
    void scrollToTarget();
    void scrollTo(const QWidget& row);

    std::shared_ptr<DocumentationPageViewModel> viewModel_;
    ChunkBuilder chunkBuilder_;
    ScrollTarget& scrollTarget_;
    std::map<std::string, QWidget*> rows_;
    platform::Timer firstScroll_;
    platform::Connection targetChanges_;
    QVariantAnimation scrolling_{this};
};

}  // namespace orvane
