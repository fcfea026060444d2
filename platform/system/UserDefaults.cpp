/*
 * Holds the settings as a JSON object in memory and writes changes through to the file. Setting
 * and removing both go through `update`, which merges one key into a fresh read of the file and
 * saves it under the mutex. The signal follows after unlocking, so a listener can read or write
 * settings without a deadlock.
 */
#include "platform/system/UserDefaults.h"

#include "platform/system/Directories.h"
#include "platform/system/Files.h"
#include "platform/system/SystemLog.h"

namespace platform {
namespace {

void warn(std::string_view problem, const Error& error) {
    SystemLog::write({SystemLog::Level::warning, "Settings", std::string(problem) + " " + error.what()});
}

void assign(JsonValue& values, std::string_view key, const std::optional<JsonValue>& value) {
    if (value)
        values.set(key, *value);
    else
        values.remove(key);
}

}  // namespace

UserDefaults& UserDefaults::standard() {
    static UserDefaults defaults(Directories::config() / "settings.json");
    return defaults;
}

// `load` uses the path and the size limit, so both members must stay declared before `values_`.
UserDefaults::UserDefaults(std::filesystem::path file, std::size_t maxFileBytes)
    : file_(std::move(file)), maxFileBytes_(maxFileBytes), values_(load().value_or(JsonValue::object())) {}

void UserDefaults::set(std::string_view key, const JsonValue& value) {
    update(key, value);
}
void UserDefaults::remove(std::string_view key) {
    update(key, std::nullopt);
}

void UserDefaults::removeAll() {
    std::unique_lock lock(mutex_);
    // `remove` takes the same non-recursive mutex and alters `values_`, so the loop runs over a
    // copy with the lock released. Each key is saved and signalled by itself.
    const JsonValue before = values_;
    lock.unlock();
    for (const auto& [key, value] : JsonReader(before).members())
        remove(key);
}

void UserDefaults::update(std::string_view key, const std::optional<JsonValue>& value) {
    {
        const std::lock_guard lock(mutex_);
        // An equal value, or the removal of an absent key, causes neither a write nor a signal.
        if (JsonReader(values_).optional<JsonValue>(key) == value)
            return;
        // Change only this key in the file: another running instance may have written others.
        JsonValue stored = load().value_or(values_);
        assign(stored, key, value);
        // Must precede the change to `values_`: a value without JSON text throws here, while
        // memory is still as it was.
        std::string text = stored.dump(JsonValue::Layout::pretty);
        // The indentation can more than double a file of many short values, past what the next start reads.
        if (text.size() > maxFileBytes_)
            text = stored.dump(JsonValue::Layout::compact);
        assign(values_, key, value);
        try {
            // Thrown to share the handler below, so memory keeps the new value and the file its
            // old content.
            if (text.size() > maxFileBytes_)
                throw FileError(file_, "written", std::make_error_code(std::errc::file_too_large));
            createDirectories(file_.parent_path());
            writeFileAtomically(file_, text);
        } catch (const FileError& error) {
            warn("The settings were not saved.", error);
        }
    }
    changed.emit(std::string(key));
}

std::optional<JsonValue> UserDefaults::load() const {
    std::error_code ignored;
    // This overload returns false on an error, so a path that cannot be examined counts as
    // missing.
    if (!std::filesystem::exists(file_, ignored))
        return std::nullopt;
    try {
        JsonValue values = JsonValue::parse(readFile(file_, maxFileBytes_));
        if (const JsonReader root(values); root.type() != JsonReader::Type::object)
            root.fail("must be an object");
        return values;
    } catch (const Error& error) {
        warn("The settings file is unusable and was set aside.", error);
        std::filesystem::rename(file_, file_.string() + ".corrupt", ignored);
        return std::nullopt;
    }
}

}  // namespace platform
