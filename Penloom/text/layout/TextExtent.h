#pragma once

#include "Penloom/text/TextConfig.h"
#include "platform/graphics/Size.h"

#include <algorithm>

namespace penloom {

/// The room that the lines of a text take.
struct TextExtent {
    double maxLineWidthMM = 0;
    double textHeightMM = 0;

    /// The configuration's box, grown to hold the lines and the swing of a wave.
    [[nodiscard]] platform::Size blockSizeMM(const TextConfig& config) const {
        const double swing = config.textLayout == TextLayout::wave ? 2 * config.waveAmplitude * config.sizeMM : 0;
        return {std::max(maxLineWidthMM, config.wrapWidthMM), std::max(textHeightMM + swing, config.boxHeightMM)};
    }
};

}  // namespace penloom
