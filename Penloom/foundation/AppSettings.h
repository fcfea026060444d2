#pragma once

#include "OrvaneCore/utilities/KeyedDefaults.h"
#include "Penloom/foundation/AppSettingsKey.h"
#include "Penloom/foundation/InkrelaySpeedDefaults.h"
#include "Penloom/foundation/LengthUnit.h"

namespace penloom {

/// The application's preferences, read from the user defaults on every call. A value that is absent or of the wrong
/// kind reads as the setting's default. Callable from any thread.
///
/// Settings whose values are types of higher layers (paper sizes, margins, fonts, pattern kinds) get their typed
/// access beside those types, through `value` and `setValue`.
class AppSettings {
public:
    using Key = AppSettingsKey;

    AppSettings() = delete;

    /// Emitted once by every setter, on its thread, even when the value stays the same.
    [[nodiscard]] static platform::Signal<>& appSettingsDidChange();

    /// The setting as any type with a JSON form; none when it is absent or does not decode.
    template <typename T>
    [[nodiscard]] static std::optional<T> value(Key key) {
        return orvane::KeyedDefaults().optionalValue<T>(key);
    }
    /// Stores any value with a JSON form. One that cannot be written (NaN, infinity) is logged and changes nothing.
    static void setValue(Key key, const platform::JsonValue& value);

    /// Identifies this installation; made on the first call.
    [[nodiscard]] static std::string installId();

    /// How finely exports flatten curves; 0.05 unless a positive number is stored.
    [[nodiscard]] static double exportResolutionMM();
    static void setExportResolutionMM(double resolution);

    /// The page colour of new documents, as colour text.
    [[nodiscard]] static std::string defaultPageColor();
    static void setDefaultPageColor(std::string_view color);

    /// The stroke width of new layers.
    [[nodiscard]] static double defaultStrokeWidthMM();
    static void setDefaultStrokeWidthMM(double width);

    /// The stroke colour of new layers, as colour text.
    [[nodiscard]] static std::string defaultStrokeColor();
    static void setDefaultStrokeColor(std::string_view color);

    /// The font height of new text layers.
    [[nodiscard]] static double defaultFontHeightMM();
    static void setDefaultFontHeightMM(double height);

    /// The unit of shown lengths; by default inches where the locale measures in them, else millimetres.
    [[nodiscard]] static LengthUnit displayUnit();
    static void setDisplayUnit(LengthUnit unit);

    /// Whether the welcome window opens at launch.
    [[nodiscard]] static bool welcomeWindowShowOnLaunch();
    static void setWelcomeWindowShowOnLaunch(bool show);

    /// The plot server's host, exactly as typed; empty when there is none.
    [[nodiscard]] static std::string inkrelayHostname();
    static void setInkrelayHostname(std::string_view hostname);

    /// The plot server's key, from the secret store; none also when the store cannot be reached.
    [[nodiscard]] static std::optional<std::string> inkrelayAPIKey();
    /// None or an empty text removes the key. Throws `platform::Error` when the secret store refuses, so that the user
    /// can be told that the key was not kept.
    static void setInkrelayAPIKey(const std::optional<std::string>& key);

    /// Whether a host and a key are stored, blank or not. The secret store is asked only when there is a host.
    [[nodiscard]] static bool isInkrelayConfigured();

    /// None unless all three speeds are stored.
    [[nodiscard]] static std::optional<InkrelaySpeedDefaults> inkrelaySpeedDefaults();
    static void setInkrelaySpeedDefaults(const std::optional<InkrelaySpeedDefaults>& speeds);

    /// The feedback endpoint's bearer token, when the packager has put one into the information dictionary.
    [[nodiscard]] static std::optional<std::string> apiUserToken();
};

}  // namespace penloom
