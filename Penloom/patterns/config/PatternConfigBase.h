#pragma once

#include "Penloom/foundation/coding/RecordCoder.h"
#include "Penloom/patterns/config/PatternConfig.h"

#include <type_traits>

namespace penloom {

/// Gives a configuration type copying, comparison, and both directions of its coding.
///
/// `Config` is a final class whose public fields have defaults that draw something. It declares
///
///     bool operator==(const Config&) const = default;
///     void codeFields(RecordCoder& coder) override;
///
/// with `makeEngine` and `randomize`, and takes a row in registry/PatternConfigTypes.cpp.
template <typename Config>
class PatternConfigBase : public PatternConfig {
public:
    /// Reads the document form; fields that it does not hold keep their defaults. Throws `JsonError`.
    [[nodiscard]] static Config fromJson(const platform::JsonReader& json) {
        Config config;
        RecordCoder coder(json);
        static_cast<PatternConfigBase&>(config).codeFields(coder);
        return config;
    }

    [[nodiscard]] platform::JsonValue toJson() const final {
        Config copy = self();
        platform::JsonValue json = platform::JsonValue::object();
        RecordCoder coder(&json);
        static_cast<PatternConfigBase&>(copy).codeFields(coder);
        return json;
    }

    [[nodiscard]] std::unique_ptr<PatternConfig> clone() const final { return std::make_unique<Config>(self()); }

    /// This configuration as a document keeps it; see `storedForm`.
    [[nodiscard]] Config storedCopy() const {
        const platform::JsonValue json = toJson();
        const platform::JsonReader reader(json);
        Config result = fromJson(reader);
        // A kind with one set keeps no mode, which then only chooses the rows that its form shows.
        if (!reader.find("parameterMode"))
            result.parameterMode = parameterMode;
        static_cast<PatternConfigBase&>(result).keepUnstoredContent(self());
        return result;
    }

    [[nodiscard]] std::unique_ptr<PatternConfig> storedForm() const final {
        return std::make_unique<Config>(storedCopy());
    }

    [[nodiscard]] bool equals(const PatternConfig& other) const final {
        static_assert(std::is_same_v<decltype(&Config::operator==), bool (Config::*)(const Config&) const>,
                      "a configuration declares its own operator==");
        const auto* sameType = dynamic_cast<const Config*>(&other);
        return sameType && self() == *sameType;
    }

    void adoptVariant(const PatternConfig& other) final {
        if (const auto* sameType = dynamic_cast<const Config*>(&other))
            copyVariant(*sameType);
    }

    /// This class's share of `Config`'s defaulted comparison.
    bool operator==(const PatternConfigBase& other) const { return parameterMode == other.parameterMode; }

protected:
    /// Names each stored key with its field. Writing runs it on a copy, so it may change fields in either direction.
    virtual void codeFields(RecordCoder& coder) = 0;

    /// Takes from `original` what a document keeps beside the record (an imported table's bytes), which reading the
    /// record does not give back.
    virtual void keepUnstoredContent(const Config& /*original*/) {}

    /// Copies the fields that choose a variant of the figure; they outlast a reset to the preset.
    virtual void copyVariant(const Config& /*other*/) {}

    /// Codes "parameterMode" and the formula set, which `codeFormulaSet` lists. In design mode the formula values
    /// written are derived from the knobs; after reading, the knobs are derived from the formula values.
    template <std::invocable CodeFormulaSet>
    void codeThroughFormula(RecordCoder& coder, CodeFormulaSet codeFormulaSet) {
        coder.field("parameterMode", parameterMode);
        if (!coder.isReading() && !isFormulaMode())
            syncFormulaFromDesign();
        codeFormulaSet();
        if (coder.isReading())
            syncDesignFromFormula();
    }

private:
    [[nodiscard]] const Config& self() const { return static_cast<const Config&>(*this); }
};

}  // namespace penloom
