#pragma once

#include "Penloom/engines/PatternEngine.h"
#include "Penloom/patterns/config/ParameterMode.h"

#include <memory>
#include <string>
#include <vector>

namespace platform {
class JsonValue;
}

namespace penloom {

class RandomSource;
struct ParameterSchema;

/// The parameters of a pattern or a text: what a layer stores, the inspector edits and an engine is built from.
///
/// Layers share configurations as immutable values (`PatternConfigPtr`); to edit one, change a `clone()`.
/// A new configuration type derives from `PatternConfigBase`.
class PatternConfig {
public:
    ParameterMode parameterMode = ParameterMode::design;

    virtual ~PatternConfig() = default;

    /// A copy of the same type.
    [[nodiscard]] virtual std::unique_ptr<PatternConfig> clone() const = 0;
    /// Whether `other` has the same type and the same values.
    [[nodiscard]] virtual bool equals(const PatternConfig& other) const = 0;
    /// The object that documents and preset files hold. It carries no type tag.
    [[nodiscard]] virtual platform::JsonValue toJson() const = 0;
    /// The configuration as a document keeps it: what saving and opening it again give back, every number on the
    /// step that its key stores. Throws `JsonError` for one that would not read back.
    [[nodiscard]] virtual std::unique_ptr<PatternConfig> storedForm() const = 0;

    /// A new engine for the active parameter set. Draws no random numbers and cannot fail.
    [[nodiscard]] virtual std::unique_ptr<PatternEngine> makeEngine() const = 0;
    /// The engine for a layer that has a fill. Kinds that draw shared edges only once give closed outlines here.
    [[nodiscard]] virtual std::unique_ptr<PatternEngine> makeClosedRegionEngine() const { return makeEngine(); }
    /// Whether those closed regions draw twice, as the outlines of both regions that meet there, the edges that
    /// `makeEngine` draws once; a layer with a fill then outlines each edge once.
    [[nodiscard]] virtual bool closedRegionsRepeatEdges() const { return false; }
    /// Draws new parameter values; never changes the mode. The editor's action is `randomized`.
    virtual void randomize(RandomSource& random) = 0;

    /// Overwrites the formula set with the values that the design set stands for.
    virtual void syncFormulaFromDesign() {}
    /// Overwrites the design set with the knob values nearest to the formula set.
    virtual void syncDesignFromFormula() {}
    /// Carries the knobs that `randomize` has just drawn into the formula set, in formula mode. Kinds whose full
    /// synchronisation would overwrite values that the draw did not touch keep those values here; kinds that draw
    /// the formula set itself do nothing.
    virtual void syncFormulaFromRandomizedDesign() { syncFormulaFromDesign(); }
    /// Takes over the type or style choices of `other`, if that is a configuration of the same type.
    virtual void adoptVariant(const PatternConfig& other) = 0;

    /// The ascending fractions of the path's length, strictly between 0 and 1, at which a cycle of the figure ends.
    [[nodiscard]] virtual std::vector<double> cycleBoundaries() const { return {}; }
    /// Whether the engine's path is fitted into the drawable rectangle; false for engines that lay themselves out.
    [[nodiscard]] virtual bool scalesToFit() const { return true; }
    /// Whether a scroll on the canvas turns the figure, as it does a wireframe's that is not seen isometrically.
    [[nodiscard]] virtual bool rotatesByScrolling() const { return false; }

    /// The rows of the generic parameter form, labelled in the current language, or the word that a dedicated
    /// section edits the kind (`ParameterSchema::dedicatedSection()`).
    [[nodiscard]] virtual ParameterSchema schema() const = 0;
    /// The labels of the type's options, by which the pattern browser finds its kind.
    [[nodiscard]] virtual std::vector<std::string> optionSearchTerms() const { return {}; }

    [[nodiscard]] bool isFormulaMode() const noexcept { return parameterMode == ParameterMode::formula; }

protected:
    PatternConfig() = default;
    PatternConfig(const PatternConfig&) = default;
    PatternConfig& operator=(const PatternConfig&) = default;
};

/// A configuration as layers and the preset cache hold it.
using PatternConfigPtr = std::shared_ptr<const PatternConfig>;

}  // namespace penloom
