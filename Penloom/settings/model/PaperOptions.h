#pragma once

#include "Penloom/document/page/CustomPaperSize.h"
#include "Penloom/document/page/DocumentMargins.h"
#include "Penloom/document/page/PaperSizeCatalog.h"
#include "Penloom/settings/model/TristateState.h"

namespace penloom {

/// The paper segment of the output options: which sizes are offered, the user's own sizes, and the page and margin
/// defaults of new documents. Holds nothing; every action reads and writes the settings at once.
class PaperOptions {
public:
    PaperOptions() = delete;

    /// A click on a group's switch that showed `shown`: on switches the whole group off, off or mixed switches it on.
    static void togglePaperGroup(const std::vector<PaperSizeEntry>& entries, TristateState shown);
    /// Flips one size, as its row showed it.
    static void togglePaperSize(const PaperSizeEntry& entry);
    /// Moves the stored default to the first enabled size when it names none; leaves it when nothing is enabled.
    static void ensureValidDefaultPaperSize();

    /// "New Size 3": the localised base and the first free number from the count of stored sizes plus one.
    [[nodiscard]] static std::string newCustomPaperSizeName();
    /// A fresh size of A4's dimensions for the add sheet; nothing is stored until it is saved.
    [[nodiscard]] static CustomPaperSize newCustomPaperSize();
    /// The stored size to edit; none for a standard identifier or one that is gone.
    [[nodiscard]] static std::optional<CustomPaperSize> customPaperSizeToEdit(const PaperSizeIdentifier& identifier);
    /// Replaces the size with the same id in place, or appends it.
    static void saveCustomPaperSize(const CustomPaperSize& size);
    /// Removes the size and its entry in the disabled set; a standard identifier does nothing.
    static void deleteCustomPaperSize(const PaperSizeIdentifier& identifier);

    /// Switches every standard size on again; custom sizes keep their state.
    static void resetPaperSizes();
    /// A4 (even when it is off), landscape, white.
    static void resetPaperDefaults();
    /// 10 mm on every side.
    static void resetMarginDefaults();

    /// The default entry's identifier; A4 when nothing is enabled.
    [[nodiscard]] static PaperSizeIdentifier defaultPaperSizeSelection();
    static void setDefaultPaperSizeSelection(const PaperSizeIdentifier& identifier);

    /// One side of the stored margins, 10 mm when they cannot be read.
    [[nodiscard]] static double margin(double DocumentMargins::*side);
    /// Stores the side with the other three as read, so that damaged data gives 10 mm for them.
    static void setMargin(double DocumentMargins::*side, double millimetres);
};

}  // namespace penloom
