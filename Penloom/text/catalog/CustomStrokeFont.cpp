/*
 * Keeps the files of the user's fonts in one folder and converts their records to and from JSON.
 * `importFile` makes the copy and returns the bare name that belongs in `fileName`; `fileLocation`
 * later turns that name back into a path, and `removeFile` goes through it too. Importing reports
 * a missing folder by throwing, while the other two treat it as having no file.
 */
#include "Penloom/text/catalog/CustomStrokeFont.h"

#include "OrvaneCore/utilities/Folders.h"
#include "Penloom/text/fonts/SVGFontXMLParser.h"
#include "platform/system/Directories.h"
#include "platform/system/Files.h"
#include "platform/text/Unicode.h"

namespace penloom {
namespace {

namespace fs = std::filesystem;

fs::path createFontsDirectory() {
    return orvane::directoryURL("Fonts", platform::Directories::support(), true);
}

/// A dangling link counts as well: writing to its name would create a file elsewhere.
bool isTaken(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

}  // namespace

std::optional<fs::path> CustomStrokeFont::fontsDirectory() {
    try {
        return createFontsDirectory();
    } catch (const platform::FileError&) {
        return std::nullopt;
    }
}

std::string CustomStrokeFont::importFile(const fs::path& source) {
    const fs::path folder = createFontsDirectory();
    // The copy is limited to the size that the parser sets. Reading comes before writing, so a
    // source that cannot be read leaves no copy behind.
    const std::string bytes = platform::readFile(source, SVGFontXMLParser::kMaxFileBytes);
    // The name is kept in the settings, which hold only UTF-8.
    std::string copyName = freeFileName(platform::validUtf8(source.filename().string()), folder);
    platform::writeFileAtomically(folder / copyName, bytes);
    return copyName;
}

// Each try starts from the given stem, not from the last candidate, so a taken "Ink.svg" leads to
// "Ink 2.svg" and "Ink 3.svg", not "Ink 2 3.svg". Only the last extension is split off:
// "Ink.v1.svg" becomes "Ink.v1 2.svg".
std::string CustomStrokeFont::freeFileName(const std::string& name, const fs::path& folder) {
    const fs::path given(name);
    std::string candidate = name;
    for (int counter = 2; isTaken(folder / candidate); ++counter)
        candidate = given.stem().string() + ' ' + std::to_string(counter) + given.extension().string();
    return candidate;
}

// A NUL would end the name early in system calls, which take C strings.
bool CustomStrokeFont::isPlainFileName(std::string_view name) noexcept {
    return !name.empty() && name != "." && name != ".." && name.find('/') == name.npos && name.find('\0') == name.npos;
}

std::optional<fs::path> CustomStrokeFont::fileLocation() const {
    const auto folder = fontsDirectory();
    if (!folder || !isPlainFileName(fileName))
        return std::nullopt;
    return *folder / fileName;
}

void CustomStrokeFont::removeFile() const {
    // With an error code, `fs::remove` reports a failure there instead of throwing; a file already
    // gone is no error.
    std::error_code ignored;
    if (const auto file = fileLocation())
        fs::remove(*file, ignored);
}

// Accepts `fileName` as it stands; `fileLocation` checks it at each use.
CustomStrokeFont CustomStrokeFont::fromJson(const platform::JsonReader& json) {
    return {.id = json.required<platform::Uuid>("id"),
            .name = json.required<std::string>("name"),
            .category = json.required<StrokeFontCategory>("category"),
            .fileName = json.required<std::string>("fileName")};
}

platform::JsonValue CustomStrokeFont::toJson() const {
    return platform::JsonValue::object({{"id", id}, {"name", name}, {"category", category}, {"fileName", fileName}});
}

}  // namespace penloom
