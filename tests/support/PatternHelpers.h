#pragma once

#include "Penloom/geometry/Units.h"
#include "Penloom/patterns/config/PatternConfig.h"
#include "platform/json/JsonReader.h"
#include "platform/system/TaskPool.h"
#include "tests/support/PathHelpers.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

namespace platform {

inline void PrintTo(const JsonValue& json, std::ostream* out) {
    *out << json.dump();
}

}  // namespace platform

namespace test {

/// An A4 portrait page inside margins of 10 mm, in points.
inline constexpr platform::Rect kA4Drawable{penloom::pointsFromMillimeters(10), penloom::pointsFromMillimeters(10),
                                            penloom::pointsFromMillimeters(190), penloom::pointsFromMillimeters(277)};

/// What an engine draws when nobody cancels it.
inline platform::Path draw(const penloom::PatternEngine& engine, const platform::Rect& rect = kA4Drawable) {
    return engine.generatePath(rect, platform::CancellationToken::never());
}

/// What a configuration's engine draws, before any fitting.
inline platform::Path draw(const penloom::PatternConfig& config, const platform::Rect& rect = kA4Drawable) {
    return draw(*config.makeEngine(), rect);
}

/// Draws of fresh engines from `makeEngine` on `kA4Drawable`, each cancelled from another thread 0, 1, 5, 20 and
/// 60 ms after it starts, return nothing, or the whole drawing where the draw ended before the cancel. Each engine is
/// deleted as soon as its draw returns, and the shared task pool is waited for, so that work a cancel left running on
/// workers ends within the test, where the sanitizer build sees what it touches.
inline void
expectCancelledDrawsEmptyOrWhole(const std::function<std::unique_ptr<penloom::PatternEngine>()>& makeEngine) {
    const std::uint64_t whole = pathDigest(draw(*makeEngine()));
    for (const int delay : {0, 1, 5, 20, 60}) {
        std::unique_ptr<penloom::PatternEngine> engine = makeEngine();
        platform::CancellationToken token;
        std::jthread canceller([token, delay]() mutable {
            std::this_thread::sleep_for(std::chrono::milliseconds(delay));
            token.cancel();
        });
        const platform::Path drawn = engine->generatePath(kA4Drawable, token);
        engine.reset();
        platform::TaskPool::shared().waitUntilIdle();
        if (!drawn.isEmpty()) {
            EXPECT_EQ(pathDigest(drawn), whole) << "cancelled after " << delay << " ms";
        }
    }
}

/// A configuration's engine as its concrete type.
template <typename Engine>
Engine engineOf(const penloom::PatternConfig& config) {
    return dynamic_cast<const Engine&>(*config.makeEngine());
}

/// Reads a configuration from its document form.
template <typename Config>
Config decoded(const platform::JsonValue& json) {
    return platform::decodeJson<Config>(json.dump());
}

/// A configuration after saving and opening.
template <typename Config>
Config reloaded(const Config& config) {
    return decoded<Config>(config.toJson());
}

/// The document form of a configuration with some members replaced.
inline platform::JsonValue jsonWith(const penloom::PatternConfig& config,
                                    std::initializer_list<std::pair<std::string_view, platform::JsonValue>> members) {
    platform::JsonValue json = config.toJson();
    for (const auto& [key, value] : members)
        json.set(key, value);
    return json;
}

}  // namespace test
