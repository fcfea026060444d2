/*
 * Builds, parses and writes JSON trees, each held by one JsonValue through a pointer that hides
 * the JSON library from the header. Most factories go through adopt, which puts a finished library
 * node into a new value. Limits are enforced at the two ends: parse bounds the nesting and turns
 * library errors into JsonError, and dump refuses numbers that JSON cannot express.
 */
#include "platform/json/JsonValue.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace platform {
namespace {

constexpr int kIndentWidth = 2;

/// Copying, comparing and writing a tree recurse, so its depth is bounded before it is built.
void requireBoundedDepth(std::string_view text) {
    // Closing brackets without a partner can take this below zero, but the parser rejects such
    // text at the first of them.
    int depth = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"')
            inString = !inString;
        else if (inString)
            i += c == '\\';
        else if (c == ']' || c == '}')
            --depth;
        else if ((c == '[' || c == '{') && ++depth > JsonValue::kMaxDepth)
            throw JsonError("The JSON data is nested too deeply.");
    }
}

/// The key path of the first NaN or infinity, each step with its leading separator.
std::optional<std::string> findNonFinite(const nlohmann::json& node) {
    // An empty string means that this node itself is the culprit, unlike nullopt, which means that
    // none was found. The callers put their steps in front: a NaN in {"a": [1, NaN]} gives
    // ".a[1]".
    if (node.is_number_float() && !std::isfinite(node.get<double>()))
        return std::string();
    if (node.is_structured())
        for (const auto& item : node.items())
            if (const auto rest = findNonFinite(item.value()))
                return (node.is_array() ? "[" + item.key() + "]" : "." + item.key()) + *rest;
    return std::nullopt;
}

}  // namespace

JsonValue::JsonValue() : node_(std::make_unique<nlohmann::json>()) {}
JsonValue::JsonValue(double value) : node_(std::make_unique<nlohmann::json>(value)) {}
JsonValue::JsonValue(std::string_view text) : node_(std::make_unique<nlohmann::json>(text)) {}
JsonValue::JsonValue(const JsonValue& other) : node_(std::make_unique<nlohmann::json>(*other.node_)) {}
// The source is left without a node, so it may only be assigned to or destroyed afterwards.
JsonValue::JsonValue(JsonValue&& other) noexcept = default;
// Defined here because deleting the node needs its full type, which the header only declares.
JsonValue::~JsonValue() = default;

// Taking the value by copy makes self-assignment harmless, and a copy that throws does so before
// this object changes.
JsonValue& JsonValue::operator=(JsonValue other) noexcept {
    node_ = std::move(other.node_);
    return *this;
}

JsonValue JsonValue::adopt(nlohmann::json node) {
    JsonValue value;
    *value.node_ = std::move(node);
    return value;
}

JsonValue JsonValue::fromBool(bool value) {
    return adopt(value);
}
JsonValue JsonValue::fromSigned(std::int64_t value) {
    return adopt(value);
}
JsonValue JsonValue::fromUnsigned(std::uint64_t value) {
    return adopt(value);
}

JsonValue JsonValue::object(std::initializer_list<std::pair<std::string_view, JsonValue>> members) {
    JsonValue result = adopt(nlohmann::json::object());
    // A key that occurs twice keeps its last value, because set overwrites.
    for (const auto& [key, value] : members)
        result.set(key, value);
    return result;
}

JsonValue JsonValue::array() {
    // Starts as an array and not as null, so an empty list is written as [].
    return adopt(nlohmann::json::array());
}

JsonValue JsonValue::parse(std::string_view text) {
    // Must come before the parser, which would build the whole tree first.
    requireBoundedDepth(text);
    // The parser would take a NUL byte for the end of the text and ignore what follows.
    if (text.find('\0') != std::string_view::npos)
        throw JsonError("The data is not valid JSON (it holds a NUL byte).");
    try {
        return adopt(nlohmann::json::parse(text));
    } catch (const nlohmann::json::parse_error& error) {
        throw JsonError(fmt::format("The data is not valid JSON (at byte {}).", error.byte));
    } catch (const nlohmann::json::out_of_range&) {
        // For example 1e999, which no double can hold.
        throw JsonError("The JSON data holds a number that is out of range.");
    }
}

// A null value becomes an object here, and an existing member is replaced.
JsonValue& JsonValue::set(std::string_view key, JsonValue value) {
    (*node_)[std::string(key)] = std::move(*value.node_);
    return *this;
}

JsonValue& JsonValue::remove(std::string_view key) {
    node_->erase(std::string(key));
    return *this;
}

JsonValue& JsonValue::append(JsonValue element) {
    node_->push_back(std::move(*element.node_));
    return *this;
}

std::string JsonValue::dump(Layout layout) const {
    // The library would silently write null for such a number.
    if (const auto path = findNonFinite(*node_))
        throw JsonError(fmt::format("The value at \"{}\" is not a finite number and cannot be written as JSON.",
                                    path->substr(path->starts_with('.') ? 1 : 0)));
    // An indent of -1 means one line without blanks. Text outside ASCII stays as UTF-8, and
    // invalid UTF-8 is replaced instead of raising an exception.
    return node_->dump(layout == Layout::pretty ? kIndentWidth : -1, ' ', false,
                       nlohmann::json::error_handler_t::replace);
}

bool JsonValue::operator==(const JsonValue& other) const {
    // Numbers compare by value and not by kind, so 1 equals 1.0.
    return *node_ == *other.node_;
}

}  // namespace platform
