/*
 * Exercises the lookup from a pattern kind to its configuration type, presets and stored form.
 * Presets are compared as pointers, which tests that callers share one loaded object and not just
 * equal values. The remaining tests cover equality across types, the canonical byte form, and the
 * errors for types or kinds the registry does not know.
 */
#include "Penloom/patterns/registry/PatternConfigCodingRegistry.h"

#include "Penloom/patterns/catalog/PatternSearch.h"
#include "Penloom/patterns/curves/CycloidConfig.h"
#include "Penloom/patterns/curves/TrochoidConfig.h"
#include "Penloom/patterns/registry/PatternConfigCoding.h"
#include "Penloom/patterns/registry/PatternUnavailableError.h"
#include "tests/patterns/SampleConfig.h"
#include "tests/support/PatternHelpers.h"

#include <future>

namespace penloom {
namespace {

using Registry = PatternConfigCodingRegistry;
using namespace testing;

TEST(PatternConfigCodingRegistryTest, AnIndexWithoutAPresetSelectsTheFirst) {
    const auto& presets = Registry::presets(PatternKind::trochoid);
    const std::int64_t count = std::ssize(presets);
    EXPECT_EQ(Registry::config(PatternKind::trochoid, count - 1), presets.back());
    // INT64_MAX would expose an index that is narrowed before its range check.
    for (const std::int64_t index : {std::int64_t{-1}, count, INT64_MAX})
        EXPECT_EQ(Registry::config(PatternKind::trochoid, index), presets.front()) << index;
}

TEST(PatternConfigCodingRegistryTest, ThreadsShareOneLoadOfAKind) {
    std::vector<std::future<PatternConfigPtr>> results;
    // The explicit launch policy forces separate threads; the default policy could run the calls
    // one after another on this one. A thread that loaded its own copy would return a different
    // pointer.
    for (int i = 0; i < 8; ++i)
        results.push_back(std::async(std::launch::async, [] { return Registry::config(PatternKind::epicycles); }));
    for (auto& result : results)
        EXPECT_EQ(result.get(), Registry::config(PatternKind::epicycles));
}

TEST(PatternConfigCodingRegistryTest, EqualityNeedsTheSameKindAndValues) {
    const TrochoidConfig config;
    TrochoidConfig otherMode, otherBase;
    otherMode.parameterMode = ParameterMode::formula;
    otherBase.base = 9;
    EXPECT_TRUE(Registry::isEqual(config, *config.clone()));
    EXPECT_FALSE(Registry::isEqual(config, otherMode));
    EXPECT_FALSE(Registry::isEqual(config, otherBase));
    EXPECT_FALSE(Registry::isEqual(config, CycloidConfig{}));
    // An unregistered type has no kind to compare, so even two default instances count as
    // different.
    EXPECT_FALSE(Registry::isEqual(test::SampleConfig{}, test::SampleConfig{}));
}

// Numbers are rounded before writing, 0.875 to 0.88, and whole doubles keep their ".0". Any change
// in spacing, key order or number format changes these bytes.
TEST(PatternConfigCodingRegistryTest, CanonicalBytesAreCompactWithSortedKeys) {
    CycloidConfig config;
    config.completeness = 0.875;
    EXPECT_EQ(Registry::stableJSONData(config),
              R"({"config":{"completeness":0.88,"cycloidType":"hypocycloid","fixedRadius":400.0,)"
              R"("parameterMode":"design","rollingRadius":100.0,"startAngle":0.0}})");
}

TEST(PatternConfigCodingRegistryTest, RefusesToWriteWhatCouldNotBeReadBack) {
    EXPECT_THAT([] { (void)Registry::stableJSONData(test::SampleConfig{}); },
                ThrowsMessage<platform::JsonError>(StrEq("Unknown pattern config type SampleConfig")));
    CycloidConfig config;
    // JSON has no notation for NaN, so writing must fail instead of producing an unreadable
    // document.
    config.startAngle = test::kNaN;
    EXPECT_THROW((void)Registry::stableJSONData(config), platform::JsonError);
}

TEST(PatternConfigCodingRegistryTest, TheKindAloneDecidesWhichTypeIsRead) {
    // The trochoid document with a cycloid type added satisfies both readers, so the content alone
    // could not tell which type was meant.
    const platform::JsonValue json = test::jsonWith(TrochoidConfig{}, {{"cycloidType", "epicycloid"}});
    const platform::JsonReader reader(json);
    EXPECT_TRUE(dynamic_cast<const TrochoidConfig*>(decodePatternConfig(PatternKind::trochoid, reader).get()));
    EXPECT_TRUE(dynamic_cast<const CycloidConfig*>(decodePatternConfig(PatternKind::cycloid, reader).get()));
    EXPECT_THROW((void)decodePatternConfig(PatternKind::epicycles, reader), platform::JsonError);
}

TEST(PatternConfigCodingRegistryTest, AKindWithoutATypeReportsItselfUnavailable) {
    const platform::JsonValue json = platform::JsonValue::object();
    for (const PatternKind kind : platform::allCases<PatternKind>()) {
        EXPECT_EQ(Registry::presets(kind).empty(), !Registry::isAvailable(kind));
        if (Registry::isAvailable(kind))
            continue;
        EXPECT_THAT([&] { (void)Registry::config(kind); },
                    ThrowsMessage<PatternUnavailableError>(HasSubstr(localizedName(kind))));
        // The empty object would fail as JSON too; this error type shows that the kind is checked
        // before anything is read.
        EXPECT_THROW((void)decodePatternConfig(kind, platform::JsonReader(json)), PatternUnavailableError);
        EXPECT_THAT(optionSearchTerms(kind), IsEmpty());
    }
}

}  // namespace
}  // namespace penloom
