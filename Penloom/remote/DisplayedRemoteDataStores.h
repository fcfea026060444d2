#pragma once

#include "OrvaneCore/utilities/updates/AnyDisplayedRemoteDataStore.h"
#include "OrvaneCore/utilities/updates/DisplayedRemoteDataStore.h"

#include <cstdint>
#include <set>
#include <string>

namespace penloom {

/// The version texts of the releases that the user has been told about, in the standard user defaults.
struct DisplayedNewAppVersionsStore : orvane::DisplayedRemoteDataStore<DisplayedNewAppVersionsStore, std::string> {
    static constexpr std::string_view kKey = "app.displayedNewAppVersions";

    /// Empty unless the stored value is an array of texts only.
    [[nodiscard]] static std::set<std::string> displayedIdentifiers();
    static void setDisplayedIdentifiers(const std::set<std::string>& identifiers);

    /// The store as a value, made on first use.
    [[nodiscard]] static const orvane::AnyDisplayedRemoteDataStore<std::string>& shared();
};

/// The ids of the remote messages that count as shown, in the standard user defaults.
struct DisplayedRemoteMessagesStore : orvane::DisplayedRemoteDataStore<DisplayedRemoteMessagesStore, std::int64_t> {
    static constexpr std::string_view kKey = "app.displayedRemoteMessageIDs";

    /// Empty unless the stored value is an array of integers only.
    [[nodiscard]] static std::set<std::int64_t> displayedIdentifiers();
    static void setDisplayedIdentifiers(const std::set<std::int64_t>& identifiers);

    /// The store as a value, made on first use.
    [[nodiscard]] static const orvane::AnyDisplayedRemoteDataStore<std::int64_t>& shared();
};

}  // namespace penloom
