#pragma once

#include <QWidget>

class QLabel;

namespace penloom {

/// What the pattern tab shows for a calibration layer: the layer type with its icon and a short explanation. The
/// figure has no parameters, so nothing here edits the layer.
class CalibrationInspectorSection final : public QWidget {
    Q_OBJECT

public:
    explicit CalibrationInspectorSection(QWidget* parent = nullptr);

    [[nodiscard]] QLabel& title() const noexcept { return *title_; }
    [[nodiscard]] QLabel& info() const noexcept { return *info_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void paintIcon();

    QLabel* icon_;
    QLabel* title_;
    QLabel* info_;
};

}  // namespace penloom
