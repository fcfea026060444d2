/*
 * Parses a height table first and then pairs its bytes and rows in a new shared, constant
 * `Content`. Importing lets a parse error through to the caller, while restoring turns it into a
 * missing table that keeps the reason. Replacing the content leaves earlier copies on their old
 * data.
 */
#include "Penloom/engines/multiline/RidgelineDataAsset.h"

namespace penloom {

RidgelineDataAsset::RidgelineDataAsset(platform::Uuid id, std::string filename)
    : assetID(id), originalFilename(std::move(filename)), content_(std::make_shared<const Content>()) {}

RidgelineDataAsset RidgelineDataAsset::imported(std::string filename, std::string bytes, platform::Uuid id) {
    HeightGrid rows = parseRidgelineCSV(bytes);
    return RidgelineDataAsset(id, std::move(filename)).withContent({std::move(bytes), std::move(rows), false});
}

RidgelineDataAsset RidgelineDataAsset::restored(std::optional<std::string> bytes) const {
    if (!bytes)
        return withContent({.isMissing = true});
    try {
        // The parse comes before the move of the bytes: when it throws, the handler still finds
        // them whole.
        HeightGrid rows = parseRidgelineCSV(*bytes);
        return withContent({std::move(*bytes), std::move(rows), false});
    } catch (const RidgelineCSVParseError& error) {
        return withContent({.bytes = std::move(*bytes), .isMissing = true, .parseFailure = error.kind()});
    }
}

bool RidgelineDataAsset::operator==(const RidgelineDataAsset& other) const noexcept {
    return assetID == other.assetID && originalFilename == other.originalFilename;
}

bool RidgelineDataAsset::hasSameContent(const RidgelineDataAsset& other) const noexcept {
    // Copies share one pointer, which spares the byte comparison. Rows follow from the bytes, so
    // they are not compared.
    return content_ == other.content_ ||
           (content_->bytes == other.content_->bytes && content_->isMissing == other.content_->isMissing);
}

RidgelineDataAsset RidgelineDataAsset::withContent(Content content) const {
    RidgelineDataAsset copy = *this;
    copy.content_ = std::make_shared<const Content>(std::move(content));
    return copy;
}

}  // namespace penloom
