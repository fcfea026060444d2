/*
 * Pins how each preset of a pattern kind is drawn, so that a change in the drawing shows up as a
 * changed digest. presetDigests draws every preset of one kind and hashes the path's bytes.
 * digestTable writes the results as tab-separated text under a fixed header, and parseDigestTable
 * reads such text back or throws an error with the line number. digestDifferences compares two
 * lists by kind and preset index and returns one sentence for each mismatch, or an empty list when
 * they agree.
 */
#include "tools/preset-digests/PresetDigests.h"

#include "Penloom/document/model/NewLayers.h"
#include "Penloom/document/pipeline/LayerGeometry.h"
#include "Penloom/patterns/registry/PatternConfigCodingRegistry.h"
#include "Penloom/patterns/registry/PatternUnavailableError.h"
#include "platform/base/Error.h"

#include <openssl/evp.h>

#include <fmt/format.h>

#include <array>
#include <bit>
#include <charconv>
#include <map>
#include <utility>

namespace penloom {
namespace {

constexpr std::string_view kHeader = "kind\tpreset\tpoints\tsha256";

/// The verbs, then the coordinates as their bit patterns, little-endian whatever the processor.
std::string pathBytes(const platform::Path& path) {
    std::string bytes;
    // One byte for each verb and sixteen for each point, which is two doubles of eight bytes.
    bytes.reserve(path.verbs().size() + 16 * path.points().size());
    for (const platform::PathVerb verb : path.verbs())
        bytes.push_back(static_cast<char>(verb));
    const auto append = [&bytes](double value) {
        // Hashing the exact bits makes a change in the last place of one coordinate change the
        // digest, and 0.0 differs from -0.0. The value 1.0 has the bits 0x3FF0000000000000 and is
        // appended as six zero bytes, then F0, then 3F.
        const auto bits = std::bit_cast<std::uint64_t>(value);
        for (int shift = 0; shift < 64; shift += 8)
            bytes.push_back(static_cast<char>((bits >> shift) & 0xff));
    };
    for (const platform::Point& point : path.points()) {
        append(point.x);
        append(point.y);
    }
    return bytes;
}

std::string sha256Hex(std::string_view bytes) {
    // The buffer has room for the longest digest OpenSSL makes. SHA-256 sets length to 32, so the
    // loop below gives 64 lower-case hex digits, with a byte of 10 written as "0a".
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    if (EVP_Digest(bytes.data(), bytes.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1)
        throw platform::Error("SHA-256 is not available");
    std::string hex;
    for (unsigned int i = 0; i < length; ++i)
        hex += fmt::format("{:02x}", digest[i]);
    return hex;
}

/// A new layer of the preset on a default page, placed as the program places it, and what of it is drawn.
platform::Path drawnPath(PatternKind kind, std::size_t preset) {
    const DocumentProperties page;
    LayerAttributes layer{.presetIndex = static_cast<std::int64_t>(preset),
                          .body = LayerBody::preset(kind, static_cast<std::int64_t>(preset))};
    // The offset is worked out from the layer, so the body must be set by now, and it must be
    // stored before the path is computed and cut from the same layer.
    layer.transform.offset = initialOffset(page, layer);
    return cutToVisible(computeRenderedPath(layer, page.drawableRect()), layer, page.pageRect().center());
}

std::string presetName(const PresetDigest& digest) {
    return fmt::format("{} preset {}", platform::caseName(digest.kind), digest.preset);
}

// Accepts the text only if all of it is one decimal number in the range of Number. Empty text, a
// leading space or plus sign, an overflow and trailing characters as in "12x" all throw.
template <typename Number>
Number numberField(std::string_view text, std::size_t line) {
    Number value{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size())
        throw platform::Error(fmt::format("line {}: \"{}\" is not a count", line, text));
    return value;
}

}  // namespace

std::vector<PresetDigest> presetDigests(PatternKind kind) {
    if (!PatternConfigCodingRegistry::isAvailable(kind))
        throw PatternUnavailableError(kind);
    const std::size_t count = PatternConfigCodingRegistry::presets(kind).size();
    std::vector<PresetDigest> digests;
    for (std::size_t preset = 0; preset < count; ++preset) {
        const platform::Path path = drawnPath(kind, preset);
        digests.push_back(
            {.kind = kind, .preset = preset, .points = path.points().size(), .sha256 = sha256Hex(pathBytes(path))});
    }
    return digests;
}

std::string digestTable(const std::vector<PresetDigest>& digests) {
    std::string text = std::string(kHeader) + '\n';
    for (const PresetDigest& digest : digests)
        text += fmt::format("{}\t{}\t{}\t{}\n", platform::caseName(digest.kind), digest.preset, digest.points,
                            digest.sha256);
    return text;
}

// The last line may lack its newline, but a blank line after the header is an error, since it
// splits into one empty field. A table with only the header gives an empty list.
std::vector<PresetDigest> parseDigestTable(std::string_view text) {
    std::vector<PresetDigest> digests;
    std::size_t number = 0;
    while (!text.empty()) {
        const std::size_t newline = text.find('\n');
        const std::string_view line = text.substr(0, newline);
        // Without a newline the rest is taken whole, because npos + 1 wraps to 0 and would remove
        // nothing, so the loop would never end.
        text.remove_prefix(newline == std::string_view::npos ? text.size() : newline + 1);
        if (++number == 1) {
            if (line != kHeader)
                throw platform::Error(fmt::format("line 1: expected the header \"{}\"", kHeader));
            continue;
        }
        std::vector<std::string_view> fields;
        // Splits at every tab and keeps empty fields: "a\t" gives "a" and "", so a missing value
        // still counts towards the four.
        for (std::size_t start = 0;;) {
            const std::size_t tab = line.find('\t', start);
            fields.push_back(line.substr(start, tab == std::string_view::npos ? tab : tab - start));
            if (tab == std::string_view::npos)
                break;
            start = tab + 1;
        }
        if (fields.size() != 4)
            throw platform::Error(fmt::format("line {}: expected 4 fields, found {}", number, fields.size()));
        const std::optional<PatternKind> kind = platform::caseNamed<PatternKind>(fields[0]);
        if (!kind)
            throw platform::Error(fmt::format("line {}: there is no pattern kind named \"{}\"", number, fields[0]));
        digests.push_back({.kind = *kind,
                           .preset = numberField<std::size_t>(fields[1], number),
                           .points = numberField<std::size_t>(fields[2], number),
                           .sha256 = std::string(fields[3])});
    }
    if (number == 0)
        throw platform::Error("the table is empty");
    return digests;
}

std::vector<std::string> digestDifferences(const std::vector<PresetDigest>& expected,
                                           const std::vector<PresetDigest>& drawn) {
    using Key = std::pair<PatternKind, std::size_t>;
    // Holds pointers into expected, which outlives the map. If a key occurs twice in expected,
    // emplace keeps the first row.
    std::map<Key, const PresetDigest*> pinned;
    for (const PresetDigest& digest : expected)
        pinned.emplace(Key{digest.kind, digest.preset}, &digest);
    std::vector<std::string> differences;
    for (const PresetDigest& digest : drawn) {
        const auto found = pinned.find({digest.kind, digest.preset});
        if (found == pinned.end()) {
            differences.push_back(presetName(digest) + ": not in the table");
            continue;
        }
        const PresetDigest& table = *found->second;
        if (table != digest)
            differences.push_back(fmt::format("{}: draws {} points with SHA-256 {}, the table has {} points with {}",
                                              presetName(digest), digest.points, digest.sha256, table.points,
                                              table.sha256));
        // Erasing a matched row leaves only unmatched ones for the last loop. It also means that a
        // preset listed twice in drawn is reported the second time as not in the table.
        pinned.erase(found);
    }
    // Rows left over come in order of kind, then preset. Both lists should cover the same kinds,
    // as a row of a kind that was not drawn ends up here too.
    for (const auto& [key, digest] : pinned)
        differences.push_back(presetName(*digest) + ": in the table, but the kind has no such preset");
    return differences;
}

}  // namespace penloom
