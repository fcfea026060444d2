/*
 * Carries out the font actions of the output options directly on the stored settings. The actions
 * that toggle, save or delete fonts load the stored collections, change the copies, write them
 * back and then repair the default font, which must come last because it reads the settings again.
 * Saving and deleting also drop the strokes cached for the font. Drafts for the editor are only
 * built here; nothing is stored until the finished font comes back to be saved.
 */
#include "Penloom/settings/model/FontOptions.h"

#include "Penloom/foundation/AppSettings.h"
#include "Penloom/foundation/Localization.h"
#include "Penloom/text/catalog/StrokeFontSettings.h"
#include "Penloom/text/fonts/FontCache.h"
#include "Penloom/text/fonts/StrokeFontLoader.h"

#include <algorithm>
#include <unordered_set>

namespace penloom {
namespace {

const auto kFallbackFont = StrokeFontIdentifier::bundled(BundledStrokeFont::emsReadability);

// Built anew at each call, so it reflects whatever was written to the settings just before.
StrokeFontCatalog storedFontCatalog() {
    return StrokeFontCatalog(StrokeFontSettings::customStrokeFonts(), StrokeFontSettings::disabledStrokeFonts(),
                             StrokeFontSettings::defaultStrokeFontIdentifier());
}

bool isCustom(const StrokeFontIdentifier& identifier) {
    return identifier.customID().has_value();
}

}  // namespace

// The change starts from the whole stored set, so fonts outside the given entries keep their
// state. For two entries of which one is enabled, the switch shows mixed and a click enables both.
void FontOptions::toggleFontGroup(const std::vector<StrokeFontEntry>& entries, TristateState shown) const {
    auto disabled = StrokeFontSettings::disabledStrokeFonts();
    for (const StrokeFontEntry& entry : entries) {
        if (shown == TristateState::on)
            disabled.insert(entry.identifier);
        else
            disabled.erase(entry.identifier);
    }
    StrokeFontSettings::setDisabledStrokeFonts(disabled);
    ensureValidDefaultFont();
}

void FontOptions::toggleFont(const StrokeFontEntry& entry) const {
    auto disabled = StrokeFontSettings::disabledStrokeFonts();
    // The direction comes from the entry as it was shown, not from the stored set, so a stale
    // entry repeats the earlier change instead of undoing it.
    if (entry.isEnabled)
        disabled.insert(entry.identifier);
    else
        disabled.erase(entry.identifier);
    StrokeFontSettings::setDisabledStrokeFonts(disabled);
    ensureValidDefaultFont();
}

void FontOptions::fontRowTapped(const StrokeFontEntry& entry) const {
    if (!isCustom(entry.identifier))
        toggleFont(entry);
}

void FontOptions::ensureValidDefaultFont() {
    const auto enabled = storedFontCatalog().enabledEntries();
    if (enabled.empty())
        return;
    const StrokeFontIdentifier saved = StrokeFontSettings::defaultStrokeFontIdentifier();
    // If A and C are enabled and the saved default is B, the default becomes A, the first in
    // catalogue order. A saved C returns here and nothing is written.
    if (std::ranges::any_of(enabled, [&](const StrokeFontEntry& entry) { return entry.identifier == saved; }))
        return;
    StrokeFontSettings::setDefaultStrokeFontIdentifier(enabled.front().identifier);
}

std::string FontOptions::newCustomFontName() {
    const std::string base = localizedString("Settings.OutputOptions.newCustomFontName");
    const auto fonts = StrokeFontSettings::customStrokeFonts();
    std::unordered_set<std::string> names;
    for (const CustomStrokeFont& font : fonts)
        names.insert(font.name);
    // With two fonts whose names end in 1 and 3, counting starts at 3, finds it taken and yields
    // 4. The loop ends because only finitely many names are stored.
    for (std::size_t n = fonts.size() + 1;; ++n) {
        std::string candidate = base + ' ' + std::to_string(n);
        if (!names.contains(candidate))
            return candidate;
    }
}

// The id is created here and stays with the font, so the first save finds no entry with it and
// appends one.
FontOptions::FontDraft FontOptions::addCustomFontDraft() {
    return {.title = localizedString("Settings.OutputOptions.addCustomFontTitle"),
            .isEditing = false,
            .font = {.id = platform::Uuid::random(),
                     .name = newCustomFontName(),
                     .category = StrokeFontCategory::custom,
                     .fileName = {}}};
}

// The draft carries a copy of the stored font, so edits leave the settings alone until
// saveCustomFont finds the entry again by its id.
std::optional<FontOptions::FontDraft> FontOptions::editCustomFontDraft(const StrokeFontIdentifier& identifier) {
    const auto id = identifier.customID();
    if (!id)
        return std::nullopt;
    for (const CustomStrokeFont& font : StrokeFontSettings::customStrokeFonts())
        if (font.id == *id)
            return FontDraft{localizedString("Settings.OutputOptions.editCustomFontTitle"), true, font};
    return std::nullopt;
}

void FontOptions::saveCustomFont(const CustomStrokeFont& font,
                                 const std::optional<std::string>& replacedFileName) const {
    auto fonts = StrokeFontSettings::customStrokeFonts();
    const auto found = std::ranges::find(fonts, font.id, &CustomStrokeFont::id);
    if (found != fonts.end())
        *found = font;
    else
        fonts.push_back(font);
    StrokeFontSettings::setCustomStrokeFonts(fonts);
    // A font keeps its id when it receives a new file, so strokes cached under that id may belong
    // to the old one.
    forget(StrokeFontIdentifier::custom(font.id));
    // The name comes from the settings, which anyone may edit: only a plain name inside the fonts folder is deleted.
    if (replacedFileName && *replacedFileName != font.fileName && CustomStrokeFont::isPlainFileName(*replacedFileName))
        CustomStrokeFont{.id = font.id, .name = {}, .category = font.category, .fileName = *replacedFileName}
            .removeFile();
    // A new font may be the first one enabled, in which case a default that names no enabled font
    // moves to it.
    ensureValidDefaultFont();
}

void FontOptions::deleteCustomFont(const StrokeFontIdentifier& identifier) const {
    const auto id = identifier.customID();
    if (!id)
        return;
    auto fonts = StrokeFontSettings::customStrokeFonts();
    // The file name is known only from the stored entry, so the file is removed before the entry
    // is erased.
    if (const auto found = std::ranges::find(fonts, *id, &CustomStrokeFont::id); found != fonts.end())
        found->removeFile();
    std::erase_if(fonts, [&](const CustomStrokeFont& font) { return font.id == *id; });
    StrokeFontSettings::setCustomStrokeFonts(fonts);
    auto disabled = StrokeFontSettings::disabledStrokeFonts();
    disabled.erase(identifier);
    StrokeFontSettings::setDisabledStrokeFonts(disabled);
    forget(identifier);
    // Runs once both the list and the disabled set are written; if the deleted font was the
    // default, the first enabled font takes over.
    ensureValidDefaultFont();
}

void FontOptions::resetFontList() {
    // The isCustom test picks out the marks that survive the reset, and the last argument repairs
    // the default afterwards.
    resetDisabledSet(&StrokeFontSettings::disabledStrokeFonts, &isCustom, &StrokeFontSettings::setDisabledStrokeFonts,
                     &FontOptions::ensureValidDefaultFont);
}

// If the fallback font is disabled it stays the stored default only until the next toggle, save or
// deletion, each of which runs the repair.
void FontOptions::resetFontDefaults() {
    StrokeFontSettings::setDefaultStrokeFontIdentifier(kFallbackFont);
    AppSettings::setDefaultFontHeightMM(12.0);
}

StrokeFontIdentifier FontOptions::defaultFontSelection() {
    const auto entry = storedFontCatalog().defaultEntry();
    return entry ? entry->identifier : kFallbackFont;
}

// Stores the identifier without checking that it is enabled.
void FontOptions::setDefaultFontSelection(const StrokeFontIdentifier& identifier) {
    StrokeFontSettings::setDefaultStrokeFontIdentifier(identifier);
}

// A cache that was passed in is borrowed, so it has to outlive this object.
void FontOptions::forget(const StrokeFontIdentifier& identifier) const {
    if (cache_ != nullptr)
        cache_->removeFont(identifier);
    else
        StrokeFontLoader::invalidate(identifier);
}

}  // namespace penloom
