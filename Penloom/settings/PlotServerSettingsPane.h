#pragma once

#include "Penloom/export/plotserver/settings/InkrelaySettingsModel.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPushButton;

namespace penloom {

/// The plot-server page of the settings window: the server's address and key, stored at every edit, and a test of
/// the connection. The key is masked and never leaves the model but for the secret store; a keyring that refuses it
/// is reported under the field.
class PlotServerSettingsPane : public QWidget {
    Q_OBJECT

public:
    explicit PlotServerSettingsPane(RemoteAPIClient client = RemoteAPIClient(), QWidget* parent = nullptr);
    ~PlotServerSettingsPane() override;

    /// For when the settings close: after an edit, fetches the configured server's speed defaults.
    void finish() const { model_.refreshSpeedDefaultsIfNeeded(); }

    [[nodiscard]] QLineEdit* hostnameField() const noexcept { return hostname_; }
    [[nodiscard]] QLineEdit* apiKeyField() const noexcept { return apiKey_; }
    [[nodiscard]] QPushButton* testButton() const noexcept { return test_; }
    [[nodiscard]] QLabel* resultLabel() const noexcept { return result_; }
    [[nodiscard]] QLabel* keyErrorLabel() const noexcept { return keyError_; }

private:
    void showState();

    InkrelaySettingsModel model_;
    platform::Connection changed_;
    QLineEdit* hostname_;
    QLineEdit* apiKey_;
    QPushButton* test_;
    QLabel* result_;
    QLabel* keyError_;
};

}  // namespace penloom
