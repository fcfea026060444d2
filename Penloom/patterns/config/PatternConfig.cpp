/*
 * Gives the pure virtual `schema` an empty body that overrides can call by qualified name.
 */
#include "Penloom/patterns/config/PatternConfig.h"

#include "Penloom/patterns/schema/ParameterSchema.h"

namespace penloom {

ParameterSchema PatternConfig::schema() const {
    return {};
}

}  // namespace penloom
