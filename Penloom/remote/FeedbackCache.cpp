#include "Penloom/remote/FeedbackCache.h"

#include "Penloom/foundation/ApplicationSupport.h"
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
        return std::nullopt;
    }
}

}  // namespace

FeedbackCache::FeedbackCache() : file_(supportFile()) {}

std::optional<std::string> FeedbackCache::load() const {
    if (!file_)
        return std::nullopt;
    try {
        const platform::JsonValue draft = platform::JsonValue::parse(platform::readFile(*file_, kMaxBytes));
        return platform::JsonReader(draft).required<std::string>("feedback");
    } catch (const std::exception&) {
        // Missing, too large, not JSON or no text under "feedback": the form starts empty and the file stays.
        return std::nullopt;
    }
}

void FeedbackCache::save(const std::string& feedback) const {
    if (!file_)
        return;
    if (feedback.empty())
        return deleteDraft();
    try {
        platform::writeFileAtomically(*file_, platform::JsonValue::object({{"feedback", feedback}}).dump());
    } catch (const std::exception&) {
        // Without a draft the message is still sent; the previous draft, if any, is left whole.
    }
}

void FeedbackCache::deleteDraft() const {
    if (!file_)
        return;
    std::error_code ignored;
    std::filesystem::remove(*file_, ignored);
}

}  // namespace penloom
