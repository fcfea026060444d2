#pragma once

class QLabel;

namespace orvane {

/// Makes a label small and dimmed, and lets it wrap to as many lines as its text needs.
void footnoteStyle(QLabel& label);

}  // namespace orvane
