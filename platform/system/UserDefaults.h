#pragma once

#include "platform/json/JsonReader.h"
#include "platform/system/Signal.h"

#include <filesystem>

namespace platform {

/// Settings by key, kept in one JSON file. Any value with a JSON form can be stored. Callable from any thread.
class UserDefaults {
public:
    /// The largest file read, and so the largest written: a file is never written that would not be read back.
    static constexpr std::size_t kMaxFileBytes = 16 << 20;

    /// Emitted with the key, on the writing thread, after a value has changed.
    Signal<const std::string&> changed;

    /// The user's settings, in `Directories::config()`.
    [[nodiscard]] static UserDefaults& standard();
    /// A file that is missing reads as empty. So does a corrupt one, which is kept with the suffix ".corrupt". Files
    /// are read and written up to `maxFileBytes`.
    explicit UserDefaults(std::filesystem::path file, std::size_t maxFileBytes = kMaxFileBytes);

    /// The stored value; none when it is absent or not a `T`.
    template <typename T>
    [[nodiscard]] std::optional<T> get(std::string_view key) const {
        try {
            const std::lock_guard lock(mutex_);
            return JsonReader(values_).optional<T>(key);
        } catch (const JsonError&) {
            return std::nullopt;
        }
    }

    /// Stores a value. When the file cannot be written, or would be too large to read back, that is logged, and the
    /// value lasts for this run. A value that
    /// has no JSON text (NaN, infinity) throws `JsonError` and changes nothing.
    void set(std::string_view key, const JsonValue& value);
    void remove(std::string_view key);
    void removeAll();

private:
    void update(std::string_view key, const std::optional<JsonValue>& value);
    [[nodiscard]] std::optional<JsonValue> load() const;

    const std::filesystem::path file_;
    const std::size_t maxFileBytes_;
    mutable std::mutex mutex_;
    JsonValue values_;
};

}  // namespace platform
