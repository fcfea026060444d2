#include "Penloom/inspector/model/CrackPatternSectionRows.h"

#include "Penloom/foundation/parameters/Rows.h"
#include "Penloom/inspector/model/ModeSwitchRow.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/schema/PatternRows.h"
#include "Penloom/patterns/simulation/CrackPatternConfig.h"

namespace penloom {

ParameterDescriptors CrackPatternSectionRows::rows(const PatternConfig& config) {
    // The type picker commits its own choice (every picker row does), so nothing here watches the shown type: a
    // type brought back by undo records nothing.
    ParameterDescriptors result = {
        modeSwitchRow<CrackPatternConfig>(),
        rows::menuPicker("Inspector.Pattern.crackPatternTypeLabel", optionLabels<CrackPatternType>(),
                         FieldBinding<int>::of<CrackPatternConfig>(&CrackPatternConfig::type)),
    };
    const ParameterSchema schema = config.schema();
    for (const ParameterDescriptor& row : config.isFormulaMode() ? schema.formulaDescriptors : schema.designDescriptors)
        result.push_back(row);
    result.push_back(rows::variation(FieldBinding<std::int64_t>::of<CrackPatternConfig>(&CrackPatternConfig::seed)));
    return result;
}

}  // namespace penloom
