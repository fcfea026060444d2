#pragma once

#include "Penloom/engines/fields/ScalarField.h"

#include <span>

namespace penloom {

/// The values of a Perlin field, a ridged one or a warped one at `xs[i]`, `y` into `values[i]`: the same doubles as
/// one `value` call for each. Four points are summed in one AVX2 register on processors that have AVX2, else one at a
/// time. Tells whether `field` is one of these; when not, `values` is left as it was.
bool perlinValuesAlongRow(const ScalarField::Variant& field, std::span<const double> xs, double y,
                          std::span<double> values);

/// Turned off, every point is summed alone on any processor, which lets the tests compare the two ways.
void setPerlinLanesUseWideRegisters(bool uses);

}  // namespace penloom
