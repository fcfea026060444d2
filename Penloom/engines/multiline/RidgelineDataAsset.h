#pragma once

#include "Penloom/engines/multiline/RidgelineCSV.h"
#include "platform/base/Uuid.h"

#include <memory>
#include <optional>
#include <string>

namespace penloom {

/// An imported CSV height table. Its identity and file name travel in the configuration; its bytes live beside it in
/// the document package. Copies are cheap: they share the bytes and rows, which never change.
class RidgelineDataAsset {
public:
    /// The file name of the example data set that the program ships; an asset of this name without rows draws it.
    static constexpr std::string_view kPulsarFilename = "CP 1919 Pulsar.csv";

    platform::Uuid assetID;        ///< Identity; names the table's file in the document package.
    std::string originalFilename;  ///< The name of the imported file, as the user sees it.

    /// An asset without content, as it is after decoding.
    RidgelineDataAsset(platform::Uuid id, std::string filename);
    RidgelineDataAsset() : RidgelineDataAsset({}, {}) {}

    /// Imports a file's bytes. Throws `RidgelineCSVParseError`, and then makes no asset.
    [[nodiscard]] static RidgelineDataAsset imported(std::string filename, std::string bytes,
                                                     platform::Uuid id = platform::Uuid::random());
    /// This asset completed from its file in a package: marked missing, without rows, when there is none or it does
    /// not parse. The bytes of a file that does not parse are kept, so that the next save does not delete them.
    [[nodiscard]] RidgelineDataAsset restored(std::optional<std::string> bytes) const;

    /// The heights parsed from the file, scaled to 0 … 1; empty when not attached or missing.
    [[nodiscard]] const HeightGrid& rows() const noexcept { return content_->rows; }
    /// The imported file, unchanged; empty when the table is missing.
    [[nodiscard]] std::string_view rawCSV() const noexcept { return isMissing() ? std::string_view() : packageBytes(); }
    /// What a save writes (no file when empty): `rawCSV()`, or a file that no longer parses.
    [[nodiscard]] std::string_view packageBytes() const noexcept { return content_->bytes; }
    /// Whether the document referred to the table but its data could not be found, read or parsed.
    [[nodiscard]] bool isMissing() const noexcept { return content_->isMissing; }
    /// Why the package's file gave no table, when it is there but does not parse (as a file of an earlier version
    /// that took a column of numbers); none when the file is absent or the table was read.
    [[nodiscard]] std::optional<RidgelineCSVParseError::Kind> parseFailure() const noexcept {
        return content_->parseFailure;
    }

    /// Compares identity and file name only: a decoded asset equals the same one with its data attached.
    bool operator==(const RidgelineDataAsset& other) const noexcept;
    /// Tells a table from its replacement by an edited file of the same name, which `==` does not.
    [[nodiscard]] bool hasSameContent(const RidgelineDataAsset& other) const noexcept;

private:
    struct Content {
        std::string bytes;
        HeightGrid rows;
        bool isMissing = false;
        std::optional<RidgelineCSVParseError::Kind> parseFailure = {};
    };

    [[nodiscard]] RidgelineDataAsset withContent(Content content) const;

    std::shared_ptr<const Content> content_;
};

}  // namespace penloom
