#pragma once

#include "Penloom/foundation/parameters/ParameterDescriptor.h"
#include "Penloom/inspector/model/ConfigBinding.h"

#include <QWidget>

#include <memory>

namespace penloom {

/// One row of a generic form: the control that a `ParameterDescriptor` names, bound to its field of the configuration.
/// Every control writes through the binding and ends its edit after its last write: a slider when its drag ends, a
/// field when its entry is committed, a switch or a choice at once. Values changed elsewhere are shown in place.
class SchemaRow : public QWidget {
public:
    /// The row for a descriptor; its control is chosen by the descriptor's case.
    [[nodiscard]] static SchemaRow* make(const ParameterDescriptor& descriptor, ConfigBinding binding);

    [[nodiscard]] const ParameterDescriptor& descriptor() const noexcept { return descriptor_; }
    /// Takes a descriptor of the same identity, whose labels and ranges may differ. The value is shown by `refresh`.
    virtual void setDescriptor(ParameterDescriptor descriptor);
    /// Shows the configuration's value.
    virtual void refresh() = 0;

protected:
    SchemaRow(ParameterDescriptor descriptor, ConfigBinding binding);

    /// The value of a field in the current configuration.
    template <typename Value>
    [[nodiscard]] Value get(const FieldBinding<Value>& field) const {
        const PatternConfigPtr config = binding_.read();
        return field.get(RecordView(*config));
    }
    /// Writes the current configuration with one field changed.
    template <typename Value>
    void set(const FieldBinding<Value>& field, Value value) const {
        binding_.edit([&](RecordRef record) { field.set(record, value); });
    }
    void endEdit() const { binding_.endEdit(); }
    [[nodiscard]] const ConfigBinding& binding() const noexcept { return binding_; }

    ParameterDescriptor descriptor_;

private:
    ConfigBinding binding_;
};

}  // namespace penloom
