#pragma once

#include "Penloom/foundation/coding/RecordCoder.h"
#include "Penloom/foundation/parameters/Rows.h"
#include "platform/base/Rounding.h"

#include <algorithm>
#include <concepts>
#include <functional>
#include <initializer_list>
#include <optional>
#include <span>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace penloom {

/// The set of a record with two parameter sets (a pattern's design knobs and its formula values) to which a
/// parameter belongs. Records with one set have shared parameters only.
enum class ParameterSet { shared, design, formula };

// What a declaration may say about its parameter besides its name and field, in any order:
//   Decimals{n}             a document keeps n fraction digits (rounded on writing, never on reading)
//   Snapped{}               its form row rounds what it sets to those `Decimals`, so that the value drawn is the one
//                           a document keeps
//   Fallback{value}         reads as `value` when the key is missing (the key is required otherwise)
//   OmittedAt{value}        left out of a document while it has `value`, which it reads as when missing
//   NotStored{}             no key of its own: the record derives it (a design knob coded through formula values)
//   "Inspector...Label"     the label key of its form row; a parameter without one has no row
//   Range{lower, upper}     the limits of its slider
//   NumberFormat{digits, unit}  how its slider shows the value; by default with its `Decimals`
//   Menu{}                  an enumeration chosen in a pop-up menu rather than a segmented control
//   ParameterSet::design    the set whose form shows it (shared by default)
//   DisplayValue{function}  an integer row shows `function(record)` in place of its number
//   VisibleWhen{predicate}  the row is shown only while `predicate(record)` holds

/// The limits of a parameter's slider, both ends included.
struct Range {
    double lower;
    double upper;
};

/// Names the key under which a missing parameter reads as `value`.
template <typename T>
struct Fallback {
    T value;
};

/// Leaves the key out while the parameter has `value`, and reads a missing key as `value`.
template <typename T>
struct OmittedAt {
    T value;
};

/// A parameter that the form edits but the document holds under another parameter's key.
struct NotStored {};

/// An enumeration chosen in a pop-up menu.
struct Menu {};

/// A number whose row sets it rounded to its `Decimals`.
struct Snapped {};

/// The text that an integer row shows in place of its number.
template <typename Function>
struct DisplayValue {
    Function function;
};

/// Whether the form shows the row.
template <typename Predicate>
struct VisibleWhen {
    Predicate predicate;
};

// Aggregates deduce their argument only from C++20 compilers that implement it; clang 16 does not.
template <typename T>
Fallback(T) -> Fallback<T>;
template <typename T>
OmittedAt(T) -> OmittedAt<T>;
template <typename Function>
DisplayValue(Function) -> DisplayValue<Function>;
template <typename Predicate>
VisibleWhen(Predicate) -> VisibleWhen<Predicate>;

namespace detail {

/// How rows made for `Record` reach it inside the record that a form edits.
template <typename Record>
struct Projection {
    std::function<Record&(RecordRef)> reference;
    std::function<const Record&(RecordView)> view;

    template <typename Outer>
    [[nodiscard]] static Projection of() {
        return {[](RecordRef record) -> Record& { return record.as<Outer>(); },
                [](RecordView record) -> const Record& { return record.as<Outer>(); }};
    }
};

[[nodiscard]] inline std::string keyOf(std::string_view name, std::string_view suffix) {
    return std::string(name).append(suffix);
}

template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};

template <typename T>
struct IsFallback : std::false_type {};
template <typename T>
struct IsFallback<Fallback<T>> : std::true_type {};

template <typename T>
struct IsOmittedAt : std::false_type {};
template <typename T>
struct IsOmittedAt<OmittedAt<T>> : std::true_type {};

template <typename T>
struct IsDisplayValue : std::false_type {};
template <typename T>
struct IsDisplayValue<DisplayValue<T>> : std::true_type {};

template <typename T>
struct IsVisibleWhen : std::false_type {};
template <typename T>
struct IsVisibleWhen<VisibleWhen<T>> : std::true_type {};

}  // namespace detail

