#pragma once

#include "Penloom/text/catalog/CustomStrokeFont.h"
#include "Penloom/text/fonts/StrokeFont.h"

#include <filesystem>
#include <optional>
#include <string>

namespace penloom {

/// The state of the custom stroke-font sheet. A picked file is read and parsed at once, so that the sheet can show a
/// preview or the error before anything is stored; only `save` copies it into the fonts folder.
class CustomFontDraft {
public:
    /// What the host stores: the font and, when an existing font received a new file, the file it had before.
    struct Result {
        CustomStrokeFont font;
        std::optional<std::string> replacedFileName;
        bool operator==(const Result&) const = default;
    };

    CustomFontDraft(const CustomStrokeFont& initial, bool isEditing);

    std::string name;             ///< As typed.
    StrokeFontCategory category;  ///< As chosen.

    /// The existing file's font for the preview when editing; stays silent when it is missing or unreadable, and
    /// reads nothing for a stored name that would leave the fonts folder.
    void loadExistingFont();
    /// Reads and parses a chosen file. A file that is not a readable SVG font leaves a message and no preview.
    void pickFile(const std::filesystem::path& file);

    [[nodiscard]] bool isEditing() const noexcept { return isEditing_; }
    [[nodiscard]] const std::optional<std::filesystem::path>& pickedFile() const noexcept { return pickedFile_; }
    /// The picked file's name, the stored one when editing, else the localised "not chosen".
    [[nodiscard]] const std::string& pickedFileLabel() const noexcept { return pickedFileLabel_; }
    [[nodiscard]] const std::optional<StrokeFont>& parsedFont() const noexcept { return parsedFont_; }
    [[nodiscard]] const std::optional<std::string>& parseError() const noexcept { return parseError_; }
    [[nodiscard]] const std::optional<std::string>& importError() const noexcept { return importError_; }

    /// A trimmed name and either a parsed picked file or, when editing, no pick at all.
    [[nodiscard]] bool canSave() const;
    /// Copies a picked file into the fonts folder and gives the finished font; none (with `importError` set) when
    /// the copy fails or the draft cannot be saved.
    [[nodiscard]] std::optional<Result> save();

private:
    CustomStrokeFont initial_;
    bool isEditing_;
    std::optional<std::filesystem::path> pickedFile_;
    std::string pickedFileLabel_;
    std::optional<StrokeFont> parsedFont_;
    std::optional<std::string> parseError_;
    std::optional<std::string> importError_;
};

}  // namespace penloom
