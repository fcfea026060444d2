/*
 * Finds a font in a cache shared by the whole process and reads it from disk on a miss. `load`
 * asks the cache first, then has `url` locate the file and `readFont` read and parse it. Only a
 * font that was read successfully is stored, so a failure is not remembered.
 */
#include "Penloom/text/fonts/StrokeFontLoader.h"

#include "Penloom/text/catalog/StrokeFontSettings.h"
#include "Penloom/text/fonts/FontCache.h"
#include "Penloom/text/fonts/SVGFontXMLParser.h"
#include "platform/system/Bundle.h"
#include "platform/system/Files.h"

namespace penloom {
namespace {

FontCache& sharedCache() {
    // Never destroyed: background layouts may still run while the program exits.
    static FontCache& cache = *new FontCache;
    return cache;
}

std::shared_ptr<const StrokeFont> readFont(const std::filesystem::path& file) {
    try {
        return std::make_shared<const StrokeFont>(
            SVGFontXMLParser::parse(platform::readFile(file, SVGFontXMLParser::kMaxFileBytes)));
    } catch (const platform::Error&) {
        // ParseError derives from platform::Error, so a malformed font ends here too, and `load`
        // sees the same null for both.
        return nullptr;
    }
}

}  // namespace

std::shared_ptr<const StrokeFont> StrokeFontLoader::load(const StrokeFontIdentifier& identifier) {
    if (auto cached = sharedCache().font(identifier))
        return cached;
    const auto file = url(identifier);
    auto font = file ? readFont(*file) : nullptr;
    if (font)
        sharedCache().store(font, identifier);
    return font;
}

std::optional<std::filesystem::path> StrokeFontLoader::url(const StrokeFontIdentifier& identifier) {
    if (const auto bundled = identifier.bundledFont())
        return platform::Bundle::main().find("fonts/" + std::string(resourceName(*bundled)) + ".svg");
    // Only identifiers without a bundled font get this far; an id that no custom font carries
    // falls through to none.
    for (const CustomStrokeFont& custom : StrokeFontSettings::customStrokeFonts())
        if (custom.id == identifier.customID())
            return custom.fileLocation();
    return std::nullopt;
}

void StrokeFontLoader::invalidate(const StrokeFontIdentifier& identifier) {
    sharedCache().removeFont(identifier);
}

}  // namespace penloom