/// One declared parameter of `Record`: its document key, how a document keeps it and how a form shows it.
/// `parameter(...)` makes one; a `ParameterTable` lists them.
template <typename Record>
class Parameter {
public:
    using CodeFunction = std::function<void(RecordCoder&, Record&, std::string_view keySuffix)>;
    using RowFunction = std::function<ParameterDescriptor(const detail::Projection<Record>&)>;

    Parameter(std::string_view name, ParameterSet set, CodeFunction code, RowFunction row)
        : name_(name), set_(set), code_(std::move(code)), row_(std::move(row)) {}

    /// A parameter of a base of `Record`, declared once for all records that hold that base.
    template <typename Base>
    requires(!std::same_as<Base, Record> && std::is_base_of_v<Base, Record>) Parameter(const Parameter<Base>& base)
        : name_(base.name()), set_(base.set()) {
        if (base.code_)
            code_ = [code = base.code_](RecordCoder& coder, Record& record, std::string_view keySuffix) {
                code(coder, record, keySuffix);
            };
        if (base.row_)
            row_ = [row = base.row_](const detail::Projection<Record>& projection) {
                return row(detail::Projection<Base>{
                    [projection](RecordRef record) -> Base& { return projection.reference(record); },
                    [projection](RecordView record) -> const Base& { return projection.view(record); }});
            };
    }

    /// The document key, and the row's identity in its form.
    [[nodiscard]] std::string_view name() const noexcept { return name_; }
    [[nodiscard]] ParameterSet set() const noexcept { return set_; }
    /// Whether documents hold it under its name.
    [[nodiscard]] bool isStored() const noexcept { return static_cast<bool>(code_); }
    /// Whether the generic form shows it.
    [[nodiscard]] bool hasRow() const noexcept { return static_cast<bool>(row_); }

    /// Reads or writes the key, with `keySuffix` after the name ("amplitude" + "X1"). Does nothing for a parameter
    /// that is not stored.
    void code(RecordCoder& coder, Record& record, std::string_view keySuffix = {}) const {
        if (code_)
            code_(coder, record, keySuffix);
    }

    /// The form row, for a form that edits records of the type `Outer` (`Record` or a type derived from it).
    /// Throws `std::logic_error` for a parameter without a row.
    template <typename Outer = Record>
    [[nodiscard]] ParameterDescriptor row() const {
        return row(detail::Projection<Record>::template of<Outer>());
    }

    /// The form row, reaching the record through `projection`.
    [[nodiscard]] ParameterDescriptor row(const detail::Projection<Record>& projection) const {
        if (!row_)
            throw std::logic_error("the parameter has no form row");
        return row_(projection);
    }

private:
    template <typename>
    friend class Parameter;

    std::string_view name_;
    ParameterSet set_;
    CodeFunction code_;
    RowFunction row_;
};

