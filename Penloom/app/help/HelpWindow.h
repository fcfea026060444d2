#pragma once

#include "OrvaneCore/ui/documentation/DocumentationView.h"
#include "Penloom/help/HelpState.h"

namespace penloom {

/// The help window: the help pages beside the selected one, with search over all of them. It follows the requests
/// of `HelpState`: on showing it takes the pending page (else the first), while open it goes to every new request,
/// and on closing it drops the request, so that the next opening starts at the first page.
class HelpWindow : public QWidget {
    Q_OBJECT

public:
    explicit HelpWindow(HelpState& state = HelpState::shared(), QWidget* parent = nullptr);

    /// The page on show; none before the window is first shown.
    [[nodiscard]] std::optional<HelpPage> selectedPage() const;
    [[nodiscard]] orvane::DocumentationView& documentation() const noexcept { return *documentation_; }

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void select(HelpPage page);

    HelpState& state_;
    orvane::DocumentationView* documentation_;
    platform::Connection requests_;
};

}  // namespace penloom
