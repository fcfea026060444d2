#pragma once

#include "Penloom/text/catalog/BundledStrokeFont.h"
#include "platform/json/JsonReader.h"

#include <optional>
#include <variant>

namespace penloom {

/// Names a shipped font or one that the user has added.
class StrokeFontIdentifier {
public:
    /// The font that is used until the user chooses another.
    StrokeFontIdentifier() = default;
    /// A shipped font.
    [[nodiscard]] static StrokeFontIdentifier bundled(BundledStrokeFont font) { return StrokeFontIdentifier(font); }
    /// The `CustomStrokeFont` with the given `id`.
    [[nodiscard]] static StrokeFontIdentifier custom(platform::Uuid id) { return StrokeFontIdentifier(id); }

    /// None for a custom font.
    [[nodiscard]] std::optional<BundledStrokeFont> bundledFont() const;
    /// None for a shipped font.
    [[nodiscard]] std::optional<platform::Uuid> customID() const;

    /// Reads {"kind": "bundled" or "custom", "value": case name or identity}. Throws `JsonError`.
    [[nodiscard]] static StrokeFontIdentifier fromJson(const platform::JsonReader& json);
    [[nodiscard]] platform::JsonValue toJson() const;

    auto operator<=>(const StrokeFontIdentifier&) const = default;

private:
    using Value = std::variant<BundledStrokeFont, platform::Uuid>;

    explicit StrokeFontIdentifier(Value value) : value_(value) {}

    Value value_ = BundledStrokeFont::emsReadability;
};

}  // namespace penloom
