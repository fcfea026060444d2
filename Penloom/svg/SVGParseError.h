#pragma once

#include "platform/base/Error.h"

#include <string>

namespace penloom {

/// Why a file gave no drawing. The interface picks its message by `kind()`; `what()` has the detail.
class SVGParseError : public platform::Error {
public:
    enum class Kind {
        invalidXML,         ///< Not XML, not SVG, or beyond the importer's limits.
        noStrokableContent  ///< No element has both an outline and a stroke colour.
    };

    SVGParseError(Kind kind, const std::string& detail) : Error(detail), kind_(kind) {}

    [[nodiscard]] Kind kind() const noexcept { return kind_; }

private:
    Kind kind_;
};

}  // namespace penloom