/// Declares the parameter `name` held in `member`; see the options above. For example
///
///     parameter("count", &HaltonParameters::count, "Inspector.Pattern.countLabel", Range{100, 1000})
template <typename Record, typename Field, typename... Options>
[[nodiscard]] Parameter<Record> parameter(std::string_view name, Field Record::*member, Options... options) {
    std::optional<Decimals> decimals;
    std::string_view labelKey;
    std::optional<Range> range;
    std::optional<NumberFormat> format;
    bool menu = false;
    bool snapped = false;
    bool stored = true;
    ParameterSet set = ParameterSet::shared;
    std::optional<Field> fallback;
    std::optional<Field> standard;
    std::function<RecordFunction<std::string>(const detail::Projection<Record>&)> displayValue;
    std::function<RecordFunction<bool>(const detail::Projection<Record>&)> visibility;

    const auto take = [&]<typename Option>(Option& option) {
        if constexpr (std::same_as<Option, Decimals>) {
            decimals = option;
        } else if constexpr (std::convertible_to<Option, std::string_view>) {
            labelKey = option;
        } else if constexpr (std::same_as<Option, Range>) {
            range = option;
        } else if constexpr (std::same_as<Option, NumberFormat>) {
            format = option;
        } else if constexpr (std::same_as<Option, Menu>) {
            menu = true;
        } else if constexpr (std::same_as<Option, Snapped>) {
            snapped = true;
        } else if constexpr (std::same_as<Option, NotStored>) {
            stored = false;
        } else if constexpr (std::same_as<Option, ParameterSet>) {
            set = option;
        } else if constexpr (detail::IsFallback<Option>::value) {
            fallback = Field(option.value);
        } else if constexpr (detail::IsOmittedAt<Option>::value) {
            standard = Field(option.value);
        } else if constexpr (detail::IsDisplayValue<Option>::value) {
            displayValue = [function = option.function](const detail::Projection<Record>& projection) {
                return RecordFunction<std::string>::ofView(
                    [function, view = projection.view](RecordView record) { return function(view(record)); });
            };
        } else if constexpr (detail::IsVisibleWhen<Option>::value) {
            visibility = [predicate = option.predicate](const detail::Projection<Record>& projection) {
                return RecordFunction<bool>::ofView(
                    [predicate, view = projection.view](RecordView record) { return predicate(view(record)); });
            };
        } else {
            static_assert(sizeof(Option) == 0, "not an option of a parameter declaration");
        }
    };
    (take(options), ...);
    (void)take;

    typename Parameter<Record>::CodeFunction code;
    if (stored) {
        if constexpr (detail::IsOptional<Field>::value) {
            code = [name, member, decimals](RecordCoder& coder, Record& record, std::string_view keySuffix) {
                coder.fieldIfPresent(detail::keyOf(name, keySuffix), record.*member, decimals);
            };
        } else {
            code = [name, member, decimals, fallback, standard](RecordCoder& coder, Record& record,
                                                                std::string_view keySuffix) {
                const std::string key = detail::keyOf(name, keySuffix);
                if (standard)
                    coder.fieldUnlessDefault(key, record.*member, *standard, decimals);
                else if (fallback)
                    coder.fieldOr(key, record.*member, *fallback, decimals);
                else
                    coder.field(key, record.*member, decimals);
            };
        }
    }

    typename Parameter<Record>::RowFunction row;
    constexpr bool hasControl =
        std::same_as<Field, bool> || std::is_enum_v<Field> || std::integral<Field> || std::same_as<Field, double>;
    if (!labelKey.empty()) {
        if (!hasControl)
            throw std::logic_error("no form row edits a value of this type");
    }
    if constexpr (hasControl) {
        if (!labelKey.empty()) {
            row = [=](const detail::Projection<Record>& projection) {
                const auto binding = [&]<typename Value>(std::type_identity<Value>) {
                    return FieldBinding<Value>::ofView(
                        [view = projection.view, member](RecordView record) {
                            return static_cast<Value>(view(record).*member);
                        },
                        [reference = projection.reference, member, snapped, decimals](RecordRef record, Value value) {
                            if constexpr (std::same_as<Value, double>) {
                                if (snapped && decimals)
                                    value = platform::roundedToDecimals(value, decimals->count);
                            }
                            reference(record).*member = static_cast<Field>(value);
                        });
                };
                const auto make = [&]() -> ParameterDescriptor {
                    if constexpr (std::same_as<Field, bool>) {
                        return rows::toggle(labelKey, binding(std::type_identity<bool>()));
                    } else if constexpr (std::is_enum_v<Field>) {
                        auto labels = optionLabels<Field>();
                        auto index = binding(std::type_identity<int>());
                        return menu ? rows::menuPicker(labelKey, std::move(labels), std::move(index))
                                    : rows::picker(labelKey, std::move(labels), std::move(index));
                    } else if constexpr (std::integral<Field>) {
                        const Range limits = range.value_or(Range{0, 0});
                        return rows::intSlider(labelKey, binding(std::type_identity<std::int64_t>()),
                                               {static_cast<int>(limits.lower), static_cast<int>(limits.upper)},
                                               displayValue ? displayValue(projection) : RecordFunction<std::string>());
                    } else {
                        const Range limits = range.value_or(Range{0, 0});
                        return rows::doubleSlider(labelKey, binding(std::type_identity<double>()),
                                                  {limits.lower, limits.upper},
                                                  format.value_or(NumberFormat{decimals ? decimals->count : 2}));
                    }
                };
                ParameterDescriptor result = make();
                result.id = std::string(name);
                if (visibility)
                    result.visibility = visibility(projection);
                return result;
            };
        }
    }
    return Parameter<Record>(name, set, std::move(code), std::move(row));
}

