#pragma once

#include "platform/system/Signal.h"

#include <QWidget>

class QComboBox;
class QPushButton;

namespace penloom {

/// The General page of the settings window: the length unit, the output options, the plot server and the render
/// resolution. A choice is stored at once.
class GeneralSettingsPage : public QWidget {
    Q_OBJECT

public:
    explicit GeneralSettingsPage(QWidget* parent = nullptr);
    ~GeneralSettingsPage() override;

    [[nodiscard]] QComboBox* unitPicker() const noexcept { return unit_; }
    [[nodiscard]] QPushButton* outputOptionsButton() const noexcept { return outputOptions_; }
    [[nodiscard]] QPushButton* plotServerButton() const noexcept { return plotServer_; }
    [[nodiscard]] QComboBox* resolutionPicker() const noexcept { return resolution_; }

Q_SIGNALS:
    /// The plot-server button was pressed.
    void plotServerRequested();

private:
    void refresh();

    QComboBox* unit_;
    QPushButton* outputOptions_;
    QPushButton* plotServer_;
    QComboBox* resolution_;
    platform::Connection settingsConnection_;
};

}  // namespace penloom
