#pragma once

#include "OrvaneCore/ui/documentation/DocumentationView.h"

namespace penloom {

/// The acknowledgments window: the works that the program links or ships, each with its licence text. It opens with
/// no page selected and has no search.
class AcknowledgmentsWindow : public QWidget {
    Q_OBJECT

public:
    explicit AcknowledgmentsWindow(QWidget* parent = nullptr);

    [[nodiscard]] orvane::DocumentationView& documentation() const noexcept { return *documentation_; }

private:
    orvane::DocumentationView* documentation_;
};

}  // namespace penloom
