#include "Penloom/inspector/model/CellularFieldSectionRows.h"

#include "Penloom/foundation/parameters/Rows.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/grids/CellularFieldConfig.h"
#include "Penloom/patterns/schema/PatternRows.h"

namespace penloom {
namespace {

using Config = CellularFieldConfig;
const NumberFormat kHundredths{2};

template <typename Value, typename Field, typename Base>
[[nodiscard]] FieldBinding<Value> field(Field Base::*member) {
    return FieldBinding<Value>::template of<Config>(member);
}

}  // namespace

ParameterDescriptors CellularFieldSectionRows::rows(const PatternConfig&) {
    return {
        rows::menuPicker("Inspector.Pattern.cellularFieldTypeLabel", optionLabels<CellularFieldType>(),
                         field<int>(&Config::type)),
        rows::intSlider("Inspector.Pattern.cellularFieldDensityLabel", field<std::int64_t>(&Config::density),
                        {20, 2000}),
        rows::menuPicker("Inspector.Pattern.seedDistributionLabel", optionLabels<SeedDistribution>(),
                         field<int>(&Config::distribution)),
        rows::intSlider("Inspector.Pattern.lloydIterationsLabel", field<std::int64_t>(&Config::lloydIterations),
                        {0, 5}),
        rows::doubleSlider("Inspector.Pattern.cellularFieldInsetLabel", field<double>(&Config::cellInset), {0, 0.5},
                           kHundredths),
        rows::doubleSlider("Inspector.Pattern.cellularFieldCornerRadiusLabel", field<double>(&Config::cornerRadius),
                           {0, 1}, kHundredths),
        rows::doubleSlider("Inspector.Pattern.cellularFieldEdgeKeepLabel", field<double>(&Config::edgeKeepProbability),
                           {0, 1}, kHundredths)
            .visibleWhen(RecordFunction<bool>(
                [](const Config& config) { return config.cellInset == 0 && config.cornerRadius == 0; })),
        rows::toggle("Inspector.Pattern.clipToBoundsLabel", field<bool>(&Config::clipToBounds))
            .visibleWhen(
                RecordFunction<bool>([](const Config& config) { return config.type == CellularFieldType::voronoi; })),
        rows::variation(field<std::int64_t>(&Config::seed)).visibleWhen(RecordFunction<bool>([](const Config& config) {
            return config.distribution == SeedDistribution::random;
        })),
    };
}

}  // namespace penloom
