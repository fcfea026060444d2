/*
 * Remembers the chosen pattern kind in the application settings; availability is checked on
 * reading, not on writing.
 */
#include "Penloom/patterns/registry/LastUsedPattern.h"

#include "Penloom/foundation/AppSettings.h"
#include "Penloom/patterns/registry/PatternConfigCodingRegistry.h"

namespace penloom {

PatternKind lastUsedPattern() {
    const auto stored = AppSettings::value<PatternKind>(AppSettingsKey::lastUsedPattern);
    // The presence test must come first, before the value is dereferenced.
    return stored && PatternConfigCodingRegistry::isAvailable(*stored) ? *stored : PatternKind::trochoid;
}

void setLastUsedPattern(PatternKind kind) {
    AppSettings::setValue(AppSettingsKey::lastUsedPattern, kind);
}

}  // namespace penloom
