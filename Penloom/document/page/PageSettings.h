#pragma once

#include "Penloom/document/page/CustomPaperSize.h"
#include "Penloom/document/page/DocumentMargins.h"
#include "Penloom/document/page/PageOrientation.h"
#include "Penloom/document/page/PaperSizeIdentifier.h"

#include <set>
#include <vector>

namespace penloom {

/// Typed access to the `AppSettings` that describe paper and new pages. A value that cannot be read, even in part,
/// gives the setting's default.
class PageSettings {
public:
    PageSettings() = delete;

    /// The user's own paper sizes; none by default.
    [[nodiscard]] static std::vector<CustomPaperSize> customPaperSizes();
    static void setCustomPaperSizes(const std::vector<CustomPaperSize>& sizes);

    /// The sizes that are not offered for a page; none by default.
    [[nodiscard]] static std::set<PaperSizeIdentifier> disabledPaperSizes();
    static void setDisabledPaperSizes(const std::set<PaperSizeIdentifier>& identifiers);

    /// The paper of new documents; A4 by default.
    [[nodiscard]] static PaperSizeIdentifier defaultPaperSizeIdentifier();
    static void setDefaultPaperSizeIdentifier(const PaperSizeIdentifier& identifier);

    /// The orientation of new documents; landscape by default.
    [[nodiscard]] static PageOrientation defaultOrientation();
    static void setDefaultOrientation(PageOrientation orientation);

    /// The margins of new documents; 10 mm all round by default.
    [[nodiscard]] static DocumentMargins defaultMargins();
    static void setDefaultMargins(const DocumentMargins& margins);
};

}  // namespace penloom
