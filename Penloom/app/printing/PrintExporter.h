#pragma once

#include "Penloom/document/snapshot/ExportSnapshot.h"

#include <memory>

class QPainter;
class QPrinter;

namespace penloom {

/// Prints a snapshot's strokes as they are, at true size, on one page. The page colour is never printed.
class PrintExporter {
public:
    explicit PrintExporter(std::shared_ptr<const ExportSnapshot> snapshot) : snapshot_(std::move(snapshot)) {}

    /// Proposes the document's paper, without margins.
    void configure(QPrinter& printer) const;
    /// Centres the page on whatever paper the printer has by now. Any thread. Throws `platform::Error`.
    void print(QPrinter& printer) const;

private:
    void drawSnapshot(QPainter& painter) const;

    std::shared_ptr<const ExportSnapshot> snapshot_;
};

}  // namespace penloom
