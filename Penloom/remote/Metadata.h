#pragma once

#include "Penloom/foundation/BundleInfo.h"
#include "Penloom/remote/AppEnvironment.h"
#include "platform/json/JsonReader.h"

#include <cstdint>
#include <optional>
#include <string>

namespace penloom {

/// What the application tells about itself and the machine it runs on, for feedback and remote conditions.
class Metadata {
public:
    /// The application and machine facts of one moment.
    struct Data {
        /// Facts about the application.
        struct App {
            std::string name;           ///< The display name; an em dash when there is none.
            std::string versionString;  ///< "0.0.0" when there is none.
            std::int64_t buildNumber = 0;
            std::string installId;  ///< Identifies this installation.
            AppEnvironment environment = kCurrentAppEnvironment;

            [[nodiscard]] platform::JsonValue toJson() const;
            /// Every key is required.
            [[nodiscard]] static App fromJson(const platform::JsonReader& json);
            bool operator==(const App&) const = default;
        };

        /// Facts about the machine and its language settings.
        struct System {
            std::string version;            ///< Of the operating system, "major.minor.patch".
            std::string architecture;       ///< Of the processor the program is built for.
            std::string model;              ///< The hardware model.
            std::string locale;             ///< With hyphens: "en-US".
            std::string preferredLanguage;  ///< With hyphens.

            [[nodiscard]] platform::JsonValue toJson() const;
            /// Every key is required.
            [[nodiscard]] static System fromJson(const platform::JsonReader& json);
            bool operator==(const System&) const = default;
        };

        App app;
        System system;

        /// The facts now: bundle facts, install identity and languages are read afresh, the system version and the
        /// hardware model are the process's. Any thread.
        [[nodiscard]] static Data current();

        [[nodiscard]] platform::JsonValue toJson() const;
        [[nodiscard]] static Data fromJson(const platform::JsonReader& json);
        /// The JSON form, pretty-printed with sorted keys.
        [[nodiscard]] std::string description() const;
        bool operator==(const Data&) const = default;
    };

    /// What is known of the processor and memory.
    struct HardwareInfo {
        std::optional<std::string> chip;    ///< The processor's name.
        std::optional<std::string> memory;  ///< Installed memory, as "16 GB".
        bool operator==(const HardwareInfo&) const = default;
    };

    static constexpr std::string_view kFallbackBundleIdentifier = "com.orvane.penloom.direct";

    Metadata() = delete;

    /// The bundle's identifier, else "com.orvane.penloom.direct". Read afresh on every call.
    [[nodiscard]] static std::string bundleIdentifier();
    [[nodiscard]] static std::string bundleIdentifier(const BundleInfo& bundle);
    /// The operating system's version as "major.minor.patch"; computed once per process.
    [[nodiscard]] static const std::string& systemVersion();
    /// The processor and memory ("<chip> - <memory>"), else the machine's model name; computed once per process.
    [[nodiscard]] static const std::string& hardwareModel();
    /// The processor architecture the program is built for.
    [[nodiscard]] static std::string_view architecture() noexcept;

    /// The processor and memory as the system describes them; none when it describes neither.
    [[nodiscard]] static std::optional<HardwareInfo> systemHardwareInfo();
    /// The firmware's product name of the machine; empty when there is none.
    [[nodiscard]] static std::string machineModelName();

    // The steps, apart for tests.

    /// "<chip> - <memory>" when both are known, else `fallback`.
    [[nodiscard]] static std::string hardwareModel(const std::optional<HardwareInfo>& info,
                                                   const std::string& fallback);
    /// The "model name" of the first processor in a /proc/cpuinfo text.
    [[nodiscard]] static std::optional<std::string> processorName(std::string_view cpuinfo);
    /// "MemTotal" of a /proc/meminfo text, in whole gigabytes as the system reports them.
    [[nodiscard]] static std::optional<std::string> memorySize(std::string_view meminfo);
    /// The bytes before the first zero byte, as UTF-8 with invalid sequences replaced.
    [[nodiscard]] static std::string modelNameFromBytes(std::string_view bytes);
    /// "major.minor.patch" from a release text such as "6.1.0-18-amd64"; missing parts are 0.
    [[nodiscard]] static std::string versionText(std::string_view release);
    /// The identifier with every "_" replaced by "-".
    [[nodiscard]] static std::string hyphenated(std::string identifier);
};

}  // namespace penloom
