#pragma once

#include "Penloom/foundation/Localization.h"
#include "Penloom/foundation/parameters/Rows.h"
#include "Penloom/inspector/model/SchemaFormModel.h"

namespace penloom {

/// The mode switch of a dedicated section: design and formula segments over `parameterMode`. A choice made with it
/// carries the values over to the other set in the same write, so that the switch and its conversion are one undo
/// step; a mode that undo or reset brings back is shown as it is.
template <typename Config>
[[nodiscard]] ParameterDescriptor modeSwitchRow() {
    return rows::picker(
        "Inspector.Pattern.modeLabel",
        {localizedString("Inspector.Pattern.designMode"), localizedString("Inspector.Pattern.formulaMode")},
        FieldBinding<int>([](const Config& config) { return config.isFormulaMode() ? 1 : 0; },
                          [](Config& config, int index) {
                              const PatternConfigPtr switched = SchemaFormModel::switchedMode(
                                  config, index == 1 ? ParameterMode::formula : ParameterMode::design);
                              config = dynamic_cast<const Config&>(*switched);
                          }));
}

}  // namespace penloom
