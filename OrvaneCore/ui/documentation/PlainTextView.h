#pragma once

#include "OrvaneCore/ui/documentation/PageTextView.h"

namespace orvane {

/// Shows a page's text as it stands, in the page's content font. The text can be selected.
class PlainTextView : public PageTextView {
    Q_OBJECT

public:
    explicit PlainTextView(const std::shared_ptr<DocumentationPageViewModel>& viewModel);
};

}  // namespace orvane
