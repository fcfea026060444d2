/*
 * Stores a checksum as a JSON object whose only key names the algorithm, as in {"sha256": {"hex":
 * "ab12"}}, and reads it back from that shape.
 */
#include "OrvaneCore/downloads/request/DownloadChecksum.h"

namespace orvane {

using platform::JsonValue;

namespace {

enum class Algorithm { sha256 };
constexpr auto caseNames(Algorithm) {
    return platform::nameTable("sha256");
}

}  // namespace

JsonValue DownloadChecksum::toJson() const {
    return JsonValue::object({{platform::caseName(Algorithm::sha256), JsonValue::object({{"hex", hex}})}});
}

DownloadChecksum DownloadChecksum::fromJson(const platform::JsonReader& json) {
    // `soleCase` finds the key, and with sha256 as the only algorithm there is nothing to branch
    // on.
    return sha256(json.at(platform::caseName(json.soleCase<Algorithm>())).required<std::string>("hex"));
}

}  // namespace orvane
