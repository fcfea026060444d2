#pragma once

#include "Penloom/foundation/parameters/ParameterDescriptor.h"

#include <cstdint>

namespace penloom {

/// Bindings of a section's rows to fields of its configuration `Config`, also to fields that a base record of it
/// declares (which a plain member pointer would bind to the base type).
template <typename Config>
struct SectionFields {
    template <typename Field, typename Base>
    [[nodiscard]] static FieldBinding<double> real(Field Base::*field) {
        return FieldBinding<double>::of<Config>(field);
    }

    template <typename Field, typename Base>
    [[nodiscard]] static FieldBinding<std::int64_t> whole(Field Base::*field) {
        return FieldBinding<std::int64_t>::of<Config>(field);
    }

    /// A binding of a field of any value type `Value`.
    template <typename Value, typename Field, typename Base>
    [[nodiscard]] static FieldBinding<Value> field(Field Base::*field) {
        return FieldBinding<Value>::template of<Config>(field);
    }

    /// The row, shown only while `condition` holds for the configuration.
    [[nodiscard]] static ParameterDescriptor shownWhen(ParameterDescriptor row, bool (*condition)(const Config&)) {
        return std::move(row).visibleWhen(RecordFunction<bool>(condition));
    }
};

}  // namespace penloom
