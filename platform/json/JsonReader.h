#pragma once

#include "platform/json/JsonValue.h"

#include <limits>
#include <span>
#include <vector>

namespace platform {

/// A strict view of one value in a JSON tree, which must outlive it. Every mismatch throws a `JsonError` that names
/// the key path.
///
/// It reads what `JsonValue` writes; a record takes part with `static Record fromJson(const JsonReader&)`:
///
///     return {.width = json.required<double>("width"), .dash = json.valueOr("dash", LayerDash{})};
class JsonReader {
public:
    enum class Type { null, boolean, number, string, array, object };

    explicit JsonReader(const JsonValue& root) : node_(root.node_.get()) {}
    explicit JsonReader(JsonValue&&) = delete;

    [[nodiscard]] Type type() const noexcept;

    /// This value as a `T`. Integers reject fractions and numbers out of range; enumerations reject unknown names.
    template <typename T>
    [[nodiscard]] T as() const;

    /// A member that must be there.
    template <typename T>
    [[nodiscard]] T required(std::string_view key) const {
        return at(key).as<T>();
    }
    /// A member that may be missing or null.
    template <typename T>
    [[nodiscard]] std::optional<T> optional(std::string_view key) const {
        const auto member = find(key);
        return member ? std::optional<T>(member->as<T>()) : std::nullopt;
    }
    /// A member, or `fallback` when it is missing or null.
    template <typename T>
    [[nodiscard]] T valueOr(std::string_view key, T fallback) const {
        return optional<T>(key).value_or(std::move(fallback));
    }

    /// The member of an object that must be there.
    [[nodiscard]] JsonReader at(std::string_view key) const;
    /// The member of an object; none when it is missing or null.
    [[nodiscard]] std::optional<JsonReader> find(std::string_view key) const;
    /// The members of an object, sorted by key.
    [[nodiscard]] std::vector<std::pair<std::string, JsonReader>> members() const;
    /// The one member of an object that codes a case with a payload: the case name and the payload.
    [[nodiscard]] std::pair<std::string, JsonReader> soleMember() const;
    /// The case that names exactly one member of an object; that member is an object too. Other members are ignored.
    template <NamedEnum Enum>
    [[nodiscard]] Enum soleCase() const {
        return static_cast<Enum>(soleCaseIndex(caseNames(Enum{})));
    }
    /// The elements of an array.
    [[nodiscard]] std::vector<JsonReader> elements() const;

    /// Throws a `JsonError` about this value; `problem` goes on from "The value at …", as in "must be positive".
    [[noreturn]] void fail(std::string_view problem) const;
    /// Throws the error for a number outside `lower`...`upper`.
    [[noreturn]] void failOutside(double lower, double upper) const;
    /// Throws the error for a case name that the reader does not know.
    [[noreturn]] void failUnknownCase(std::string_view name) const;

private:
    JsonReader(const nlohmann::json& node, std::string path) : node_(&node), path_(std::move(path)) {}

    void expect(Type expected) const;
    [[nodiscard]] std::string pathOf(std::string_view key) const;
    [[nodiscard]] std::size_t soleCaseIndex(std::span<const std::string_view> names) const;
    [[nodiscard]] bool readBool() const;
    [[nodiscard]] double readDouble() const;
    [[nodiscard]] std::int64_t readSigned(std::int64_t lowest, std::int64_t highest) const;
    [[nodiscard]] std::uint64_t readUnsigned(std::uint64_t highest) const;
    [[nodiscard]] const std::string& readString() const;
    [[nodiscard]] Uuid readUuid() const;
    [[nodiscard]] JsonValue readTree() const;

    const nlohmann::json* node_;
    std::string path_;
};

template <typename T>
T JsonReader::as() const {
    if constexpr (std::same_as<T, bool>) {
        return readBool();
    } else if constexpr (std::same_as<T, double>) {
        return readDouble();
    } else if constexpr (std::signed_integral<T>) {
        return static_cast<T>(readSigned(std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
    } else if constexpr (std::unsigned_integral<T>) {
        return static_cast<T>(readUnsigned(std::numeric_limits<T>::max()));
    } else if constexpr (std::same_as<T, std::string>) {
        return readString();
    } else if constexpr (std::same_as<T, Uuid>) {
        return readUuid();
    } else if constexpr (std::same_as<T, JsonValue>) {
        return readTree();
    } else if constexpr (NamedEnum<T>) {
        if (const auto value = caseNamed<T>(readString()))
            return *value;
        failUnknownCase(readString());
    } else if constexpr (requires { T::fromJson(*this); }) {
        return T::fromJson(*this);
    } else {
        static_assert(JsonList<T>, "T has no JSON form: give it a static fromJson(const JsonReader&)");
        T list;
        for (const JsonReader& element : elements())
            list.insert(list.end(), element.as<typename T::value_type>());
        return list;
    }
}

/// Parses `text` and reads it as a `T`.
template <typename T>
[[nodiscard]] T decodeJson(std::string_view text) {
    const JsonValue root = JsonValue::parse(text);
    return JsonReader(root).as<T>();
}

/// `value` as a file keeps it: what writing it and reading it back give, each number rounded and held to its bounds
/// as its record writes it. Throws `JsonError` for a value that would not read back.
template <typename T>
[[nodiscard]] T storedForm(const T& value) {
    const JsonValue written(value);
    return JsonReader(written).as<T>();
}

}  // namespace platform
