#pragma once

#include "Penloom/patterns/catalog/PatternKind.h"

#include <string>
#include <string_view>
#include <vector>

// Digests of what every built-in preset draws, so that two builds can be shown to draw the same.
namespace penloom {

/// What one preset draws, as a new layer of a default page draws it.
struct PresetDigest {
    PatternKind kind = PatternKind::trochoid;
    std::size_t preset = 0;  ///< Position in the kind's preset file.
    std::size_t points = 0;  ///< Points of the drawn path, control points included.
    std::string sha256;      ///< Lower-case hexadecimal, over the verbs and the exact bits of every coordinate.
    bool operator==(const PresetDigest&) const = default;
};

/// The digests of a kind's presets, in file order. Throws `PatternUnavailableError` for a kind that is not available.
[[nodiscard]] std::vector<PresetDigest> presetDigests(PatternKind kind);

/// The table's text: a header line, then one tab-separated line per digest (kind, preset, points, SHA-256).
[[nodiscard]] std::string digestTable(const std::vector<PresetDigest>& digests);
/// Reads `digestTable`'s text. Throws `platform::Error` naming the line that it cannot read.
[[nodiscard]] std::vector<PresetDigest> parseDigestTable(std::string_view text);

/// One line per difference between the table and what is drawn now, each naming the kind and the preset; empty
/// when they agree.
[[nodiscard]] std::vector<std::string> digestDifferences(const std::vector<PresetDigest>& expected,
                                                         const std::vector<PresetDigest>& drawn);

}  // namespace penloom
