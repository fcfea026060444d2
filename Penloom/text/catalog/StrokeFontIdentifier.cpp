/*
 * Unpacks a font identifier and converts it to and from JSON, where "kind" tells how "value" is to
 * be read.
 */
#include "Penloom/text/catalog/StrokeFontIdentifier.h"

namespace penloom {
namespace {

// These names are the text stored under "kind", so renaming one makes saved identifiers
// unreadable.
enum class Kind { bundled, custom };
constexpr auto caseNames(Kind) {
    return platform::nameTable("bundled", "custom");
}

}  // namespace

std::optional<BundledStrokeFont> StrokeFontIdentifier::bundledFont() const {
    const auto* font = std::get_if<BundledStrokeFont>(&value_);
    return font ? std::optional(*font) : std::nullopt;
}

std::optional<platform::Uuid> StrokeFontIdentifier::customID() const {
    const auto* id = std::get_if<platform::Uuid>(&value_);
    return id ? std::optional(*id) : std::nullopt;
}

StrokeFontIdentifier StrokeFontIdentifier::fromJson(const platform::JsonReader& json) {
    if (json.required<Kind>("kind") == Kind::custom)
        return custom(json.required<platform::Uuid>("value"));
    const auto name = json.required<std::string>("value");
    // {"kind": "bundled", "value": "emsTech"} gives that font; a name that matches no case throws
    // and is not replaced by the default.
    if (const auto font = platform::caseNamed<BundledStrokeFont>(name))
        return bundled(*font);
    throw platform::JsonError("Unknown bundled font: " + name);
}

platform::JsonValue StrokeFontIdentifier::toJson() const {
    if (const auto font = bundledFont())
        return platform::JsonValue::object({{"kind", Kind::bundled}, {"value", *font}});
    // The variant holds one of two types, so without a shipped font there is an identity to
    // dereference.
    return platform::JsonValue::object({{"kind", Kind::custom}, {"value", *customID()}});
}

}  // namespace penloom
