#pragma once

#include "Penloom/document/model/PenloomDocumentModel.h"
#include "Penloom/document/package/DocumentPackageReader.h"

#include <map>

// Imported files are not part of the model's JSON: the package keeps each beside it, named after its identity.
namespace penloom {

/// Completes the imported drawings and ridgeline tables of a model that was just decoded. One whose file is absent or
/// does not parse is marked missing, which is no error; the bytes of one that does not parse are kept for the next save.
void readAssets(const PenloomDocumentModel& model, const DocumentPackageReader& package);

/// The layers of an imported drawing whose file was absent or did not parse when the model was read, in order. They
/// keep their place and settings but draw nothing.
[[nodiscard]] std::vector<LayerPtr> layersMissingTheirFile(const PenloomDocumentModel& model);

/// Gives a new identity to each drawing that shares one with a different drawing, as after replacing that of a
/// duplicated layer. They would otherwise share a file, and one of them would be lost.
void separateConflictingAssets(const PenloomDocumentModel& model);

/// The bytes of the model's imported files (drawings and tables) by file name, those that did not parse included.
[[nodiscard]] std::map<std::string, std::string> assetFiles(const PenloomDocumentModel& model);

}  // namespace penloom
