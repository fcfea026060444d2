#pragma once

#include "Penloom/text/catalog/StrokeFontCategory.h"
#include "platform/json/JsonReader.h"

#include <filesystem>

namespace penloom {

/// A font that the user has added. Its file is our own copy, so the picked file may move or go.
struct CustomStrokeFont {
    platform::Uuid id;  ///< Outlasts edits, so that text layers follow them.
    std::string name;   ///< As the user gave it.
    StrokeFontCategory category = StrokeFontCategory::custom;
    std::string fileName;  ///< Inside `fontsDirectory()`.

    /// The folder of the copies, created when it is missing; none when that fails. Any thread.
    [[nodiscard]] static std::optional<std::filesystem::path> fontsDirectory();
    /// Copies a file into the fonts folder, whole or not at all, and returns the copy's name. Throws `FileError`.
    [[nodiscard]] static std::string importFile(const std::filesystem::path& source);
    /// The first of "Name.svg", "Name 2.svg", "Name 3.svg" … under which `folder` holds nothing.
    [[nodiscard]] static std::string freeFileName(const std::string& name, const std::filesystem::path& folder);

    /// Whether `name` stays inside a folder: not empty, ".", ".." and without "/" or NUL. Check names from the
    /// settings with it before loading or deleting.
    [[nodiscard]] static bool isPlainFileName(std::string_view name) noexcept;

    /// Where the font's file belongs; none without a fonts folder or when `fileName` would lead out of it.
    [[nodiscard]] std::optional<std::filesystem::path> fileLocation() const;
    /// Deletes the font's file, if it can.
    void removeFile() const;

    /// All four keys are required. Throws `JsonError`.
    [[nodiscard]] static CustomStrokeFont fromJson(const platform::JsonReader& json);
    [[nodiscard]] platform::JsonValue toJson() const;

    bool operator==(const CustomStrokeFont&) const = default;
};

}  // namespace penloom
