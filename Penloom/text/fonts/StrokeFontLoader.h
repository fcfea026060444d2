#pragma once

#include "Penloom/text/catalog/StrokeFontIdentifier.h"
#include "Penloom/text/fonts/StrokeFont.h"

#include <filesystem>
#include <memory>

namespace penloom {

/// Turns identifiers into fonts, reading each file once per run. Callable from any thread.
class StrokeFontLoader {
public:
    /// Null when the font is unknown or its file cannot be read or parsed; the next call then tries again.
    [[nodiscard]] static std::shared_ptr<const StrokeFont> load(const StrokeFontIdentifier& identifier);

    /// Where the font's file belongs; none for an unknown font. A custom font's file may be missing there.
    [[nodiscard]] static std::optional<std::filesystem::path> url(const StrokeFontIdentifier& identifier);

    /// Makes the next `load` read the file again. Call it after a custom font has been saved or deleted.
    static void invalidate(const StrokeFontIdentifier& identifier);
};

}  // namespace penloom
