#pragma once

#include "platform/base/EnumNames.h"

namespace orvane {

/// How a page's file is shown. The case names are the file extensions.
enum class DocumentationFileFormat { markdown, text };
constexpr auto caseNames(DocumentationFileFormat) {
    return platform::nameTable("md", "txt");
}

}  // namespace orvane
