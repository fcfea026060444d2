#pragma once

#include "Penloom/styles/lines/LineParameters.h"

namespace penloom {

class RecordCoder;

/// How stipple dots are placed.
enum class StippleDistribution { poisson, halton, random };
constexpr auto caseNames(StippleDistribution) {
    return platform::nameTable("poisson", "halton", "random");
}

/// The parameters of ring and line fills. Each kind reads the fields it needs; all are stored.
struct FillParameters {
    double spacing = 2;                           ///< Millimetres between lines or rings.
    double angle = 45;                            ///< Direction of the lines in degrees.
    double boundaryInset = 0;                     ///< Fraction by which the fill keeps off the outline.
    double wobbleAmount = 0.5;                    ///< Largest displacement of wobbled lines in millimetres.
    WobbleStyle wobbleStyle = WobbleStyle::sine;  ///< The shape of their wave.
    double wobbleFrequency = 4;                   ///< Cycles per centimetre.

    void code(RecordCoder& coder);  ///< Names each stored key once, for reading and writing.
    [[nodiscard]] platform::JsonValue toJson() const;
    [[nodiscard]] static FillParameters fromJson(const platform::JsonReader& json);
    bool operator==(const FillParameters&) const = default;
};

/// Two sets of parallel lines.
struct CrosshatchParameters {
    double angle = 45;         ///< Direction of the first set in degrees.
    double secondAngle = 135;  ///< Direction of the second set in degrees.
    double spacing = 2;        ///< Millimetres between lines.
    double jitter = 0;         ///< Fraction of the spacing within which lines shift at random.
    double boundaryInset = 0;  ///< Fraction by which the fill keeps off the outline.

    void code(RecordCoder& coder);  ///< Names each stored key once, for reading and writing.
    [[nodiscard]] platform::JsonValue toJson() const;
    [[nodiscard]] static CrosshatchParameters fromJson(const platform::JsonReader& json);
    bool operator==(const CrosshatchParameters&) const = default;
};

/// Scattered dots.
struct StippleParameters {
    std::int64_t density = 400;  ///< Dots for the bounding box of all shapes; each gets its share by area.
    double dotSize = 0.6;        ///< Diameter in millimetres.
    StippleDistribution distribution = StippleDistribution::poisson;  ///< How the dots are placed.
    double boundaryInset = 0;  ///< Fraction by which the fill keeps off the outline.

    void code(RecordCoder& coder);  ///< Names each stored key once, for reading and writing.
    [[nodiscard]] platform::JsonValue toJson() const;
    [[nodiscard]] static StippleParameters fromJson(const platform::JsonReader& json);
    bool operator==(const StippleParameters&) const = default;
};

}  // namespace penloom
