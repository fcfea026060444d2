#pragma once

#include "platform/base/ClosedRange.h"
#include "platform/base/Rounding.h"
#include "platform/json/JsonReader.h"

#include <algorithm>
#include <concepts>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

namespace penloom {

/// How many fraction digits of a number a document keeps. Halves round away from zero.
struct Decimals {
    int count;
};

/// What a coder writes for a number that is zero with its sign bit set.
enum class NegativeZero {
    asZero,  ///< 0: equal records give equal bytes. Pattern configurations are written so.
    kept     ///< −0, as documents have always stored style and layer records.
};

/// Reads or writes the members of one JSON object, so that a record (a pattern configuration, a style, a layer's
/// stored state) lists its keys once for both directions.
///
/// A field is of any type that `JsonValue` writes and `JsonReader` reads. Numbers are rounded when they are written
/// with `Decimals`, never when they are read. Reading throws `JsonError`.
class RecordCoder {
public:
    /// Reads from `source`, which must outlive the coder.
    explicit RecordCoder(const platform::JsonReader& source) : source_(&source) {}
    /// Writes into the object `target`, which must outlive the coder.
    explicit RecordCoder(platform::JsonValue* target, NegativeZero negativeZero = NegativeZero::asZero)
        : target_(target), negativeZero_(negativeZero) {}

    [[nodiscard]] bool isReading() const noexcept { return source_ != nullptr; }

    /// The same coder, except that reading a missing required key keeps the field's value instead of failing.
    [[nodiscard]] RecordCoder keepingMissingFields() const {
        RecordCoder coder = *this;
        coder.keepsMissingFields_ = true;
        return coder;
    }

    /// A key that is always written and must be there.
    template <typename T>
    void field(std::string_view key, T& value, std::optional<Decimals> decimals = {}) {
        if (isReading())
            value = keepsMissingFields_ ? source_->valueOr<T>(key, value) : source_->required<T>(key);
        else
            write(key, value, decimals);
    }

    /// A key that is always written and must be there, holding a number within `bounds`: reading refuses one outside
    /// them, naming the key's path, and writing holds the number to them, so that every file written can be read
    /// again. NaN is written as it is, so that writing fails.
    template <typename T>
    void field(std::string_view key, T& value, platform::ClosedRange<std::type_identity_t<T>> bounds,
               std::optional<Decimals> decimals = {}) {
        if (isReading()) {
            field(key, value, decimals);
            if (!bounds.contains(value))
                source_->at(key).failOutside(static_cast<double>(bounds.lower), static_cast<double>(bounds.upper));
        } else {
            write(key, value == value ? bounds.clamp(value) : value, decimals);
        }
    }

    /// A key that is always written, and reads as `fallback` when it is missing.
    template <typename T>
    void fieldOr(std::string_view key, T& value, const std::type_identity_t<T>& fallback,
                 std::optional<Decimals> decimals = {}) {
        if (isReading())
            value = source_->valueOr<T>(key, fallback);
        else
            write(key, value, decimals);
    }

    /// A key that is left out while the field has its `standard` value.
    template <typename T>
    void fieldUnlessDefault(std::string_view key, T& value, const std::type_identity_t<T>& standard,
                            std::optional<Decimals> decimals = {}) {
        if (isReading() || value != standard)
            fieldOr(key, value, standard, decimals);
    }

    /// A key that is there only when the field has a value.
    template <typename T>
    void fieldIfPresent(std::string_view key, std::optional<T>& value, std::optional<Decimals> decimals = {}) {
        if (isReading())
            value = source_->optional<T>(key);
        else if (value)
            write(key, *value, decimals);
    }

    /// A range that may be absent, under `key` + "Lower" and `key` + "Upper". Half a range or a reversed one reads
    /// as none.
    template <typename T>
    void rangeIfPresent(const std::string& key, std::optional<platform::ClosedRange<T>>& range,
                        std::optional<Decimals> decimals = {}) {
        if (isReading()) {
            const std::optional<T> lower = source_->optional<T>(key + "Lower");
            const std::optional<T> upper = source_->optional<T>(key + "Upper");
            range = lower && upper && *lower <= *upper ? std::optional(platform::ClosedRange<T>{*lower, *upper})
                                                       : std::nullopt;
        } else if (range) {
            write(key + "Lower", range->lower, decimals);
            write(key + "Upper", range->upper, decimals);
            if (!(range->lower <= range->upper))
                range.reset();  // as it reads back
        }
    }

