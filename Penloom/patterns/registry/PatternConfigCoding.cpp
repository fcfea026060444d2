/*
 * Converts configurations to and from JSON, looking up the type in both directions so that only
 * registered ones pass.
 */
#include "Penloom/patterns/registry/PatternConfigCoding.h"

#include "Penloom/patterns/registry/PatternConfigTypes.h"
#include "Penloom/patterns/registry/PatternUnavailableError.h"

#include <cstdlib>
#include <cxxabi.h>

namespace penloom {
namespace {

std::string unqualifiedTypeName(const PatternConfig& config) {
    const char* mangled = typeid(config).name();
    // The demangler allocates its result with malloc, hence std::free as the deleter. It returns
    // null on failure, and the raw name is used then.
    const std::unique_ptr<char, void (*)(void*)> readable(abi::__cxa_demangle(mangled, nullptr, nullptr, nullptr),
                                                          std::free);
    const std::string name = readable ? readable.get() : mangled;
    const std::size_t lastColon = name.rfind(':');
    // Turns "penloom::HaltonConfig" into "HaltonConfig".
    return lastColon == std::string::npos ? name : name.substr(lastColon + 1);
}

}  // namespace

PatternConfigPtr decodePatternConfig(PatternKind kind, const platform::JsonReader& json) {
    const PatternConfigType* type = findPatternConfigType(kind);
    if (!type)
        throw PatternUnavailableError(kind);
    return type->decode(json);
}

platform::JsonValue encodePatternConfig(const PatternConfig& config) {
    // Checked before writing, since an unregistered configuration could not be decoded again by
    // kind.
    if (!findPatternConfigType(config))
        throw platform::JsonError("Unknown pattern config type " + unqualifiedTypeName(config));
    return config.toJson();
}

}  // namespace penloom
