/*
 * Puts a schema's rows for one mode into form order.
 */
#include "Penloom/patterns/schema/ParameterSchema.h"

#include "Penloom/foundation/parameters/Rows.h"

namespace penloom {

ParameterDescriptors ParameterSchema::descriptors(ParameterMode mode) const {
    const ParameterDescriptors& active = mode == ParameterMode::formula ? formulaDescriptors : designDescriptors;
    // The rows are copied, so the schema keeps its own.
    return rows::joined({variantDescriptors, active, sharedDescriptors});
}

}  // namespace penloom
