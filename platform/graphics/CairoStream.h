#pragma once

#include <cairo.h>

#include <string>

namespace platform {

/// A cairo write function whose closure is the `std::string` to append to.
inline cairo_status_t appendToString(void* closure, const unsigned char* data, unsigned int length) {
    static_cast<std::string*>(closure)->append(reinterpret_cast<const char*>(data), length);
    return CAIRO_STATUS_SUCCESS;
}

}  // namespace platform
