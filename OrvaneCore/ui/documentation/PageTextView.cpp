/*
 * Shows either a spinner or the subclass's text view, following the view model's loading state,
 * while the text itself goes to the subclass's callback. A subclass calls present() once, from its
 * constructor; showing the widget then starts the load.
 */
#include "OrvaneCore/ui/documentation/PageTextView.h"

#include "OrvaneCore/ui/controls/ProgressSpinner.h"

#include <QVBoxLayout>

namespace orvane {

PageTextView::PageTextView(std::shared_ptr<DocumentationPageViewModel> viewModel) : viewModel_(std::move(viewModel)) {}

void PageTextView::present(QWidget* textView, std::function<void(const std::string&)> showText) {
    auto* spinner = new ProgressSpinner;
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins({});
    layout->addWidget(spinner, 0, Qt::AlignCenter);
    layout->addWidget(textView);

    content_ = viewModel_->content().subscribe(std::move(showText));
    loading_ = viewModel_->isLoading().subscribe([spinner, textView](bool isLoading) {
        spinner->setVisible(isLoading);
        textView->setVisible(!isLoading);
    });
}

}  // namespace orvane
