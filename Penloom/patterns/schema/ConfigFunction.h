#pragma once

#include "Penloom/patterns/config/PatternConfig.h"

#include <functional>
#include <type_traits>

namespace penloom {

/// A question about a configuration. It is written against the concrete type, as a function, a lambda or a pointer to
/// a member, and asked through `PatternConfig`; a configuration of another type throws `std::bad_cast`.
template <typename Result>
class ConfigFunction {
public:
    ConfigFunction() = default;  ///< No function.

    template <typename Member, typename Config>
    ConfigFunction(Member Config::*member) : function_(erased<Config>(member)) {}

    template <typename Value, typename Config>
    ConfigFunction(Value (*function)(const Config&)) : function_(erased<Config>(function)) {}

    template <typename Lambda>
    requires(!std::same_as<Lambda, ConfigFunction> && std::is_class_v<Lambda>) ConfigFunction(Lambda lambda)
        : function_(erasedByParameter(std::function(std::move(lambda)))) {}

    explicit operator bool() const noexcept { return static_cast<bool>(function_); }
    Result operator()(const PatternConfig& config) const { return function_(config); }

private:
    using Function = std::function<Result(const PatternConfig&)>;

    template <typename Config, typename Callable>
    static Function erased(Callable callable) {
        return [callable = std::move(callable)](const PatternConfig& config) -> Result {
            return std::invoke(callable, dynamic_cast<const Config&>(config));
        };
    }

    template <typename Value, typename Config>
    static Function erasedByParameter(std::function<Value(const Config&)> function) {
        return erased<Config>(std::move(function));
    }

    Function function_;
};

}  // namespace penloom
