#pragma once

#include "platform/base/EnumNames.h"
#include "platform/base/Uuid.h"
#include "platform/json/JsonError.h"

#include <nlohmann/json_fwd.hpp>

#include <concepts>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace platform {

/// A collection that is coded as a JSON array.
template <typename T>
concept JsonList = !std::convertible_to<T, std::string_view> && requires(T list) {
    typename T::value_type;
    list.begin();
    list.end();
};

/// An owned JSON tree, for writing; `JsonReader` reads one.
///
/// It converts from truth values, numbers, texts, identities, named enumerations, lists of such, and any type with a
/// member `JsonValue toJson() const`:
///
///     return JsonValue::object({{"width", width}, {"cap", cap}}).setUnlessDefault("dash", dash, LayerDash{});
class JsonValue {
public:
    enum class Layout { compact, pretty };
    static constexpr int kMaxDepth = 128;  ///< Deepest nesting that `parse` accepts.

    JsonValue();  ///< null
    template <std::same_as<bool> Bool>
    JsonValue(Bool value) : JsonValue(fromBool(value)) {}
    template <std::signed_integral Integer>
    JsonValue(Integer value) : JsonValue(fromSigned(value)) {}
    template <std::unsigned_integral Integer>
    requires(!std::same_as<Integer, bool>) JsonValue(Integer value) : JsonValue(fromUnsigned(value)) {}
    JsonValue(double value);
    JsonValue(std::string_view text);
    JsonValue(const std::string& text) : JsonValue(std::string_view(text)) {}
    JsonValue(const char* text) : JsonValue(std::string_view(text)) {}
    JsonValue(const Uuid& id) : JsonValue(id.toString()) {}
    template <NamedEnum Enum>
    JsonValue(Enum value) : JsonValue(caseName(value)) {}
    template <typename Record>
    requires requires(const Record& record) { record.toJson(); }
    JsonValue(const Record& record) : JsonValue(record.toJson()) {}
    template <JsonList List>
    requires(!requires(const List& list) { list.toJson(); }) JsonValue(const List& list) : JsonValue(array()) {
        for (const auto& element : list)
            append(element);
    }

    JsonValue(const JsonValue& other);
    JsonValue(JsonValue&& other) noexcept;
    JsonValue& operator=(JsonValue other) noexcept;
    ~JsonValue();

    [[nodiscard]] static JsonValue object(std::initializer_list<std::pair<std::string_view, JsonValue>> members = {});
    [[nodiscard]] static JsonValue array();
    /// Throws `JsonError` for malformed text, trailing text, numbers out of range and nesting past `kMaxDepth`.
    [[nodiscard]] static JsonValue parse(std::string_view text);

    /// Sets a member of an object.
    JsonValue& set(std::string_view key, JsonValue value);
    /// Sets a member when there is a value.
    template <typename T>
    JsonValue& setIfPresent(std::string_view key, const std::optional<T>& value) {
        return value ? set(key, *value) : *this;
    }
    /// Sets a member unless it has the value that readers assume.
    template <typename T>
    JsonValue& setUnlessDefault(std::string_view key, const T& value, const std::type_identity_t<T>& standard) {
        return value == standard ? *this : set(key, value);
    }
    /// Removes a member of an object, if it is there.
    JsonValue& remove(std::string_view key);
    /// Adds an element to an array.
    JsonValue& append(JsonValue element);

    /// The JSON text, keys sorted. Throws `JsonError` when a number is NaN or infinite.
    [[nodiscard]] std::string dump(Layout layout = Layout::compact) const;

    bool operator==(const JsonValue& other) const;

private:
    friend class JsonReader;

    static JsonValue fromBool(bool value);
    static JsonValue fromSigned(std::int64_t value);
    static JsonValue fromUnsigned(std::uint64_t value);
    static JsonValue adopt(nlohmann::json node);

    std::unique_ptr<nlohmann::json> node_;
};

}  // namespace platform
