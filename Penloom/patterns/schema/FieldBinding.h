#pragma once

#include "Penloom/patterns/schema/ConfigFunction.h"

namespace penloom {

/// Reads and writes one value of a configuration; a configuration of another type throws `std::bad_cast`.
template <typename Value>
class FieldBinding {
public:
    /// A stored field: `&TrochoidConfig::petalShape`.
    template <typename Field, typename Config>
    FieldBinding(Field Config::*field)
        : FieldBinding([field](const Config& config) { return static_cast<Value>(config.*field); },
                       [field](Config& config, Value value) { config.*field = static_cast<Field>(value); }) {}

    /// A field of a record that the configuration holds: `{&CityscapeConfig::hatching, &CityscapeHatching::angle}`.
    template <typename Record, typename Config, typename Field>
    FieldBinding(Record Config::*record, Field Record::*field)
        : FieldBinding([=](const Config& config) { return static_cast<Value>(config.*record.*field); },
                       [=](Config& config, Value value) { config.*record.*field = static_cast<Field>(value); }) {}

    /// A computed value, by the lambdas `Value(const Config&)` and `void(Config&, Value)`.
    template <typename Get, typename Set>
    requires std::is_class_v<Set> FieldBinding(Get getter, Set setter)
        : get_(std::move(getter)), set_(erased(std::function(std::move(setter)))) {}

    [[nodiscard]] Value get(const PatternConfig& config) const { return get_(config); }
    void set(PatternConfig& config, Value value) const { set_(config, value); }

private:
    using Setter = std::function<void(PatternConfig&, Value)>;

    template <typename Config>
    static Setter erased(std::function<void(Config&, Value)> setter) {
        return [setter = std::move(setter)](PatternConfig& config, Value value) {
            setter(dynamic_cast<Config&>(config), value);
        };
    }

    ConfigFunction<Value> get_;
    Setter set_;
};

}  // namespace penloom
