/*
 * Moves imported drawings and ridgeline tables between a model and the files kept beside its JSON.
 * A file is found by its asset's identity, so layers with the same identity share one file. After
 * decoding, `readAssets` fills in the content; before saving, `separateConflictingAssets` has to
 * run ahead of both the model's JSON and `assetFiles`, so that the two agree on the identities.
 */
#include "Penloom/document/package/DocumentAssets.h"

#include "Penloom/patterns/multiline/RidgelineConfig.h"

namespace penloom {
namespace {

// Reading and writing both take the name from here. `isOwnAsset` in the package writer recognises
// an identity followed by .svg or .csv; a file with another extension would be carried over as
// foreign at each save.
std::string fileName(const SVGAsset& drawing) {
    return drawing.assetID.toString() + ".svg";
}

std::string fileName(const RidgelineDataAsset& table) {
    return table.assetID.toString() + ".csv";
}

/// The configuration of a ridgeline layer that draws an imported table; null for any other layer.
const RidgelineConfig* importedTableConfig(const Layer& layer) {
    const PatternBody* pattern = layer.body().pattern();
    const auto* config = pattern ? dynamic_cast<const RidgelineConfig*>(pattern->config.get()) : nullptr;
    // The pointer is into the layer's own configuration and must not be used once that has been
    // replaced.
    return config && config->source.kind == RidgelineSourceKind::custom ? config : nullptr;
}

}  // namespace

void readAssets(const PenloomDocumentModel& model, const DocumentPackageReader& package) {
    std::map<platform::Uuid, RidgelineDataAsset> restoredTables;
    for (const LayerPtr& layer : model.layers) {
        const RidgelineConfig* decoded = importedTableConfig(*layer);
        if (!decoded)
            continue;
        const RidgelineDataAsset& table = decoded->source.asset;
        // Tested first because the arguments of `emplace` are evaluated even when the key exists,
        // which would read and parse the file again.
        if (!restoredTables.contains(table.assetID))
            restoredTables.emplace(table.assetID, table.restored(package.asset(fileName(table))));
        auto config = std::make_shared<RidgelineConfig>(*decoded);
        config->source.asset = restoredTables.at(table.assetID);
        // The shared copy carries the filename of the first layer that used it. If two layers call
        // the same table a.csv and b.csv, this line gives the second its b.csv back.
        config->source.asset.originalFilename = table.originalFilename;
        // Comes last: `decoded` and `table` refer to the configuration that this call replaces.
        layer->setPatternConfig(std::move(config));
    }

    // Duplicated layers share a file, which is read and parsed once.
    std::map<platform::Uuid, SVGAsset> restored;
    for (const LayerPtr& layer : model.layers) {
        const SVGAsset* decoded = layer->body().svg();
        if (!decoded)
            continue;
        if (!restored.contains(decoded->assetID))
            restored.emplace(decoded->assetID, decoded->restored(package.asset(fileName(*decoded))));
        SVGAsset drawing = restored.at(decoded->assetID);
        drawing.originalFilename = decoded->originalFilename;
        layer->setSVGAsset(std::move(drawing));
    }
}

std::vector<LayerPtr> layersMissingTheirFile(const PenloomDocumentModel& model) {
    std::vector<LayerPtr> layers;
    for (const LayerPtr& layer : model.layers)
        if (const SVGAsset* drawing = layer->body().svg(); drawing && drawing->isMissing())
            layers.push_back(layer);
    return layers;
}

void separateConflictingAssets(const PenloomDocumentModel& model) {
    std::map<platform::Uuid, SVGAsset> owners;
    for (const LayerPtr& layer : model.layers) {
        const SVGAsset* drawing = layer->body().svg();
        // The first layer with an identity becomes its owner and keeps it; later ones are compared
        // with that owner. For three layers sharing an identity with contents X, Y and X, the
        // second gets a new identity and the third keeps the old one.
        if (!drawing || owners.try_emplace(drawing->assetID, *drawing).first->second.hasSameContent(*drawing))
            continue;
        SVGAsset separated = *drawing;
        separated.assetID = platform::Uuid::random();
        layer->setSVGAsset(std::move(separated));
    }
}

// An asset without bytes gets no entry, so a drawing whose file was absent does not produce an
// empty file.
std::map<std::string, std::string> assetFiles(const PenloomDocumentModel& model) {
    std::map<std::string, std::string> files;
    for (const LayerPtr& layer : model.layers)
        if (const SVGAsset* drawing = layer->body().svg(); drawing && !drawing->packageBytes().empty())
            files[fileName(*drawing)] = drawing->packageBytes();
    // Layers that share a table share its file; a later layer's bytes replace an earlier one's.
    for (const LayerPtr& layer : model.layers)
        if (const RidgelineConfig* config = importedTableConfig(*layer))
            if (const RidgelineDataAsset& table = config->source.asset; !table.packageBytes().empty())
                files[fileName(table)] = table.packageBytes();
    return files;
}

}  // namespace penloom
