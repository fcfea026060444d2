/*
 * Supplies the falloff rows to every section whose configuration derives from `FalloffSettings`.
 * The template parameter makes the bindings and the visibility tests work on the concrete
 * configuration, while the member pointers name fields of the shared base. The returned list
 * always has the same seven rows, and each test reads the current falloff when it is called, so
 * changing the type needs no new list.
 */
#pragma once

#include "Penloom/engines/fields/Falloff.h"
#include "Penloom/foundation/parameters/Rows.h"
#include "Penloom/patterns/catalog/OptionNames.h"

namespace penloom {

/// The falloff picker and the rows of the chosen falloff of a configuration that derives from `FalloffSettings`:
/// the centre for radial and linear, the radii for radial, the angle and band for linear.
template <typename Config>
[[nodiscard]] ParameterDescriptors falloffRows() {
    // The bindings below pass pointers to members of `FalloffSettings`, which apply to `Config`
    // only if it derives from it.
    static_assert(std::is_base_of_v<FalloffSettings, Config>);
    const NumberFormat hundredths{2};
    const auto real = [](double FalloffSettings::*field) { return FieldBinding<double>::of<Config>(field); };
    // `condition` is captured by value because the row's test outlives this call.
    const auto shownFor = [](ParameterDescriptor row, bool (*condition)(FalloffType)) {
        return std::move(row).visibleWhen(
            RecordFunction<bool>([condition](const Config& config) { return condition(config.falloff); }));
    };
    // The `+` turns a lambda without captures into the plain function pointer that `shownFor`
    // takes. This test works by exclusion, so a new falloff type would show the centre rows at
    // once, but not the rows of the two tests below.
    constexpr auto hasCentre = +[](FalloffType falloff) { return falloff != FalloffType::uniform; };
    constexpr auto isRadial = +[](FalloffType falloff) { return falloff == FalloffType::radial; };
    constexpr auto isLinear = +[](FalloffType falloff) { return falloff == FalloffType::linear; };
    // Uniform shows 1 row, radial 5 and linear 5: the picker, the two centre rows and two of its
    // own. The outer radius and the band start at 0.05, so their sliders cannot reach zero, while
    // the inner radius can.
    return {
        rows::menuPicker("Inspector.Pattern.warpedGridFalloffTypeLabel", optionLabels<FalloffType>(),
                         FieldBinding<int>::of<Config>(&FalloffSettings::falloff)),
        shownFor(rows::doubleSlider("Inspector.Pattern.warpedGridFalloffCenterXLabel",
                                    real(&FalloffSettings::falloffCenterX), {0, 1}, hundredths),
                 hasCentre),
        shownFor(rows::doubleSlider("Inspector.Pattern.warpedGridFalloffCenterYLabel",
                                    real(&FalloffSettings::falloffCenterY), {0, 1}, hundredths),
                 hasCentre),
        shownFor(rows::doubleSlider("Inspector.Pattern.warpedGridFalloffInnerLabel",
                                    real(&FalloffSettings::falloffInnerRadius), {0, 1}, hundredths),
                 isRadial),
        shownFor(rows::doubleSlider("Inspector.Pattern.warpedGridFalloffOuterLabel",
                                    real(&FalloffSettings::falloffOuterRadius), {0.05, 1}, hundredths),
                 isRadial),
        shownFor(rows::doubleSlider("Inspector.Pattern.warpedGridFalloffAngleLabel",
                                    real(&FalloffSettings::falloffAngle), {0, 360}, {1, "°"}),
                 isLinear),
        shownFor(rows::doubleSlider("Inspector.Pattern.warpedGridFalloffBandLabel", real(&FalloffSettings::falloffBand),
                                    {0.05, 1}, hundredths),
                 isLinear),
    };
}

}  // namespace penloom
