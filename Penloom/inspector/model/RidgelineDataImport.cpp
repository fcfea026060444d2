/*
 * Brings a table of numbers from a CSV file into a ridgeline layer and words the outcome for the
 * inspector. Each import reads the bytes up to a limit, parses them into an asset and hands that
 * to `store`, the one place that changes the layer. A failure on the way is carried as the text to
 * show, so the layer stays as it was. An empty optional means that there is no failure to show.
 */
#include "Penloom/inspector/model/RidgelineDataImport.h"

#include "OrvaneCore/utilities/Strings.h"
#include "Penloom/engines/multiline/RidgelineEngine.h"
#include "Penloom/foundation/Localization.h"
#include "Penloom/inspector/model/FileBytes.h"
#include "Penloom/patterns/multiline/RidgelineConfig.h"
#include "platform/system/BackgroundWork.h"
#include "platform/system/Bundle.h"

#include <algorithm>

namespace penloom {
namespace {

constexpr double kExampleScale = 0.75;

std::string parseFailure() {
    return localizedString("Inspector.Pattern.ridgelineImportParseFailed");
}

/// A table too large for a drawing, with the limits.
std::string tooLargeFailure() {
    // Both limits are shown in whole units, rounded down: a cell limit of 2,500,000 would read as
    // 2 million, and the shift by 20 turns bytes into units of 1,048,576. The casts give the
    // arguments the width that `%lld` expects.
    return localizedFormat("Inspector.Pattern.ridgelineImportTooLarge%lld%lld",
                           static_cast<std::int64_t>(kMaxRidgelineCells / 1'000'000),
                           static_cast<std::int64_t>(kMaxRidgelineCSVBytes >> 20));
}

/// The text of a table that the reader refused.
std::string parseFailure(RidgelineCSVParseError::Kind kind) {
    switch (kind) {
    case RidgelineCSVParseError::Kind::tooLarge:
        return tooLargeFailure();
    case RidgelineCSVParseError::Kind::singleValueRows:
        return localizedString("Inspector.Pattern.ridgelineImportSingleValueRows");
    case RidgelineCSVParseError::Kind::notUTF8:
        return localizedString("Inspector.Pattern.ridgelineImportNotUTF8");
    case RidgelineCSVParseError::Kind::emptyFile:
    case RidgelineCSVParseError::Kind::inconsistentShape:
    case RidgelineCSVParseError::Kind::noNumericData:
        break;
    }
    return parseFailure();
}

/// Whether `file` is a regular file past the byte limit, which is refused before a byte of it is read.
bool isTooLargeFile(const std::filesystem::path& file) {
    std::error_code error;
    // The order matters: `file_size` reports failure by returning the largest possible value,
    // which would pass as too large, so `error` is checked after it. With an error code, neither
    // call throws for a missing file.
    return std::filesystem::is_regular_file(file, error) &&
           std::filesystem::file_size(file, error) > kMaxRidgelineCSVBytes && !error;
}

/// The file's table, or the text to show when it gives none.
std::variant<RidgelineDataAsset, std::string> parsed(std::string fileName, std::string bytes) {
    // Only the reader's own error becomes a text; any other exception passes through to the
    // caller.
    try {
        return RidgelineDataAsset::imported(std::move(fileName), std::move(bytes));
    } catch (const RidgelineCSVParseError& error) {
        return parseFailure(error.kind());
    }
}

}  // namespace

RidgelineDataImport::Status RidgelineDataImport::status(const RidgelineDataAsset& asset) {
    // The package holds the file, but it gives no table: the reason is the one an import of it is given.
    if (const std::optional<RidgelineCSVParseError::Kind> failure = asset.parseFailure(); failure && asset.isMissing())
        return {.warning = parseFailure(*failure)};
    // Without a file name no table was ever named, so the label speaks of no data; with one, it
    // speaks of missing data.
    if (asset.rows().empty() || asset.isMissing())
        return {.warning = localizedString(asset.originalFilename.empty()
                                               ? "Inspector.Pattern.ridgelineCustomNoDataLabel"
                                               : "Inspector.Pattern.ridgelineCustomMissingDataLabel")};
    const auto rowCount = static_cast<std::int64_t>(asset.rows().size());
    // The first row stands for all of them, and exists because empty tables returned above. With
    // 80 rows of 300 values, the shape is given as 80 and 300.
    const auto valueCount = static_cast<std::int64_t>(asset.rows().front().size());
    return {.fileName = asset.originalFilename,
            .shape = localizedFormat("Inspector.Pattern.ridgelineDataShapeFormat", rowCount, valueCount)};
}

std::optional<std::string> RidgelineDataImport::importExample(SectionFrame& frame, const platform::Bundle& bundle) {
    const std::optional<std::filesystem::path> file = bundle.find(RidgelineEngine::kPulsarResource);
    if (!file)
        return parseFailure();
    std::string failure;
    std::optional<std::string> bytes = readFileBytes(*file, kMaxRidgelineCSVBytes, failure);
    // The reason in `failure` is not shown for the bundled example; the general text stands in for
    // it.
    if (!bytes)
        return parseFailure();
    std::variant<RidgelineDataAsset, std::string> asset =
        parsed(std::string(RidgelineDataAsset::kPulsarFilename), std::move(*bytes));
    if (auto* failure = std::get_if<std::string>(&asset))
        return std::move(*failure);
    store(frame, std::get<RidgelineDataAsset>(std::move(asset)), true);
    return std::nullopt;
}

// Touches no layer and no frame, which lets the background import run it away from them.
std::variant<RidgelineDataAsset, std::string> RidgelineDataImport::load(const std::filesystem::path& file) {
    std::string failure;
    std::optional<std::string> bytes = readFileBytes(file, kMaxRidgelineCSVBytes, failure);
    // The size is looked at only once reading has failed, to tell a file past the limit from one
    // that could not be read.
    if (!bytes && isTooLargeFile(file))
        return tooLargeFailure();
    if (!bytes)
        return orvane::replacingInOnePass(localizedString("Inspector.Pattern.ridgelineImportReadFailed"),
                                          {{"%@", failure}});
    // Only the last component of the path is kept as the name, so the asset does not record the
    // folder.
    return parsed(file.filename().string(), std::move(*bytes));
}

std::optional<std::string> RidgelineDataImport::importFile(SectionFrame& frame, const std::filesystem::path& file) {
    std::variant<RidgelineDataAsset, std::string> loaded = load(file);
    if (auto* failure = std::get_if<std::string>(&loaded))
        return std::move(*failure);
    // A chosen file replaces the data alone; the layer keeps its size, spacing and scale.
    store(frame, std::get<RidgelineDataAsset>(std::move(loaded)), false);
    return std::nullopt;
}

void RidgelineDataImport::importFileInBackground(SectionFrame& frame, const std::filesystem::path& file,
                                                 const platform::CancellationToken& token,
                                                 std::function<void(const std::optional<std::string>&)> done) {
    // The path is copied into the first function, as the caller's may be gone by then. The frame
    // is held by reference and must still exist when the second function runs.
    platform::runInBackground(
        token, [file] { return std::make_shared<std::variant<RidgelineDataAsset, std::string>>(load(file)); },
        [&frame, done = std::move(done)](const std::shared_ptr<std::variant<RidgelineDataAsset, std::string>>& loaded) {
            if (const auto* failure = std::get_if<std::string>(loaded.get())) {
                done(*failure);
                return;
            }
            // The asset can be moved out although the pointer is const, since what it points to is
            // not.
            store(frame, std::get<RidgelineDataAsset>(std::move(*loaded)), false);
            done(std::nullopt);
        });
}

void RidgelineDataImport::store(SectionFrame& frame, RidgelineDataAsset asset, bool fitsToPage) {
    const LayerPtr& layer = frame.layer();
    const PatternConfigPtr current = SectionFrame::configOfType(*layer, typeid(RidgelineConfig));
    // The layer became another kind while the file was read: the table is dropped.
    if (!current)
        return;
    // Edits a copy, so the layer's current configuration stays untouched until `write`. The cast
    // relies on the type check made above.
    auto config = std::make_shared<RidgelineConfig>(dynamic_cast<const RidgelineConfig&>(*current));
    config->source = RidgelineSource::custom(std::move(asset));
    // Comes before the first change, with `commit` after the last, so the transform and the
    // configuration both fall inside the same edit.
    frame.snapshot();
    if (fitsToPage) {
        const platform::Rect area = frame.editor().document()->model().page.drawableRect();
        const double side = std::min(area.width, area.height);
        // Converts points to millimetres, at 72 points and 25.4 mm to the inch. An area of 720 by
        // 360 points has a side of 360 points, or 127 mm, giving an amplitude of about 14.2 mm and
        // a row spacing of about 1.2 mm.
        const double sideMM = side * 25.4 / 72;
        config->amplitudeMM = sideMM * 0.112;
        config->rowSpacingMM = sideMM * 0.0095;
        // The width is stored relative to the area, so the side is divided by its width: 360 ×
        // 0.577 / 720 is about 0.29. The test avoids a division by zero on an area without width.
        config->widthFraction = area.width > 0 ? std::min(side * 0.577 / area.width, 1.0) : 1.0;
        config->occlusion = true;
        // Starts from the layer's own transform, so that only the scale is replaced.
        LayerTransform transform = layer->transform();
        transform.scale = kExampleScale;
        frame.editor().setTransform(layer, transform);
    }
    frame.write(std::move(config));
    frame.commit();
}

}  // namespace penloom
