#pragma once

#include "Penloom/settings/model/TristateState.h"
#include "Penloom/text/catalog/StrokeFontCatalog.h"

namespace penloom {

class FontCache;

/// The font segment of the output options: which stroke fonts are offered, the user's own fonts and the font of new
/// text layers. Holds nothing but the cache to clear; every action reads and writes the settings at once.
class FontOptions {
public:
    /// An editor to open: the font as it starts and whether it is stored already.
    struct FontDraft {
        std::string title;
        bool isEditing = false;
        CustomStrokeFont font;
        bool operator==(const FontDraft&) const = default;
    };

    /// `cache`, the loader's own unless given, loses a font's entry whenever the font is saved or deleted.
    explicit FontOptions(FontCache* cache = nullptr) : cache_(cache) {}

    /// A click on a group's switch that showed `shown`: on disables the whole group, off or mixed enables it.
    void toggleFontGroup(const std::vector<StrokeFontEntry>& entries, TristateState shown) const;
    /// Flips one font, as its row showed it. Any font may be disabled, the default included.
    void toggleFont(const StrokeFontEntry& entry) const;
    /// A click on a row outside its controls: toggles a shipped font, leaves a custom one (its row has buttons).
    void fontRowTapped(const StrokeFontEntry& entry) const;
    /// Moves the stored default to the first enabled font when it names none; leaves it when nothing is enabled.
    static void ensureValidDefaultFont();

    /// The localised base and the first free number from the count of stored fonts plus one.
    [[nodiscard]] static std::string newCustomFontName();
    /// The editor's start for a new font: fresh id, proposed name, custom category, no file.
    [[nodiscard]] static FontDraft addCustomFontDraft();
    /// The editor's start for a stored custom font; none for a shipped identifier or one that is gone.
    [[nodiscard]] static std::optional<FontDraft> editCustomFontDraft(const StrokeFontIdentifier& identifier);
    /// Stores a finished font in place or at the end and drops its cached strokes. `replacedFileName`, the file the
    /// font had before a new import, is deleted when it differs and is a plain name inside the fonts folder.
    void saveCustomFont(const CustomStrokeFont& font, const std::optional<std::string>& replacedFileName) const;
    /// Deletes the font's file, its entry, its disabled mark and its cached strokes; a shipped identifier does nothing.
    void deleteCustomFont(const StrokeFontIdentifier& identifier) const;

    /// Enables every shipped font; custom fonts keep their state.
    static void resetFontList();
    /// `emsReadability` and 12 mm, without repairing a disabled default.
    static void resetFontDefaults();

    /// The catalogue's default entry; `emsReadability` when every font is disabled.
    [[nodiscard]] static StrokeFontIdentifier defaultFontSelection();
    static void setDefaultFontSelection(const StrokeFontIdentifier& identifier);

private:
    void forget(const StrokeFontIdentifier& identifier) const;

    FontCache* cache_;
};

}  // namespace penloom
