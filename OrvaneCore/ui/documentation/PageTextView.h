#pragma once

#include "OrvaneCore/documentation/pages/DocumentationPageViewModel.h"

#include <QWidget>

namespace orvane {

/// Base of the views of a whole page: loads the page when shown, with a spinner in place of the text meanwhile.
class PageTextView : public QWidget {
    Q_OBJECT

protected:
    explicit PageTextView(std::shared_ptr<DocumentationPageViewModel> viewModel);

    /// Takes over `textView`. `showText` puts the page's text into it, now and on every change.
    void present(QWidget* textView, std::function<void(const std::string&)> showText);
    void showEvent(QShowEvent*) override { viewModel_->loadContent(); }

private:
    std::shared_ptr<DocumentationPageViewModel> viewModel_;
    platform::Connection loading_;
    platform::Connection content_;
};

}  // namespace orvane
