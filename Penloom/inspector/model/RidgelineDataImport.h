#pragma once

#include "Penloom/engines/multiline/RidgelineDataAsset.h"
#include "Penloom/inspector/model/SectionFrame.h"

#include <filesystem>
#include <optional>
#include <string>

namespace platform {
class Bundle;
}

namespace penloom {

/// Imports a CSV height table into a ridgeline layer: the example data set that the program ships, or a file the
/// user picks. Each import is one undo step of the section's frame and gives the table an identity of its own, so
/// that the same file imported again is drawn anew. Failures change nothing and return the text to show.
class RidgelineDataImport {
public:
    /// What the table's block shows: a warning while there is no data, else the file's name and the table's size.
    struct Status {
        std::optional<std::string> warning;
        std::string fileName;
        std::string shape;
    };
    [[nodiscard]] static Status status(const RidgelineDataAsset& asset);

    /// The example data set, fitted to the page: amplitude and row spacing from the drawable area's shorter side,
    /// the width to a fraction of it, hidden lines on and the layer drawn at three quarters. The layer's scale
    /// belongs to the same undo step as its configuration.
    static std::optional<std::string> importExample(SectionFrame& frame, const platform::Bundle& bundle);
    /// Replaces only the source with the file's table.
    static std::optional<std::string> importFile(SectionFrame& frame, const std::filesystem::path& file);

private:
    static void store(SectionFrame& frame, RidgelineDataAsset asset, bool fitsToPage);
};

}  // namespace penloom
