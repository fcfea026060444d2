#pragma once

#include "Penloom/document/page/DocumentMargins.h"
#include "Penloom/document/page/PageOrientation.h"
#include "Penloom/document/page/PaperSize.h"
#include "platform/graphics/Rect.h"

namespace penloom {

/// The page setup of a document. Points are page coordinates: from the top left corner, y growing downwards.
struct DocumentProperties {
    static constexpr double kSmallestDrawableSidePt = 1;  ///< However wide the margins are.

    PaperSize pageSize;
    PageOrientation orientation = PageOrientation::portrait;
    std::string color = "#FFFFFF";  ///< The paper's colour, kept and compared as text.
    DocumentMargins margins;

    /// The page that the user's settings give a new document.
    [[nodiscard]] static DocumentProperties fromSettings();

    /// The width as the page lies.
    [[nodiscard]] double pageWidthMM() const noexcept;
    /// The height as the page lies.
    [[nodiscard]] double pageHeightMM() const noexcept;
    /// The whole sheet in points. Masks are placed from its centre.
    [[nodiscard]] platform::Rect pageRect() const noexcept;
    /// The area inside the margins in points, at least one point wide and high.
    [[nodiscard]] platform::Rect drawableRect() const noexcept;

    [[nodiscard]] static DocumentProperties fromJson(const platform::JsonReader& json);
    [[nodiscard]] platform::JsonValue toJson() const;

    bool operator==(const DocumentProperties&) const = default;
};

}  // namespace penloom
