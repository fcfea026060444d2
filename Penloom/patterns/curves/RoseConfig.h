#pragma once

#include "Penloom/patterns/config/PatternConfigBase.h"

#include <array>

namespace penloom {

/// A whole-number rose on offer in design mode.
struct RosePetalEntry {
    int k = 3;              ///< The rose's frequency.
    int visiblePetals = 3;  ///< k when k is odd, 2k when it is even.

    bool operator==(const RosePetalEntry&) const = default;
};

/// A rose curve, plain or woven into a Maurer rose. Design mode picks one of the whole-number roses and a weave
/// angle; formula mode sets any frequency and step. Documents hold the formula pair.
class RoseConfig final : public PatternConfigBase<RoseConfig> {
public:
    /// The roses k = 2 … 20, by their visible petals.
    static const std::array<RosePetalEntry, 19>& petalEntries();

    int petalIndex = 2;             ///< Into `petalEntries()`; clamped where it is read.
    double weave = 0;               ///< Maurer step in degrees; 0 draws the plain rose.
    bool showRoseCurve = true;      ///< Also draws the rose beneath a weave.
    double formulaPetalCount = 5;   ///< The rose's frequency, any real number.
    double formulaMaurerStep = 0;   ///< Maurer step in degrees; 0 draws the plain rose.

    /// The entry of `petalIndex`, held to the list.
    [[nodiscard]] const RosePetalEntry& petalEntry() const;

    [[nodiscard]] std::unique_ptr<PatternEngine> makeEngine() const override;
    void randomize(RandomSource& random) override;
    void syncFormulaFromDesign() override;
    void syncDesignFromFormula() override;
    [[nodiscard]] std::vector<double> cycleBoundaries() const override;
    [[nodiscard]] ParameterSchema schema() const override;

    bool operator==(const RoseConfig&) const = default;

private:
    void codeFields(RecordCoder& coder) override;
};

}  // namespace penloom
