#pragma once

#include "Penloom/export/plotserver/api/InkrelayJobOptions.h"
#include "Penloom/foundation/InkrelaySpeedDefaults.h"
#include "platform/json/JsonReader.h"

namespace penloom::DTO {

/// The plot server's defaults for a job.
struct InkrelayServerSettings {
    /// Without an automatic start and with no tolerance, which the server has no defaults for.
    InkrelayJobOptions defaults;

    /// The part that the user's settings keep a copy of.
    [[nodiscard]] InkrelaySpeedDefaults speedDefaults() const;
    /// The options of a job that keeps every default, optimising to `toleranceMM`.
    [[nodiscard]] InkrelayJobOptions jobOptions(double toleranceMM) const;

    /// Every field is required.
    [[nodiscard]] static InkrelayServerSettings fromJson(const platform::JsonReader& json);
};

}  // namespace penloom::DTO
