#pragma once

namespace orvane {

/// Remembers which remote items the user has been shown. A store is a type without instances that derives from this
/// one and says where the identifiers are kept:
///
///     struct Tips : DisplayedRemoteDataStore<Tips, std::string> {
///         static std::set<std::string> displayedIdentifiers();
///         static void setDisplayedIdentifiers(const std::set<std::string>& identifiers);
///     };
///
/// Not synchronised: use it from one thread at a time.
template <typename Store, typename IdentifierType>
struct DisplayedRemoteDataStore {
    using Identifier = IdentifierType;

    [[nodiscard]] static bool isDisplayed(const Identifier& id) { return Store::displayedIdentifiers().contains(id); }

    /// Records that the item has, or has not, been shown.
    static void setDisplayed(bool isDisplayed, const Identifier& id) {
        auto identifiers = Store::displayedIdentifiers();
        if (isDisplayed)
            identifiers.insert(id);
        else
            identifiers.erase(id);
        Store::setDisplayedIdentifiers(identifiers);
    }

    /// Makes every item count as not shown.
    static void reset() { Store::setDisplayedIdentifiers({}); }
};

}  // namespace orvane
