#pragma once

#include <QWidget>

namespace orvane {

/// A hairline, still without a parent, that runs along `orientation` between two areas.
[[nodiscard]] QWidget* makeSeparator(Qt::Orientation orientation = Qt::Horizontal);

}  // namespace orvane
