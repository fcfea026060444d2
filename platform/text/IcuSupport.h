#pragma once

#include "platform/base/Error.h"

#include <unicode/unistr.h>
#include <unicode/utext.h>

#include <string>
#include <string_view>

// Glue between UTF-8 strings and ICU, for this folder's sources only.
namespace platform::icu_support {

inline void requireSuccess(UErrorCode status) {
    if (U_FAILURE(status))
        throw Error(std::string("The text could not be processed (") + u_errorName(status) + ").");
}

inline icu::UnicodeString fromUtf8(std::string_view text) {
    return icu::UnicodeString::fromUTF8({text.data(), static_cast<int32_t>(text.size())});
}

inline std::string toUtf8(const icu::UnicodeString& text) {
    std::string bytes;
    return text.toUTF8String(bytes);
}

/// Lets ICU read `text` in place, so that the positions it reports are byte offsets.
inline icu::LocalUTextPointer openInPlace(std::string_view text) {
    UErrorCode status = U_ZERO_ERROR;
    icu::LocalUTextPointer view(utext_openUTF8(nullptr, text.data(), static_cast<int64_t>(text.size()), &status));
    requireSuccess(status);
    return view;
}

}  // namespace platform::icu_support
