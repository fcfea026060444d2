#pragma once

#include <QWidget>

class QCheckBox;

namespace orvane {
class AppUpdateService;
}

namespace penloom {

/// The App update page of the settings window: the updater's automatic checks and downloads. The switches start as
/// the service holds them when the page is built; each change is written to the service at once.
class AppUpdateSettingsPage : public QWidget {
    Q_OBJECT

public:
    AppUpdateSettingsPage(orvane::AppUpdateService& updateService, bool automaticallyChecksForUpdates,
                          bool automaticallyDownloadsUpdates, QWidget* parent = nullptr);

    [[nodiscard]] QCheckBox* checksToggle() const noexcept { return checks_; }
    [[nodiscard]] QCheckBox* downloadsToggle() const noexcept { return downloads_; }

private:
    orvane::AppUpdateService& updateService_;
    QCheckBox* checks_;
    QCheckBox* downloads_;
};

}  // namespace penloom
