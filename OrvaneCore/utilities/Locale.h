#pragma once

#include <string>
#include <vector>

namespace orvane {

/// A language and region, named like "de_DE".
struct Locale {
    /// The aspects for which the user's environment can name different locales.
    enum class Category { messages, numbers, measurement };

    std::string identifier;

    /// The locale the environment names for `category` right now; `posix()` when it names none.
    [[nodiscard]] static Locale current(Category category = Category::messages);
    /// The identifiers of the user's interface languages, most wanted first.
    [[nodiscard]] static std::vector<std::string> preferredLanguages();
    [[nodiscard]] static Locale dutch() { return {"nl_NL"}; }        ///< Dutch as spoken in the Netherlands.
    [[nodiscard]] static Locale posix() { return {"en_US_POSIX"}; }  ///< The neutral locale.

    /// The language alone: "de" for "de_DE".
    [[nodiscard]] std::string languageCode() const;
    /// True where lengths are measured in inches. The neutral locale is metric.
    [[nodiscard]] bool usesUSMeasurementSystem() const;

    bool operator==(const Locale&) const = default;
};

}  // namespace orvane
