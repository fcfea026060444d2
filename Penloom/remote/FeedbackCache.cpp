/*
 * Stores the unsent feedback text as a small JSON file: save() writes what encode() makes, and
 * load() returns what decode() finds. The path is settled at construction, and without one the
 * file operations do nothing.
 */
#include "Penloom/remote/FeedbackCache.h"

#include "Penloom/foundation/ApplicationSupport.h"
#include "platform/json/JsonError.h"
#include "platform/json/JsonReader.h"
#include "platform/json/JsonValue.h"
#include "platform/system/Files.h"

#include <system_error>

namespace penloom {
namespace {

std::optional<std::filesystem::path> supportFile() {
    try {
        return applicationSupportFile(FeedbackCache::kFileName);
    } catch (const std::exception&) {
        // This runs in the constructor's initializer, so an exception let through would keep the
        // cache from being built.
        return std::nullopt;
    }
}

}  // namespace

FeedbackCache::FeedbackCache() : file_(supportFile()) {}

std::optional<std::string> FeedbackCache::load() const {
    if (!file_)
        return std::nullopt;
    try {
        return decode(platform::readFile(*file_, kMaxBytes));
    } catch (const std::exception&) {
        // Missing, too large or unreadable: the form starts empty and the file stays.
        return std::nullopt;
    }
}

std::optional<std::string> FeedbackCache::decode(std::string_view bytes) {
    try {
        const platform::JsonValue draft = platform::JsonValue::parse(bytes);
        return platform::JsonReader(draft).required<std::string>("feedback");
    } catch (const platform::JsonError&) {
        // Only JSON errors end here; load() catches the other standard exceptions itself.
        return std::nullopt;
    }
}

std::string FeedbackCache::encode(const std::string& feedback) {
    return platform::JsonValue::object({{"feedback", feedback}}).dump();
}

void FeedbackCache::save(const std::string& feedback) const {
    if (!file_)
        return;
    // Without this, clearing the form would leave the old text on disk to return at the next
    // load().
    if (feedback.empty())
        return deleteDraft();
    try {
        platform::writeFileAtomically(*file_, encode(feedback));
    } catch (const std::exception&) {
        // Without a draft the message is still sent; the previous draft, if any, is left whole.
    }
}

void FeedbackCache::deleteDraft() const {
    if (!file_)
        return;
    // With an error code, remove() does not throw on a file system error, and a file that is
    // already gone counts as no error.
    std::error_code ignored;
    std::filesystem::remove(*file_, ignored);
}

}  // namespace penloom
