/*
 * Walks a JSON tree through light views, each a pointer to a node plus the key path that led
 * there. Going down with at, find, members or elements copies no JSON; it makes a new view with a
 * longer path. The read functions behind as() check the node's type first and then convert, and
 * nearly all mismatches end in fail, which puts the path into the error. The tree must stay alive
 * and unchanged while views of it are in use.
 */
#include "platform/json/JsonReader.h"

#include "platform/base/Conversion.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>

namespace platform {
namespace {

/// The number as an `Integer` when it is exactly one; 3.0 counts, 3.5 does not.
template <typename Integer>
std::optional<Integer> exactInteger(const nlohmann::json& number) {
    // in_range compares across signedness, so -1 does not fit an unsigned type instead of wrapping
    // round.
    const auto fitted = [](auto value) {
        return std::in_range<Integer>(value) ? std::optional(static_cast<Integer>(value)) : std::nullopt;
    };
    // The unsigned test must come first: is_number_integer is also true for unsigned numbers, and
    // reading one above the signed maximum as int64_t would change its value.
    if (number.is_number_unsigned())
        return fitted(number.get<std::uint64_t>());
    if (number.is_number_integer())
        return fitted(number.get<std::int64_t>());
    const double real = number.get<double>();
    // NaN fails the comparison with itself and gives no integer.
    return std::trunc(real) == real ? checkedCast<Integer>(real) : std::nullopt;
}

}  // namespace

JsonReader::Type JsonReader::type() const noexcept {
    if (node_->is_boolean())
        return Type::boolean;
    if (node_->is_number())
        return Type::number;
    if (node_->is_string())
        return Type::string;
    if (node_->is_array())
        return Type::array;
    return node_->is_object() ? Type::object : Type::null;
}

JsonReader JsonReader::at(std::string_view key) const {
    expect(Type::object);
    const auto member = node_->find(key);
    // Only absence is an error here. A member that is null is returned, and fails later if its
    // reader wants another type.
    if (member == node_->end())
        throw JsonError(fmt::format("The key \"{}\" is missing.", pathOf(key)));
    return {*member, pathOf(key)};
}

std::optional<JsonReader> JsonReader::find(std::string_view key) const {
    expect(Type::object);
    const auto member = node_->find(key);
    if (member == node_->end() || member->is_null())
        return std::nullopt;
    return JsonReader(*member, pathOf(key));
}

std::vector<std::pair<std::string, JsonReader>> JsonReader::members() const {
    expect(Type::object);
    std::vector<std::pair<std::string, JsonReader>> result;
    // item.value() refers to the node inside the tree, so the views stay valid after the loop.
    for (const auto& item : node_->items())
        result.emplace_back(item.key(), JsonReader(item.value(), pathOf(item.key())));
    return result;
}

std::pair<std::string, JsonReader> JsonReader::soleMember() const {
    expect(Type::object);
    // Checked before members() so that front() has an element to return.
    if (node_->size() != 1)
        fail("must have exactly one key");
    return members().front();
}

std::vector<JsonReader> JsonReader::elements() const {
    expect(Type::array);
    std::vector<JsonReader> result;
    result.reserve(node_->size());
    // The size before the insertion is the element's index, so the first element of "dash" gets
    // the path "dash[0]".
    for (const nlohmann::json& element : *node_)
        result.push_back(JsonReader(element, fmt::format("{}[{}]", path_, result.size())));
    return result;
}

void JsonReader::fail(std::string_view problem) const {
    throw JsonError(path_.empty() ? fmt::format("The top-level value {}.", problem)
                                  : fmt::format("The value at \"{}\" {}.", path_, problem));
}

void JsonReader::failOutside(double lower, double upper) const {
    fail(fmt::format("must be from {} to {}", lower, upper));
}

void JsonReader::failUnknownCase(std::string_view name) const {
    fail(fmt::format("names the unknown case \"{}\"", name));
}

void JsonReader::expect(Type expected) const {
    // Indexed by the value of Type, so the texts must keep the order of its enumerators: number is
    // 2 and gives "a number".
    constexpr auto kDescriptions = nameTable("null", "true or false", "a number", "a text", "an array", "an object");
    if (type() != expected)
        fail(fmt::format("must be {}", kDescriptions[static_cast<std::size_t>(expected)]));
}

std::string JsonReader::pathOf(std::string_view key) const {
    // The root has an empty path, so its member is "stroke" and not ".stroke"; a member of that
    // one is "stroke.width".
    return path_.empty() ? std::string(key) : fmt::format("{}.{}", path_, key);
}

// Returns a position in names, which soleCase casts to the enumeration, so the names must follow
// the enumerators' values. With the names butt, round and square, an object with the keys "round"
// and "note" gives 1, as "note" is not counted.
std::size_t JsonReader::soleCaseIndex(std::span<const std::string_view> names) const {
    expect(Type::object);
    const auto isMember = [this](std::string_view name) { return node_->contains(name); };
    if (std::ranges::count_if(names, isMember) != 1) {
        std::vector<std::string> keys;
        for (const auto& item : node_->items())
            keys.push_back(item.key());
        throw JsonError(
            fmt::format("Invalid number of keys found, expected one. The value at \"{}\" has the keys [{}].", path_,
                        fmt::join(keys, ", ")));
    }
    const auto name = std::ranges::find_if(names, isMember);
    // Goes through at() so that an error names the path of the case and not of the object around
    // it.
    at(*name).expect(Type::object);
    return static_cast<std::size_t>(name - names.begin());
}

bool JsonReader::readBool() const {
    expect(Type::boolean);
    return node_->get<bool>();
}

// Integers are accepted too; those too large for a double to hold exactly are rounded.
double JsonReader::readDouble() const {
    expect(Type::number);
    return node_->get<double>();
}

// as() passes the limits of its target type, which makes its narrowing cast lossless: for an 8-bit
// integer, 200 fails here.
std::int64_t JsonReader::readSigned(std::int64_t lowest, std::int64_t highest) const {
    expect(Type::number);
    const auto value = exactInteger<std::int64_t>(*node_);
    if (!value || *value < lowest || *value > highest)
        fail(fmt::format("must be a whole number from {} to {}", lowest, highest));
    return *value;
}

std::uint64_t JsonReader::readUnsigned(std::uint64_t highest) const {
    expect(Type::number);
    const auto value = exactInteger<std::uint64_t>(*node_);
    // There is no test against zero, since exactInteger already yields nothing for a negative
    // number.
    if (!value || *value > highest)
        fail(fmt::format("must be a whole number from 0 to {}", highest));
    return *value;
}

// The reference points into the tree and lives only as long as the tree does.
const std::string& JsonReader::readString() const {
    expect(Type::string);
    return node_->get_ref<const std::string&>();
}

Uuid JsonReader::readUuid() const {
    const auto id = Uuid::parse(readString());
    if (!id)
        fail("must be a UUID");
    return *id;
}

JsonValue JsonReader::readTree() const {
    // adopt takes its node by value, so this copies the subtree and the result does not depend on
    // the tree being read.
    return JsonValue::adopt(*node_);
}

}  // namespace platform
