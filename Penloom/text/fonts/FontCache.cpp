/*
 * Maps identifiers to parsed fonts, with one mutex held through each operation.
 */
#include "Penloom/text/fonts/FontCache.h"

namespace penloom {

std::shared_ptr<const StrokeFont> FontCache::font(const StrokeFontIdentifier& identifier) const {
    const std::lock_guard guard(lock_);
    const auto entry = storage_.find(identifier);
    // The pointer is copied under the lock, so the font outlives a later removal or replacement
    // for whoever received it.
    return entry == storage_.end() ? nullptr : entry->second;
}

void FontCache::store(std::shared_ptr<const StrokeFont> font, const StrokeFontIdentifier& identifier) {
    const std::lock_guard guard(lock_);
    storage_.insert_or_assign(identifier, std::move(font));
}

void FontCache::removeFont(const StrokeFontIdentifier& identifier) {
    const std::lock_guard guard(lock_);
    storage_.erase(identifier);
}

}  // namespace penloom
