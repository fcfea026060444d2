#pragma once

#include "Penloom/foundation/parameters/ParameterDescriptor.h"
#include "Penloom/inspector/model/ConfigBinding.h"

#include <QWidget>

#include <string_view>
#include <vector>

class QVBoxLayout;

namespace penloom {

class SchemaRow;

/// The generic form: one row per `ParameterDescriptor`, bound to one configuration. Rows whose visibility test fails
/// are hidden, their fields kept. A new list whose rows have the same identities updates the rows in place, so a
/// control keeps its focus and its typing while the configuration changes under it.
class SchemaParameterView : public QWidget {
public:
    SchemaParameterView(ConfigBinding binding, ParameterDescriptors descriptors, QWidget* parent = nullptr);

    /// Takes the rows of another build of the schema.
    void setDescriptors(ParameterDescriptors descriptors);
    /// Shows the configuration's values and the rows that it shows.
    void refresh();

    [[nodiscard]] const std::vector<SchemaRow*>& rows() const noexcept { return rows_; }
    /// The row of a descriptor id; null when there is none.
    [[nodiscard]] SchemaRow* row(std::string_view id) const;
    /// Whether any row is shown.
    [[nodiscard]] bool hasVisibleRows() const;

private:
    void rebuild(ParameterDescriptors descriptors);

    ConfigBinding binding_;
    QVBoxLayout* layout_;
    std::vector<SchemaRow*> rows_;
    std::vector<std::string> rowIds_;
};

}  // namespace penloom
