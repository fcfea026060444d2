#pragma once

#include "Penloom/foundation/coding/RecordCoder.h"
#include "platform/base/Overloaded.h"
#include "platform/json/JsonReader.h"

#include <utility>
#include <variant>

namespace penloom {

/// What line, fill and repeat styles share: one of several kinds, each but the first with a parameter record.
///
/// `Records` lists the records in the order of the kinds, from the second kind on; kinds may share a record type.
template <typename Style, platform::NamedEnum StyleKind, typename... Records>
class StyleChoice {
public:
    using Kind = StyleKind;

    /// The style of a kind with its default parameters.
    [[nodiscard]] static Style defaultStyle(Kind kind) {
        Style style;
        style.value_ = defaultValue(kind, std::make_index_sequence<kKindCount>());
        return style;
    }

    [[nodiscard]] Kind kind() const noexcept { return static_cast<Kind>(value_.index()); }

    /// The parameters; null when the kind does not carry a `Record`.
    template <typename Record>
    [[nodiscard]] const Record* parameters() const {
        return std::visit(platform::Overloaded{[](const Record& record) { return &record; },
                                               [](const auto&) -> const Record* { return nullptr; }},
                          value_);
    }
    template <typename Record>
    [[nodiscard]] Record* parameters() {
        return const_cast<Record*>(std::as_const(*this).template parameters<Record>());
    }

    /// An object with one member, named after the kind, that holds the parameters under "parameters". Reading,
    /// exactly one member must name a kind; other members are ignored.
    void code(RecordCoder& coder) {
        coder.oneOf(kind(), [this](Kind chosen, RecordCoder& payload) {
            if (payload.isReading())
                value_ = defaultValue(chosen, std::make_index_sequence<kKindCount>());
            std::visit(platform::Overloaded{[](std::monostate) {},
                                            [&](auto& record) { payload.field(kParametersKey, record); }},
                       value_);
        });
    }
    [[nodiscard]] platform::JsonValue toJson() const {
        return encodeRecord(static_cast<const Style&>(*this), NegativeZero::kept);
    }
    [[nodiscard]] static Style fromJson(const platform::JsonReader& json) { return decodeRecord<Style>(json); }

    bool operator==(const StyleChoice&) const = default;

protected:
    template <Kind kind, typename Record>
    [[nodiscard]] static Style make(const Record& record) {
        Style style;
        style.value_.template emplace<static_cast<std::size_t>(kind)>(record);
        return style;
    }

private:
    using Value = std::variant<std::monostate, Records...>;

    static constexpr std::string_view kParametersKey = "parameters";
    static constexpr std::size_t kKindCount = platform::allCases<Kind>().size();
    static_assert(kKindCount == std::variant_size_v<Value>);

    template <std::size_t... indices>
    static Value defaultValue(Kind kind, std::index_sequence<indices...>) {
        return std::array{Value(std::in_place_index<indices>)...}.at(static_cast<std::size_t>(kind));
    }

    Value value_;  ///< The index of the alternative is the kind.
};

}  // namespace penloom
