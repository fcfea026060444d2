#pragma once

#include "platform/graphics/GraphicsContext.h"

namespace platform {

/// Draws a one-page vector PDF in memory. Units are points.
class PdfContext : public GraphicsContext {
public:
    /// Throws `Error` unless the page has a positive, finite size.
    explicit PdfContext(Size pageSize);
    ~PdfContext();

    /// Ends the page and gives the file's bytes. Call it once, last.
    [[nodiscard]] std::string finish();

private:
    PdfContext(Size pageSize, std::unique_ptr<std::string> bytes);

    std::unique_ptr<std::string> bytes_;  ///< On the heap because the surface needs it before the members exist.
};

}  // namespace platform
