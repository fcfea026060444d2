#pragma once

#include <functional>
#include <optional>

class QProgressBar;
class QString;
class QVBoxLayout;
class QWidget;

// What the two download progress views have in common.
namespace orvane::downloadViews {

/// Gives `view` its vertical layout.
QVBoxLayout* makeColumn(QWidget& view);

/// A bar without a value and without a parent.
[[nodiscard]] QProgressBar* makeBar(int height);
/// Shows a fraction from 0 to 1; none makes the bar indeterminate.
void showFraction(QProgressBar& bar, std::optional<double> fraction);

/// The cancel button, without a parent.
[[nodiscard]] QWidget* makeCancelButton(const QString& help, std::function<void()> onCancel);

}  // namespace orvane::downloadViews
