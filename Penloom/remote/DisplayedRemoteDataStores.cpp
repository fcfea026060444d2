/*
 * Remembers which releases and which remote messages have been shown, as two lists in the standard
 * user defaults. Both stores go through the same two templates and differ only in key and
 * identifier type. A setter replaces the whole list, so adding one identifier means reading the
 * set, inserting and writing it back.
 */
#include "Penloom/remote/DisplayedRemoteDataStores.h"

#include "platform/system/UserDefaults.h"

#include <vector>

namespace penloom {
namespace {

/// The set under `key`; a value that is no array of `Identifier`s alone reads as empty.
template <typename Identifier>
std::set<Identifier> readSet(std::string_view key) {
    const auto list = platform::UserDefaults::standard().get<std::vector<Identifier>>(key);
    // Duplicates in the stored list collapse: 3, 3, 5 reads as the set of 3 and 5.
    return list ? std::set<Identifier>(list->begin(), list->end()) : std::set<Identifier>();
}

template <typename Identifier>
void writeSet(std::string_view key, const std::set<Identifier>& identifiers) {
    // A set iterates in ascending order, so equal sets are stored as equal arrays.
    platform::UserDefaults::standard().set(key, std::vector<Identifier>(identifiers.begin(), identifiers.end()));
}

}  // namespace

std::set<std::string> DisplayedNewAppVersionsStore::displayedIdentifiers() {
    return readSet<std::string>(kKey);
}

void DisplayedNewAppVersionsStore::setDisplayedIdentifiers(const std::set<std::string>& identifiers) {
    writeSet(kKey, identifiers);
}

const orvane::AnyDisplayedRemoteDataStore<std::string>& DisplayedNewAppVersionsStore::shared() {
    static const auto store = orvane::AnyDisplayedRemoteDataStore<std::string>::of<DisplayedNewAppVersionsStore>();
    return store;
}

std::set<std::int64_t> DisplayedRemoteMessagesStore::displayedIdentifiers() {
    return readSet<std::int64_t>(kKey);
}

void DisplayedRemoteMessagesStore::setDisplayedIdentifiers(const std::set<std::int64_t>& identifiers) {
    writeSet(kKey, identifiers);
}

const orvane::AnyDisplayedRemoteDataStore<std::int64_t>& DisplayedRemoteMessagesStore::shared() {
    static const auto store = orvane::AnyDisplayedRemoteDataStore<std::int64_t>::of<DisplayedRemoteMessagesStore>();
    return store;
}

}  // namespace penloom
