#pragma once

#include "platform/json/JsonReader.h"

#include <variant>

namespace penloom {

/// How the settings name a paper size. It need not name one that exists.
struct PaperSizeIdentifier {
    /// The name of a standard size, or the identity of a `CustomPaperSize`.
    std::variant<std::string, platform::Uuid> value;

    [[nodiscard]] static PaperSizeIdentifier standard(std::string name) { return {std::move(name)}; }
    [[nodiscard]] static PaperSizeIdentifier custom(const platform::Uuid& id) { return {id}; }

    [[nodiscard]] bool isCustom() const noexcept { return std::holds_alternative<platform::Uuid>(value); }

    [[nodiscard]] static PaperSizeIdentifier fromJson(const platform::JsonReader& json);
    [[nodiscard]] platform::JsonValue toJson() const;

    auto operator<=>(const PaperSizeIdentifier&) const = default;
};

}  // namespace penloom
