#pragma once

#include "Penloom/foundation/LengthUnit.h"

#include <optional>
#include <string>
#include <vector>

namespace penloom {

/// The General page of the settings window: the length unit and the render resolution of export, printing and
/// sending. Each choice is stored at once.
class GeneralSettings {
public:
    GeneralSettings() = delete;

    /// One render resolution on offer.
    struct ResolutionOption {
        std::string label;
        double valueMM;
        bool operator==(const ResolutionOption&) const = default;
    };

    /// The units in their order on the page.
    [[nodiscard]] static std::vector<LengthUnit> units();
    /// Finest first; labelled anew at each call, in the interface's notation.
    [[nodiscard]] static std::vector<ResolutionOption> resolutionOptions();
    /// The option that the stored resolution equals; none for a value the page does not offer.
    [[nodiscard]] static std::optional<std::size_t> chosenResolution();
    static void chooseResolution(std::size_t index);
};

}  // namespace penloom
