/*
 * Gathers facts about the application, the system and the hardware, and converts them to and from
 * JSON. Metadata::Data::current() assembles the record from the bundle, the settings, the locale
 * and the functions below. The system version and hardware model are computed once in
 * function-local statics and then shared by all callers. Reading the system is kept apart from
 * interpreting its text: the functions that take text or bytes touch no files, and each has an
 * answer for input it cannot use.
 */
#include "Penloom/remote/Metadata.h"

#include "OrvaneCore/utilities/Locale.h"
#include "OrvaneCore/utilities/Strings.h"
#include "Penloom/foundation/AppSettings.h"
#include "platform/text/Unicode.h"

#include <sys/utsname.h>

#include <algorithm>
#include <charconv>
#include <fstream>
#include <ranges>

namespace penloom {
namespace {

using platform::JsonReader;
using platform::JsonValue;

/// Files of /proc report no size, so they are read to their end, within a bound.
std::optional<std::string> readSystemFile(const char* path) {
    // The whole bound is allocated up front, and anything past it is dropped without an error.
    constexpr std::streamsize kMaxBytes = 1024 * 1024;
    std::ifstream file(path, std::ios::binary);
    if (!file)
        return std::nullopt;
    std::string bytes(static_cast<std::size_t>(kMaxBytes), '\0');
    file.read(bytes.data(), kMaxBytes);
    // Reaching the end of the file before the bound puts the stream in a failed state, which is
    // expected here; gcount() still tells how many bytes arrived.
    bytes.resize(static_cast<std::size_t>(file.gcount()));
    return bytes;
}

/// The value of the first "key : value" line of a /proc text whose key is `key`.
std::optional<std::string_view> procValue(std::string_view text, std::string_view key) {
    for (const std::string_view line : orvane::split(text, '\n')) {
        const auto colon = line.find(':');
        // Keys in /proc/cpuinfo are padded with tabs before the colon, hence the trimming. The
        // comparison is for the whole key, so "model" does not match "model name". Only the first
        // colon splits the line, and a value may hold more of them.
        if (colon == std::string_view::npos || platform::trimmed(line.substr(0, colon)) != key)
            continue;
        return platform::trimmed(line.substr(colon + 1));
    }
    return std::nullopt;
}

}  // namespace

JsonValue Metadata::Data::App::toJson() const {
    // The order of this list does not show in the output, as JsonValue sorts its keys. The
    // feedback record that needs a fixed order has its own encoder.
    return JsonValue::object({{"name", name},
                              {"versionString", versionString},
                              {"buildNumber", buildNumber},
                              {"installId", installId},
                              {"environment", environment}});
}

Metadata::Data::App Metadata::Data::App::fromJson(const JsonReader& json) {
    return {.name = json.required<std::string>("name"),
            .versionString = json.required<std::string>("versionString"),
            .buildNumber = json.required<std::int64_t>("buildNumber"),
            .installId = json.required<std::string>("installId"),
            .environment = decodeAppEnvironment(json.at("environment"))};
}

JsonValue Metadata::Data::System::toJson() const {
    return JsonValue::object({{"version", version},
                              {"architecture", architecture},
                              {"model", model},
                              {"locale", locale},
                              {"preferredLanguage", preferredLanguage}});
}

Metadata::Data::System Metadata::Data::System::fromJson(const JsonReader& json) {
    return {.version = json.required<std::string>("version"),
            .architecture = json.required<std::string>("architecture"),
            .model = json.required<std::string>("model"),
            .locale = json.required<std::string>("locale"),
            .preferredLanguage = json.required<std::string>("preferredLanguage")};
}

Metadata::Data Metadata::Data::current() {
    // One bundle object supplies the name, version and build number, so the three come from the
    // same reading.
    const BundleInfo bundle = BundleInfo::main();
    const std::string locale = orvane::Locale::current().identifier;
    const std::vector<std::string> languages = orvane::Locale::preferredLanguages();
    return {.app = {.name = bundle.displayName(),
                    .versionString = bundle.versionString(),
                    .buildNumber = bundle.buildNumber().value_or(0),
                    .installId = AppSettings::installId(),
                    .environment = kCurrentAppEnvironment},
            .system = {.version = systemVersion(),
                       .architecture = std::string(architecture()),
                       .model = hardwareModel(),
                       .locale = hyphenated(locale),
                       .preferredLanguage = hyphenated(languages.empty() ? locale : languages.front())}};
}

JsonValue Metadata::Data::toJson() const {
    return JsonValue::object({{"app", app}, {"system", system}});
}

Metadata::Data Metadata::Data::fromJson(const JsonReader& json) {
    return {.app = json.required<App>("app"), .system = json.required<System>("system")};
}

std::string Metadata::Data::description() const {
    return toJson().dump(JsonValue::Layout::pretty);
}

std::string Metadata::bundleIdentifier() {
    return bundleIdentifier(BundleInfo::main());
}

std::string Metadata::bundleIdentifier(const BundleInfo& bundle) {
    return bundle.text("CFBundleIdentifier").value_or(std::string(kFallbackBundleIdentifier));
}

const std::string& Metadata::systemVersion() {
    static const std::string version = [] {
        utsname names{};
        // If uname fails, the empty text yields "0.0.0", so callers get a well-formed version
        // either way.
        return ::uname(&names) == 0 ? versionText(names.release) : versionText("");
    }();
    return version;
}

const std::string& Metadata::hardwareModel() {
    // A function-local static: one computation, also when several threads ask first at once.
    static const std::string model = [] {
        const auto info = systemHardwareInfo();
        // The firmware's model name is read only when the chip or the memory is missing, since a
        // complete description never uses the fallback.
        return info && info->chip && info->memory ? hardwareModel(info, {}) : hardwareModel(info, machineModelName());
    }();
    return model;
}

// Settled when the program is built: an x86_64 build says "x86_64" even where it runs under
// emulation on another processor.
std::string_view Metadata::architecture() noexcept {
#if defined(__aarch64__)
    return "arm64";
#elif defined(__x86_64__)
    return "x86_64";
#else
    return "unknown";
#endif
}

// Each half is found on its own, so a result may hold a chip without memory or the reverse.
// Callers must test both members.
std::optional<Metadata::HardwareInfo> Metadata::systemHardwareInfo() {
    HardwareInfo info;
    if (const auto cpuinfo = readSystemFile("/proc/cpuinfo"))
        info.chip = processorName(*cpuinfo);
    if (const auto meminfo = readSystemFile("/proc/meminfo"))
        info.memory = memorySize(*meminfo);
    if (!info.chip && !info.memory)
        return std::nullopt;
    return info;
}

std::string Metadata::machineModelName() {
    const auto bytes = readSystemFile("/sys/devices/virtual/dmi/id/product_name");
    // The firmware's text ends in a line break.
    return bytes ? std::string(platform::trimmed(modelNameFromBytes(*bytes))) : std::string();
}

std::string Metadata::hardwareModel(const std::optional<HardwareInfo>& info, const std::string& fallback) {
    if (info && info->chip && info->memory)
        return *info->chip + " - " + *info->memory;
    return fallback;
}

std::optional<std::string> Metadata::processorName(std::string_view cpuinfo) {
    const auto name = procValue(cpuinfo, "model name");
    // A "model name" line with nothing after the colon counts as no name, which keeps a blank chip
    // out of the hardware model.
    return name && !name->empty() ? std::optional<std::string>(*name) : std::nullopt;
}

std::optional<std::string> Metadata::memorySize(std::string_view meminfo) {
    const auto total = procValue(meminfo, "MemTotal");
    if (!total)
        return std::nullopt;
    std::uint64_t kibibytes = 0;
    // Parsing stops at the first character that is not a digit, and what remains must be the unit
    // "kB". A number too large for 64 bits is refused as well.
    const auto [end, error] = std::from_chars(total->data(), total->data() + total->size(), kibibytes);
    if (error != std::errc() || platform::trimmed(std::string_view(end, total->data() + total->size())) != "kB")
        return std::nullopt;
    // The kernel keeps back some memory, so the total falls a little short of what is installed: round to the nearest.
    constexpr std::uint64_t kKibibytesPerGibibyte = 1024 * 1024;
    // Adding half a unit before the division rounds to the nearest: 16303428 kB gives 16, where
    // plain division would give 15. The lower limit keeps a small machine from reporting "0 GB";
    // 400000 kB gives 1.
    const std::uint64_t gibibytes = std::max<std::uint64_t>(1, (kibibytes + kKibibytesPerGibibyte / 2) / kKibibytesPerGibibyte);
    return std::to_string(gibibytes) + " GB";
}

std::string Metadata::modelNameFromBytes(std::string_view bytes) {
    // Without a zero byte, find returns npos and substr takes all the bytes.
    return platform::validUtf8(bytes.substr(0, bytes.find('\0')));
}

std::string Metadata::versionText(std::string_view release) {
    std::string text;
    // Runs three times whatever the text holds, so the result has three parts. "6.8-rc1" gives 6,
    // then 8; the hyphen is no dot, so the rest is emptied and the last part is 0: "6.8.0".
    for (int part = 0; part < 3; ++part) {
        unsigned number = 0;
        const auto [end, error] = std::from_chars(release.data(), release.data() + release.size(), number);
        // A part that is missing or too large for the type becomes 0, and the branch below then
        // drops the rest, so "5.x.3" gives "5.0.0" and not "5.0.3".
        if (error != std::errc())
            number = 0;
        release.remove_prefix(static_cast<std::size_t>(end - release.data()));
        if (error == std::errc() && release.starts_with('.'))
            release.remove_prefix(1);
        else
            release = {};
        if (part > 0)
            text += '.';
        text += std::to_string(number);
    }
    return text;
}

std::string Metadata::hyphenated(std::string identifier) {
    std::ranges::replace(identifier, '_', '-');
    return identifier;
}

}  // namespace penloom
