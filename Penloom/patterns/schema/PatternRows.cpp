/*
 * Builds the seed slider on top of `intSlider`.
 */
#include "Penloom/patterns/schema/PatternRows.h"

#include "Penloom/patterns/config/RandomSource.h"

namespace penloom::rows {

ParameterDescriptor variation(FieldBinding<std::int64_t> seed, std::string_view labelKey) {
    // Because a display function is present, its text replaces the number field.
    return intSlider(labelKey, std::move(seed), {0, RandomSource::kMaxSeed},
                     RecordFunction<std::string>::ofView([](RecordView) { return std::string(); }));
}

}  // namespace penloom::rows
