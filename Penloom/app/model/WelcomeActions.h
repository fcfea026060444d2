#pragma once

#include "Penloom/patterns/catalog/PatternKind.h"

#include <cstdint>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

namespace penloom {

/// A preset of a kind, by its place in the kind's list of presets.
struct PresetPick {
    PatternKind kind;
    std::int64_t presetIndex = 0;
    bool operator==(const PresetPick&) const = default;
};

/// What the welcome window does with its buttons, its recent documents and its pattern browser, and when it closes.
/// The host carries out the steps. Main thread only.
class WelcomeActions {
public:
    struct Host {
        /// Shows a new untitled document, of the preset when there is one. Throws when it cannot be made.
        std::function<void(const std::optional<PresetPick>& preset)> createDocument;
        /// Tells the user why a document could not be made.
        std::function<void(const std::exception& error)> showFailure;
        /// Shows a package; a failure is the opener's to tell.
        std::function<void(const std::filesystem::path& path)> openDocument;
        /// Closes the welcome window.
        std::function<void()> dismiss;
    };

    static constexpr std::string_view kShowOnLaunchKey = "app.welcomeWindowShowOnLaunch";

    explicit WelcomeActions(Host host) : host_(std::move(host)) {}

    /// The window stays open when the document cannot be made.
    void createNewDocument();
    /// The window closes also when the document cannot be made, after the failure has been told.
    void createDocumentFromPreset(PatternKind kind, std::int64_t presetIndex);
    /// The files of the open dialog: each is opened in turn, then the window closes. None leaves it open.
    void openChosenDocuments(const std::vector<std::filesystem::path>& paths);
    /// Opens a recent document and closes the window, whether or not the document could be read.
    void openRecentDocument(const std::filesystem::path& path);

    /// The checkbox "Welcome.dontShowOnLaunch": checked when the window is not to show at launch.
    [[nodiscard]] static bool dontShowOnLaunch();
    /// Stored straight in the user defaults, without the settings' change notice.
    static void setDontShowOnLaunch(bool dontShow);

private:
    Host host_;
};

}  // namespace penloom