/// The declared parameters of a record, in the order in which documents list them: the one place that names each
/// parameter's key, rounding, form row and set. Coding and form rows are derived from it.
template <typename Record>
class ParameterTable {
public:
    ParameterTable(std::initializer_list<Parameter<Record>> parameters) : parameters_(parameters) {}

    /// Reads or writes every stored parameter, in order, each key followed by `keySuffix`: a record that a
    /// document holds several times is coded with keys "amplitudeX1", "amplitudeX2" and so on.
    void code(RecordCoder& coder, Record& record, std::string_view keySuffix = {}) const {
        for (const Parameter<Record>& parameter : parameters_)
            parameter.code(coder, record, keySuffix);
    }

    /// Reads or writes the named parameters, in the order given.
    void code(RecordCoder& coder, Record& record, std::initializer_list<std::string_view> names) const {
        for (const std::string_view name : names)
            (*this)[name].code(coder, record);
    }

    /// The rows of the parameters of `set` that have one, in order, for a form that edits records of the type
    /// `Outer` (`Record` or a type derived from it).
    template <typename Outer = Record>
    [[nodiscard]] ParameterDescriptors rows(ParameterSet set = ParameterSet::shared) const {
        ParameterDescriptors result;
        for (const Parameter<Record>& parameter : parameters_)
            if (parameter.set() == set && parameter.hasRow())
                result.push_back(parameter.template row<Outer>());
        return result;
    }

    /// The rows of the parameters of `set` for a form that edits `Outer`, which holds the record at `part(outer)`:
    /// a lambda `[](auto& outer) -> auto& { return outer.wave; }` that serves both constant and changing records.
    /// Each row's identity is followed by `idSuffix`, so that several parts in one form stay apart.
    template <typename Outer, typename Part>
    [[nodiscard]] ParameterDescriptors rowsOf(Part part, std::string_view idSuffix,
                                              ParameterSet set = ParameterSet::shared) const {
        const detail::Projection<Record> projection{
            [part](RecordRef record) -> Record& { return part(record.as<Outer>()); },
            [part](RecordView record) -> const Record& { return part(record.as<Outer>()); }};
        ParameterDescriptors result;
        for (const Parameter<Record>& parameter : parameters_) {
            if (parameter.set() == set && parameter.hasRow()) {
                result.push_back(parameter.row(projection));
                result.back().id.append(idSuffix);
            }
        }
        return result;
    }

    /// The row of one parameter.
    template <typename Outer = Record>
    [[nodiscard]] ParameterDescriptor row(std::string_view name) const {
        return (*this)[name].template row<Outer>();
    }

    /// The parameter of that name; throws `std::out_of_range` when there is none.
    [[nodiscard]] const Parameter<Record>& operator[](std::string_view name) const {
        const auto found = std::ranges::find(parameters_, name, &Parameter<Record>::name);
        if (found == parameters_.end())
            throw std::out_of_range("no parameter named " + std::string(name));
        return *found;
    }

    [[nodiscard]] std::span<const Parameter<Record>> parameters() const noexcept { return parameters_; }

private:
    std::vector<Parameter<Record>> parameters_;
};

}  // namespace penloom
