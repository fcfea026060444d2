#pragma once

#include <optional>
#include <ranges>
#include <unordered_set>
#include <vector>

namespace orvane {

/// Adds the entries of `other` to `map`; for a key in both, the value of `other` wins.
template <typename Map>
void merge(Map& map, const Map& other) {
    for (const auto& [key, value] : other)
        map.insert_or_assign(key, value);
}

/// The entries of both maps; for a key in both, the value of `other` wins.
template <typename Map>
[[nodiscard]] Map merging(Map map, const Map& other) {
    orvane::merge(map, other);
    return map;
}

/// The elements in their order, each at its first occurrence only.
template <std::ranges::input_range Range>
[[nodiscard]] auto unique(const Range& elements) {
    using Element = std::ranges::range_value_t<Range>;
    std::unordered_set<Element> seen;
    std::vector<Element> result;
    for (const Element& element : elements) {
        if (seen.insert(element).second)
            result.push_back(element);
    }
    return result;
}

/// Inserts `elements` before `index` when that lies from 0 to the size; appends them for any other index or none.
template <typename Element, std::ranges::common_range Range>
void insertOrAppend(std::vector<Element>& array, const Range& elements, std::optional<std::ptrdiff_t> index) {
    const bool isInside = index && *index >= 0 && *index <= std::ssize(array);
    array.insert(isInside ? array.begin() + *index : array.end(), std::begin(elements), std::end(elements));
}

/// Appends the element when there is one.
template <typename Element>
void appendOptional(std::vector<Element>& array, std::optional<typename std::vector<Element>::value_type> element) {
    if (element)
        array.push_back(std::move(*element));
}

/// Assigns the result of `makeValue` to an empty optional; does not call it otherwise.
template <typename Value, typename MakeValue>
void assignIfNil(std::optional<Value>& optional, MakeValue&& makeValue) {
    if (!optional)
        optional = makeValue();
}

}  // namespace orvane
