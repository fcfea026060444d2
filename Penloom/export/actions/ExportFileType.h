#pragma once

#include "platform/base/EnumNames.h"

namespace penloom {

/// The formats of exported files; a case's name is its file name extension.
enum class ExportFileType { svg, pdf };

constexpr auto caseNames(ExportFileType) {
    return platform::nameTable("svg", "pdf");
}

}  // namespace penloom