    /// A nested object that must be there; `codeMembers(RecordCoder&)` lists its keys.
    template <std::invocable<RecordCoder&> CodeMembers>
    void object(std::string_view key, CodeMembers codeMembers) {
        if (isReading()) {
            const platform::JsonReader member = source_->at(key);
            codeNested(member, codeMembers);
        } else {
            writeNested(key, codeMembers);
        }
    }

    /// A nested object that is written only when `present`. Reading, a member that is missing or is no object is
    /// passed over and leaves the fields as they are; a faulty member inside one is an error.
    template <std::invocable<RecordCoder&> CodeMembers>
    void objectIfPresent(std::string_view key, bool present, CodeMembers codeMembers) {
        if (!isReading()) {
            if (present)
                writeNested(key, codeMembers);
        } else if (const auto member = source_->find(key);
                   member && member->type() == platform::JsonReader::Type::object) {
            codeNested(*member, codeMembers);
        }
    }

    /// A member that must be there and has a form of its own: `encode()` gives the value to write, and
    /// `decode(const JsonReader&)` reads the member.
    template <std::invocable<> Encode, std::invocable<const platform::JsonReader&> Decode>
    void fieldWith(std::string_view key, Encode encode, Decode decode) {
        if (isReading())
            decode(source_->at(key));
        else
            target_->set(key, platform::JsonValue(encode()));
    }

    /// An enumeration with a payload: an object whose one member is named after the case and holds the payload, an
    /// object. `codePayload(Case, RecordCoder&)` lists the payload's keys for the case that is written (`current`) or
    /// read; reading, it runs before any payload field is read, so the record can take the shape of that case. Other
    /// members are ignored.
    template <platform::NamedEnum Case, std::invocable<Case, RecordCoder&> CodePayload>
    void oneOf(Case current, CodePayload codePayload) {
        const Case chosen = isReading() ? source_->soleCase<Case>() : current;
        object(platform::caseName(chosen), [&](RecordCoder& payload) { codePayload(chosen, payload); });
    }

private:
    template <typename T>
    void write(std::string_view key, const T& value, [[maybe_unused]] std::optional<Decimals> decimals) {
        if constexpr (std::same_as<T, double>) {
            const double rounded = decimals ? platform::roundedToDecimals(value, decimals->count) : value;
            // Adding zero turns −0 into 0 and leaves every other number as it is.
            target_->set(key, negativeZero_ == NegativeZero::asZero ? rounded + 0.0 : rounded);
        } else {
            target_->set(key, value);
        }
    }

    template <typename CodeMembers>
    void codeNested(const platform::JsonReader& member, CodeMembers& codeMembers) {
        RecordCoder nested(member);
        codeMembers(nested);
    }

    template <typename CodeMembers>
    void writeNested(std::string_view key, CodeMembers& codeMembers) {
        platform::JsonValue member = platform::JsonValue::object();
        RecordCoder nested(&member, negativeZero_);
        codeMembers(nested);
        target_->set(key, std::move(member));
    }

    const platform::JsonReader* source_ = nullptr;
    platform::JsonValue* target_ = nullptr;
    bool keepsMissingFields_ = false;
    NegativeZero negativeZero_ = NegativeZero::asZero;
};

/// A record that names each stored key with its field once, in `void code(RecordCoder&)`, for both directions.
template <typename Record>
concept CodedRecord = std::default_initializable<Record> && requires(Record record, RecordCoder& coder) {
    record.code(coder);
};

/// The object that `code` writes. Runs on a copy, so `code` may change fields in either direction.
template <CodedRecord Record>
[[nodiscard]] platform::JsonValue encodeRecord(Record record, NegativeZero negativeZero = NegativeZero::asZero) {
    platform::JsonValue json = platform::JsonValue::object();
    RecordCoder coder(&json, negativeZero);
    record.code(coder);
    return json;
}

/// The record that `code` reads from `json`, starting from `record`'s values. Throws `JsonError`.
template <CodedRecord Record>
[[nodiscard]] Record decodeRecord(const platform::JsonReader& json, Record record = {}) {
    RecordCoder coder(json);
    record.code(coder);
    return record;
}

}  // namespace penloom
