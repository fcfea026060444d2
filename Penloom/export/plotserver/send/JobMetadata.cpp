/*
 * Translates the captured export inputs into the record that accompanies a job: the page, one
 * entry per layer and the chosen options.
 */
#include "Penloom/export/plotserver/send/JobMetadata.h"

namespace penloom {
namespace {

using Metadata = DTO::InkrelayJobMetadata;

Metadata::PaperSize jobPaperSize(const DocumentProperties& page) {
    Metadata::PaperSize paper{.name = page.pageSize.name(),
                              .orientation = std::string(platform::caseName(page.orientation))};
    // A standard size is described by its name and orientation alone; any other also needs its
    // dimensions, given in millimetres.
    if (!page.pageSize.standardName()) {
        paper.width = page.pageSize.widthMM();
        paper.height = page.pageSize.heightMM();
        paper.unit = "mm";
    }
    return paper;
}

Metadata::Layer jobLayer(std::size_t index, const LayerAttributes& layer) {
    Metadata::Layer record{
        .index = index, .name = layer.name, .type = std::string(platform::caseName(layer.body.type()))};
    // A layer without speeds of its own leaves the three fields unset here; the job's speeds are
    // not copied into it.
    if (const auto& speed = layer.plotterSpeed) {
        record.speedPendown = speed->speedPendown;
        record.speedPenup = speed->speedPenup;
        record.acceleration = speed->acceleration;
    }
    return record;
}

}  // namespace

Metadata jobMetadata(const ExportInputs& inputs, const std::string& jobName, const InkrelayJobOptions& options) {
    std::vector<Metadata::Layer> layers;
    // The vector's size before each push is the layer's index: 0 for the first, 2 for the third.
    // No layer is skipped, so indices match positions in `inputs.layers`.
    for (const LayerAttributes& layer : inputs.layers)
        layers.push_back(jobLayer(layers.size(), layer));
    return {.name = jobName, .paperSize = jobPaperSize(inputs.page), .layers = std::move(layers), .options = options};
}

}  // namespace penloom
