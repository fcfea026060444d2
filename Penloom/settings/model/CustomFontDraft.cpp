/*
 * Holds the edits to one custom stroke font until they are saved. Picking a file parses it
 * straight away, and the outcome, either a font or an error message, decides together with the
 * typed name whether saving is possible. Saving copies the file and hands back the finished font;
 * writing it to the settings is left to the caller. Any preview of the existing font has to be
 * loaded before a pick, because both fill the same parsed font.
 */
#include "Penloom/settings/model/CustomFontDraft.h"

#include "Penloom/foundation/Localization.h"
#include "Penloom/text/fonts/SVGFontXMLParser.h"
#include "platform/system/Files.h"
#include "platform/text/Unicode.h"

namespace penloom {

CustomFontDraft::CustomFontDraft(const CustomStrokeFont& initial, bool isEditing)
    : name(initial.name), category(initial.category), initial_(initial), isEditing_(isEditing),
      pickedFileLabel_(isEditing ? initial.fileName : localizedString("Settings.OutputOptions.fontFileNotChosen")) {}

void CustomFontDraft::loadExistingFont() {
    if (!isEditing_)
        return;
    // `fileLocation` refuses names from the settings that are empty, ".", ".." or hold a "/".
    const auto file = initial_.fileLocation();
    // The error-code overload reports a failed lookup as false instead of throwing, so a missing
    // file simply leaves the preview empty.
    std::error_code ignored;
    if (!file || !std::filesystem::is_regular_file(*file, ignored))
        return;
    try {
        parsedFont_ = SVGFontXMLParser::parse(platform::readFile(*file, SVGFontXMLParser::kMaxFileBytes));
    } catch (const platform::Error&) {
    }
}

void CustomFontDraft::pickFile(const std::filesystem::path& file) {
    // The pick is kept even if parsing fails below, so canSave stays false until a readable file
    // is picked.
    pickedFile_ = file;
    pickedFileLabel_ = file.filename().string();
    importError_.reset();
    try {
        parsedFont_ = SVGFontXMLParser::parse(platform::readFile(file, SVGFontXMLParser::kMaxFileBytes));
        parseError_.reset();
    } catch (const platform::Error& error) {
        parsedFont_.reset();
        parseError_ = localizedFormat("Settings.OutputOptions.fontParseFailed%@", std::string(error.what()));
    }
}

bool CustomFontDraft::canSave() const {
    if (platform::trimmed(name).empty())
        return false;
    // Without a pick, a stored font can still be renamed or recategorised, even if its file could
    // not be loaded.
    if (!pickedFile_)
        return isEditing_;
    return parsedFont_.has_value() && !parseError_.has_value();
}

std::optional<CustomFontDraft::Result> CustomFontDraft::save() {
    if (!canSave())
        return std::nullopt;
    Result result{.font = {.id = initial_.id,
                           .name = std::string(platform::trimmed(name)),
                           .category = category,
                           .fileName = initial_.fileName},
                  .replacedFileName = std::nullopt};
    if (pickedFile_) {
        try {
            // A failed copy returns before any result exists, and the pick stays, so save can be
            // called again.
            result.font.fileName = CustomStrokeFont::importFile(*pickedFile_);
        } catch (const platform::Error& error) {
            importError_ = localizedFormat("Settings.OutputOptions.fontImportFailed%@", std::string(error.what()));
            return std::nullopt;
        }
        if (isEditing_)
            result.replacedFileName = initial_.fileName;
    }
    return result;
}

}  // namespace penloom
