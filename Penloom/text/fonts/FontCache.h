#pragma once

#include "Penloom/text/catalog/StrokeFontIdentifier.h"
#include "Penloom/text/fonts/StrokeFont.h"

#include <map>
#include <memory>
#include <mutex>

namespace penloom {

/// The fonts that `StrokeFontLoader` has parsed. Callable from any thread.
class FontCache {
public:
    /// Null when the font is not cached.
    [[nodiscard]] std::shared_ptr<const StrokeFont> font(const StrokeFontIdentifier& identifier) const;
    /// Adds or replaces an entry.
    void store(std::shared_ptr<const StrokeFont> font, const StrokeFontIdentifier& identifier);
    /// Drops an entry, if there is one. Those who hold the font keep it.
    void removeFont(const StrokeFontIdentifier& identifier);

private:
    mutable std::mutex lock_;
    std::map<StrokeFontIdentifier, std::shared_ptr<const StrokeFont>> storage_;
};

}  // namespace penloom
