/*
 * Parses the input as JSON, tries each value in the tree as several types, then checks that the
 * pretty-printed text parses back to an equal value.
 */
#include "platform/json/JsonReader.h"

#include <cstdlib>

using namespace platform;

namespace {

template <typename T>
void tryReading(const JsonReader& json) {
    try {
        (void)json.as<T>();
    } catch (const JsonError&) {
    }
}

// A type that does not fit may throw JsonError, which tryReading drops; another kind of exception
// would escape and count as a crash.
void readEveryWay(const JsonReader& json) {
    tryReading<bool>(json);
    tryReading<int>(json);
    tryReading<std::uint64_t>(json);
    tryReading<Uuid>(json);
    tryReading<std::vector<double>>(json);
    if (json.type() == JsonReader::Type::array)
        for (const JsonReader& element : json.elements())
            readEveryWay(element);
    if (json.type() == JsonReader::Type::object)
        for (const auto& [key, member] : json.members())
            readEveryWay(member);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const char* data, std::size_t size) {
    JsonValue value;
    try {
        value = JsonValue::parse({data, size});
    } catch (const JsonError&) {
        return 0;
    }
    readEveryWay(JsonReader(value));
    if (JsonValue::parse(value.dump(JsonValue::Layout::pretty)) != value)
        std::abort();
    return 0;
}
