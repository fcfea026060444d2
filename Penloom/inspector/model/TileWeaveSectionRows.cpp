#include "Penloom/inspector/model/TileWeaveSectionRows.h"

#include "Penloom/foundation/parameters/Rows.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/schema/PatternRows.h"
#include "Penloom/patterns/tilings/TileWeaveConfig.h"

namespace penloom {
namespace {

using Config = TileWeaveConfig;

[[nodiscard]] FieldBinding<std::int64_t> whole(std::int64_t TileWeaveParameters::*field) {
    return FieldBinding<std::int64_t>::of<Config>(field);
}

}  // namespace

ParameterDescriptors TileWeaveSectionRows::rows(const PatternConfig&) {
    return {
        rows::menuPicker("Inspector.Pattern.tileWeaveTypeLabel", optionLabels<TileWeaveStyle>(),
                         FieldBinding<int>::of<Config>(&Config::style)),
        rows::intSlider("Inspector.Pattern.tileWeaveColumnsLabel", whole(&Config::columns), {1, 60}),
        rows::intSlider("Inspector.Pattern.tileWeaveRowsLabel", whole(&Config::rows), {1, 60}),
        rows::intSlider("Inspector.Pattern.tileWeaveLinesLabel", whole(&Config::lineCount), {1, 20}),
        rows::variation(whole(&Config::seed)),
    };
}

}  // namespace penloom
