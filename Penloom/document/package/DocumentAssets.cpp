#include "Penloom/document/package/DocumentAssets.h"

namespace penloom {
namespace {

std::string fileName(const SVGAsset& drawing) {
    return drawing.assetID.toString() + ".svg";
}

}  // namespace

void readAssets(const PenloomDocumentModel& model, const DocumentPackageReader& package) {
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
        if (!drawing || owners.try_emplace(drawing->assetID, *drawing).first->second.hasSameContent(*drawing))
            continue;
        SVGAsset separated = *drawing;
        separated.assetID = platform::Uuid::random();
        layer->setSVGAsset(std::move(separated));
    }
}

std::map<std::string, std::string> assetFiles(const PenloomDocumentModel& model) {
    std::map<std::string, std::string> files;
    for (const LayerPtr& layer : model.layers)
        if (const SVGAsset* drawing = layer->body().svg(); drawing && !drawing->packageBytes().empty())
            files[fileName(*drawing)] = drawing->packageBytes();
    return files;
}

}  // namespace penloom
