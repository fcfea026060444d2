#include "Penloom/document/session/RecentDocuments.h"

#include "platform/system/UserDefaults.h"

namespace penloom {
using namespace platform;
namespace {

constexpr std::string_view kKey = "app.recentDocuments";

std::vector<std::string> storedPaths() {
    return UserDefaults::standard().get<std::vector<std::string>>(kKey).value_or(std::vector<std::string>{});
}

}  // namespace

std::vector<std::filesystem::path> RecentDocuments::paths() {
    const std::vector<std::string> stored = storedPaths();
    return {stored.begin(), stored.end()};
}

void RecentDocuments::note(const std::filesystem::path& path) {
    std::vector<std::string> stored = storedPaths();
    std::erase(stored, path.string());
    stored.insert(stored.begin(), path.string());
    stored.resize(std::min(stored.size(), kMaxCount));
    try {
        UserDefaults::standard().set(kKey, stored);
    } catch (const JsonError&) {
        // A name that is not UTF-8 cannot be stored, which must not fail the opening or saving that it follows.
    }
}

}  // namespace penloom
