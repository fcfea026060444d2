#pragma once

#include "platform/json/JsonValue.h"

#include <cstdint>
#include <optional>
#include <string>

namespace penloom {

/// The information dictionary of a build: its names, its version and what its packager added.
class BundleInfo {
public:
    /// The running program's: the resource "info.json", read anew, with the name and version it was compiled with.
    [[nodiscard]] static BundleInfo main();

    /// `dictionary` is a JSON object.
    explicit BundleInfo(platform::JsonValue dictionary) : dictionary_(std::move(dictionary)) {}

    /// The entry under `key`; none when it is missing, empty or not a text.
    [[nodiscard]] std::optional<std::string> text(std::string_view key) const;

    [[nodiscard]] std::optional<std::int64_t> buildNumber() const;  ///< None unless it is a decimal integer.
    [[nodiscard]] std::string versionString() const;                ///< "0.0.0" when there is none.
    [[nodiscard]] std::string name() const;                         ///< An em dash when there is none.
    [[nodiscard]] std::string displayName() const;                  ///< `name()` when there is none.

private:
    platform::JsonValue dictionary_;
};

}  // namespace penloom
