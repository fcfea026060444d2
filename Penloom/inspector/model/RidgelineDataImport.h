#pragma once

#include "Penloom/engines/multiline/RidgelineDataAsset.h"
#include "Penloom/inspector/model/SectionFrame.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <variant>

namespace platform {
class Bundle;
class CancellationToken;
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
    /// The same with the file read and parsed on the shared task pool: a large table never holds up the window. The
    /// table is stored and `done` called with the failure or none on the main thread, unless `token` has been
    /// cancelled by then.
    static void importFileInBackground(SectionFrame& frame, const std::filesystem::path& file,
                                       const platform::CancellationToken& token,
                                       std::function<void(const std::optional<std::string>&)> done);

    /// The file's table, or the text to show when there is none. Callable on any thread.
    [[nodiscard]] static std::variant<RidgelineDataAsset, std::string> load(const std::filesystem::path& file);

private:
    static void store(SectionFrame& frame, RidgelineDataAsset asset, bool fitsToPage);
};

}  // namespace penloom
