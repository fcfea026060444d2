#pragma once

#include "Penloom/document/page/PageOrientation.h"
#include "Penloom/document/page/PaperSize.h"
#include "Penloom/document/page/PaperSizeIdentifier.h"
#include "Penloom/foundation/LengthUnit.h"

namespace penloom {

/// One row of the `PaperSizeCatalog`.
struct PaperSizeEntry {
    PaperSizeIdentifier identifier;
    std::string name;
    double widthMM = 0;     ///< Upright.
    double heightMM = 0;    ///< Upright.
    bool isEnabled = true;  ///< Whether it is offered for a page.

    /// The size as a page holds it.
    [[nodiscard]] PaperSize paperSize() const;
    /// The text for menus, such as "A4 (210 × 297 mm)"; in the user's display unit unless one is given.
    [[nodiscard]] std::string label(PageOrientation orientation, std::optional<LengthUnit> unit = {}) const;

    bool operator==(const PaperSizeEntry&) const = default;
};

}  // namespace penloom
