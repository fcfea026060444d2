#pragma once

#include "Penloom/foundation/parameters/RecordFunction.h"

namespace penloom {

/// Reads and writes one value of a record; a record of another type throws `std::bad_cast`.
template <typename Value>
class FieldBinding {
public:
    /// A stored field: `&TrochoidConfig::petalShape`.
    template <typename Field, typename Record>
    FieldBinding(Field Record::*field) : FieldBinding(of<Record, Record>(field)) {}

    /// A field of a record that the edited record holds: `{&CityscapeConfig::hatching, &CityscapeHatching::angle}`.
    template <typename Part, typename Record, typename Field>
    FieldBinding(Part Record::*part, Field Part::*field)
        : FieldBinding([=](const Record& record) { return static_cast<Value>(record.*part.*field); },
                       [=](Record& record, Value value) { record.*part.*field = static_cast<Field>(value); }) {}

    /// A computed value, by the lambdas `Value(const Record&)` and `void(Record&, Value)`.
    template <typename Get, typename Set>
    requires std::is_class_v<Set> FieldBinding(Get getter, Set setter)
        : get_(std::move(getter)), set_(erased(std::function(std::move(setter)))) {}

    /// A field of `Base`, edited in records of the type `Outer`, of which `Base` is a base (or `Outer` itself).
    template <typename Outer, typename Base, typename Field>
    [[nodiscard]] static FieldBinding of(Field Base::*field) {
        static_assert(std::is_base_of_v<Base, Outer>);
        FieldBinding binding;
        binding.get_ = RecordFunction<Value>::template of<Outer, Base>(
            [field](const Base& record) { return static_cast<Value>(record.*field); });
        binding.set_ = [field](RecordRef record, Value value) {
            static_cast<Base&>(record.as<Outer>()).*field = static_cast<Field>(value);
        };
        return binding;
    }

    /// A value that the functions read and write in the record itself.
    [[nodiscard]] static FieldBinding ofView(std::function<Value(RecordView)> getter,
                                             std::function<void(RecordRef, Value)> setter) {
        FieldBinding binding;
        binding.get_ = RecordFunction<Value>::ofView(std::move(getter));
        binding.set_ = std::move(setter);
        return binding;
    }

    [[nodiscard]] Value get(RecordView record) const { return get_(record); }
    void set(RecordRef record, Value value) const { set_(record, value); }

private:
    using Setter = std::function<void(RecordRef, Value)>;

    FieldBinding() = default;

    template <typename Record>
    static Setter erased(std::function<void(Record&, Value)> setter) {
        return [setter = std::move(setter)](RecordRef record, Value value) { setter(record.as<Record>(), value); };
    }

    RecordFunction<Value> get_;
    Setter set_;
};

}  // namespace penloom
