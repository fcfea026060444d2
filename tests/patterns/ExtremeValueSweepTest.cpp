// Every numeric key of every kind, set to values far beyond its controls, must open or be refused, draw without
// undefined behaviour (the sanitizers end the program on it), give only finite points, stay within a memory budget
// and come back from a save as it was stored. One test per kind, so that they run side by side.

#include "Penloom/patterns/registry/PatternConfigCoding.h"
#include "Penloom/patterns/registry/PatternConfigCodingRegistry.h"
#include "tests/support/PatternHelpers.h"

#include <gmock/gmock.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <fstream>
#include <limits>
#include <mutex>
#include <thread>

#include <unistd.h>

namespace penloom {
namespace {

using Registry = PatternConfigCodingRegistry;
using platform::JsonReader;
using platform::JsonValue;
using namespace std::chrono_literals;

/// A small page, so that what a value asks for is reached soon.
constexpr platform::Rect kPage{0, 0, 120, 90};
/// How much more than at the start a drawing may hold in memory.
constexpr std::int64_t kMemoryBudgetBytes = std::int64_t{1536} << 20;
/// After this the drawing is cancelled: what it gave by then is checked all the same.
constexpr auto kDrawingBudget = 100ms;

std::int64_t residentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::int64_t pages = 0;
    std::int64_t resident = 0;
    statm >> pages >> resident;
    return resident * sysconf(_SC_PAGESIZE);
}

/// Cancels a drawing that runs past its time or grows past its memory budget, watching from a thread of its own.
class Watchdog {
public:
    Watchdog() : baseline_(residentBytes()), watcher_([this] { watch(); }) {}
    Watchdog(const Watchdog&) = delete;
    ~Watchdog() {
        {
            const std::scoped_lock lock(mutex_);
            isDone_ = true;
        }
        wake_.notify_all();
        watcher_.join();
    }

    [[nodiscard]] const platform::CancellationToken& token() const { return token_; }
    [[nodiscard]] bool grewTooLarge() const { return grewTooLarge_; }

private:
    void watch() {
        const auto end = std::chrono::steady_clock::now() + kDrawingBudget;
        std::unique_lock lock(mutex_);
        while (!isDone_) {
            if (residentBytes() - baseline_ > kMemoryBudgetBytes) {
                grewTooLarge_ = true;
                token_.cancel();
            }
            if (std::chrono::steady_clock::now() > end)
                token_.cancel();
            wake_.wait_for(lock, 5ms);
        }
    }

