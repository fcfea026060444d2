#pragma once

#include "Penloom/foundation/parameters/RecordRef.h"

#include <functional>
#include <type_traits>

namespace penloom {

/// A question about a record. It is written against the concrete type, as a function, a lambda or a pointer to a
/// member, and asked through a `RecordView`; a record of another type throws `std::bad_cast`.
template <typename Result>
class RecordFunction {
public:
    RecordFunction() = default;  ///< No function.

    template <typename Member, typename Record>
    RecordFunction(Member Record::*member) : function_(erased<Record>(member)) {}

    template <typename Value, typename Record>
    RecordFunction(Value (*function)(const Record&)) : function_(erased<Record>(function)) {}

    template <typename Lambda>
    requires(!std::same_as<Lambda, RecordFunction> && std::is_class_v<Lambda>) RecordFunction(Lambda lambda)
        : function_(erasedByParameter(std::function(std::move(lambda)))) {}

    /// A function of `Record`, asked of records of the type `Outer`, of which `Record` is a base.
    template <typename Outer, typename Record, typename Callable>
    [[nodiscard]] static RecordFunction of(Callable callable) {
        RecordFunction result;
        result.function_ = [callable = std::move(callable)](RecordView record) -> Result {
            return std::invoke(callable, static_cast<const Record&>(record.as<Outer>()));
        };
        return result;
    }

    /// A function that reads the record itself.
    [[nodiscard]] static RecordFunction ofView(std::function<Result(RecordView)> function) {
        RecordFunction result;
        result.function_ = std::move(function);
        return result;
    }

    explicit operator bool() const noexcept { return static_cast<bool>(function_); }
    Result operator()(RecordView record) const { return function_(record); }

private:
    using Function = std::function<Result(RecordView)>;

    template <typename Record, typename Callable>
    static Function erased(Callable callable) {
        return [callable = std::move(callable)](RecordView record) -> Result {
            return std::invoke(callable, record.as<Record>());
        };
    }

    template <typename Value, typename Record>
    static Function erasedByParameter(std::function<Value(const Record&)> function) {
        return erased<Record>(std::move(function));
    }

    Function function_;
};

}  // namespace penloom
