#pragma once

#include "Penloom/document/snapshot/ExportInputs.h"
#include "Penloom/export/plotserver/api/InkrelayJobMetadata.h"

namespace penloom {

/// Describes the job that plots `inputs`; its layers are in the order of the SVG file's.
[[nodiscard]] DTO::InkrelayJobMetadata jobMetadata(const ExportInputs& inputs, const std::string& jobName,
                                                   const InkrelayJobOptions& options);

}  // namespace penloom