    const std::int64_t baseline_;
    platform::CancellationToken token_;
    std::atomic<bool> grewTooLarge_ = false;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool isDone_ = false;
    std::thread watcher_;
};

std::vector<JsonValue> extremeValues() {
    return {JsonValue(1e12),
            JsonValue(-1e12),
            JsonValue(1e300),
            JsonValue(-1e300),
            JsonValue(std::numeric_limits<std::int64_t>::max()),
            JsonValue(std::numeric_limits<std::int64_t>::min()),
            JsonValue(std::numeric_limits<std::int32_t>::max()),
            JsonValue(std::numeric_limits<std::int32_t>::min())};
}

/// The number at `key` of a configuration's document form, or in each element of the list there; none when the key
/// is absent (half of a range, or a reversed one, reads as no range at all).
std::vector<double> numbersAt(const JsonValue& json, const std::string& key) {
    const std::optional<JsonReader> found = JsonReader(json).find(key);
    if (!found)
        return {};
    const JsonReader member = *found;
    if (member.type() == JsonReader::Type::number)
        return {member.as<double>()};
    std::vector<double> numbers;
    for (const JsonReader& element : member.elements())
        numbers.push_back(element.as<double>());
    return numbers;
}

class ExtremeValueSweepTest : public testing::TestWithParam<PatternKind> {};

/// A kind's presets, each in every mode that the kind's documents can be in, in document form.
std::vector<JsonValue> presetsInEachMode(PatternKind kind) {
    std::vector<JsonValue> documents;
    for (const PatternConfigPtr& preset : Registry::presets(kind)) {
        const JsonValue json = encodePatternConfig(*preset);
        if (!JsonReader(json).find("parameterMode")) {
            documents.push_back(json);
            continue;
        }
        for (const ParameterMode mode : platform::allCases<ParameterMode>()) {
            JsonValue inMode = json;
            inMode.set("parameterMode", mode);
            documents.push_back(inMode);
        }
    }
    return documents;
}

/// Whether the document's values are partly derived on saving: a configuration in design mode (as read: a
/// Lissajous figure always is) that writes formula values writes those that its design knobs stand for, whatever it
/// read.
bool derivesValuesOnSaving(const JsonValue& stored, const PatternConfig& config) {
    return JsonReader(stored).find("parameterMode") && config.parameterMode == ParameterMode::design;
}

// NaN and infinity have no JSON text, so no document holds them: the reader never lets them through. A save keeps
// what was stored, unless the mode derives the key from others: then it writes what it writes for any stored value,
// and at least saving again changes nothing.
TEST_P(ExtremeValueSweepTest, EveryNumericKeyDrawsFiniteWithinBoundsAndIsSavedAsStored) {
    // Each key and value is tried once in each mode, on the presets in turn: every variant a preset is in meets
    // some of the values, at the cost of one preset.
    const std::vector<JsonValue> documents = presetsInEachMode(GetParam());
    const std::size_t modeCount = documents.size() / Registry::presets(GetParam()).size();
    const std::vector<JsonValue> values = extremeValues();
    for (std::size_t document = 0; document < documents.size(); ++document) {
        const JsonValue& json = documents[document];
        const std::size_t preset = document / modeCount;
        const JsonValue unchanged = encodePatternConfig(*decodePatternConfig(GetParam(), JsonReader(json)));
        std::size_t keyIndex = 0;
        for (const auto& [key, member] : JsonReader(json).members()) {
            const bool isList = member.type() == JsonReader::Type::array && !member.elements().empty() &&
                                member.elements().front().type() == JsonReader::Type::number;
            if (member.type() != JsonReader::Type::number && !isList)
                continue;
            ++keyIndex;
            for (std::size_t valueIndex = 0; valueIndex < values.size(); ++valueIndex) {
                if ((keyIndex + valueIndex) % Registry::presets(GetParam()).size() != preset)
                    continue;
                const JsonValue& extreme = values[valueIndex];
                SCOPED_TRACE(json.dump().substr(0, 80) + "… with " + key + " = " + extreme.dump());
                JsonValue edited = json;
                if (isList) {
                    JsonValue list = JsonValue::array();
                    for (std::size_t i = 0; i < member.elements().size(); ++i)
                        list.append(extreme);
                    edited.set(key, list);
                } else {
                    edited.set(key, extreme);
                }
                const JsonValue stored = JsonValue::parse(edited.dump());
                PatternConfigPtr config;
                try {
                    config = decodePatternConfig(GetParam(), JsonReader(stored));
                } catch (const platform::JsonError&) {
                    continue;
                }

                const JsonValue saved = encodePatternConfig(*config);
                const PatternConfigPtr reopened = decodePatternConfig(GetParam(), JsonReader(saved));
                EXPECT_EQ(encodePatternConfig(*reopened).dump(), saved.dump()) << "saving again changed the document";
                if (!derivesValuesOnSaving(stored, *config)) {
                    EXPECT_THAT(numbersAt(saved, key),
                                testing::AnyOf(numbersAt(stored, key), numbersAt(unchanged, key), testing::IsEmpty()))
                        << "the save changed the stored value";
                }

                const Watchdog watchdog;
                const platform::Path path = config->makeEngine()->generatePath(kPage, watchdog.token());
                EXPECT_FALSE(watchdog.grewTooLarge()) << "the drawing grew past its memory budget";
                EXPECT_TRUE(test::isFinite(path));
                if (testing::Test::HasFailure())
                    return;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(, ExtremeValueSweepTest, testing::ValuesIn(Registry::availableKinds()),
                         [](const auto& instance) { return std::string(platform::caseName(instance.param)); });

}  // namespace
}  // namespace penloom
