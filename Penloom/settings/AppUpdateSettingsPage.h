#pragma once

#include <QWidget>

class QCheckBox;
class QLabel;

namespace orvane {
class AppUpdateService;
}

namespace penloom {

/// The App update page of the settings window: the updater's automatic checks. The switch starts as the service holds
/// it when the page is built; each change is written to the service at once. The program downloads no updates, so the
/// downloads switch shows off and disabled, with a line that says why.
class AppUpdateSettingsPage : public QWidget {
    Q_OBJECT

public:
    AppUpdateSettingsPage(orvane::AppUpdateService& updateService, bool automaticallyChecksForUpdates,
                          bool automaticallyDownloadsUpdates, QWidget* parent = nullptr);

    [[nodiscard]] QCheckBox* checksToggle() const noexcept { return checks_; }
    [[nodiscard]] QCheckBox* downloadsToggle() const noexcept { return downloads_; }
    [[nodiscard]] QLabel* downloadsNote() const noexcept { return downloadsNote_; }

private:
    orvane::AppUpdateService& updateService_;
    QCheckBox* checks_;
    QCheckBox* downloads_;
    QLabel* downloadsNote_;
};

}  // namespace penloom
