#pragma once

#include "Penloom/document/edit/DocumentEditor.h"
#include "Penloom/document/page/PaperSizeCatalog.h"
#include "Penloom/foundation/LengthUnit.h"

namespace penloom {

/// What the page tab shows and does: the paper-size choices, the orientation, the paper's colour and the margins.
/// Each edit is one undo step of the document editor, which keeps the layers in place relative to the drawable area.
/// Main thread only.
class PageTabModel {
public:
    /// A side of the page's margins.
    enum class Side { top, bottom, left, right };

    explicit PageTabModel(DocumentEditor& editor) : editor_(editor) {}

    [[nodiscard]] const DocumentProperties& page() const noexcept { return editor_.document()->model().page; }

    /// The entry that the page's size matches: a custom one within 0.05 mm of both sides, a standard one exactly.
    [[nodiscard]] static std::optional<PaperSizeIdentifier> selectedEntry(const std::vector<PaperSizeEntry>& entries,
                                                                          const PaperSize& size);
    /// The text of the extra row that shows a size no enabled entry matches, as the page lies.
    [[nodiscard]] static std::string currentSizeLabel(const DocumentProperties& page, LengthUnit unit);
    /// Gives the page the size of the entry with that identifier among `entries`; nothing when there is none.
    void choosePaperSize(const std::vector<PaperSizeEntry>& entries, const PaperSizeIdentifier& identifier);

    void setOrientation(PageOrientation orientation);
    /// "#RRGGBBAA" in upper case.
    void setColor(const std::string& color);
    [[nodiscard]] static double margin(const DocumentMargins& margins, Side side);
    /// One side, in millimetres; the field never gives a negative value.
    void setMargin(Side side, double millimeters);
    /// Size, orientation and colour of the settings' default page; the margins stay.
    void resetPaper();
    /// All four margins 10 mm, whatever the settings hold.
    void resetMargins();

private:
    DocumentEditor& editor_;
};

}  // namespace penloom
