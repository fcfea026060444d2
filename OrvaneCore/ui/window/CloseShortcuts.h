#pragma once

#include <functional>

class QWidget;

namespace orvane {

/// Escape and Ctrl+W close `window`, as they close the sheets; `close`, when given, is what closing means there.
void addCloseShortcuts(QWidget& window, std::function<void()> close = {});

}  // namespace orvane
