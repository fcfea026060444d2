#pragma once

#include <QWidget>

class QTabWidget;

namespace orvane {
class AppUpdateService;
}

namespace penloom {

class AppUpdateSettingsPage;
class GeneralSettingsPage;
class PlotServerSettingsPane;

/// The settings window: the General, Plot server and App update pages. Every page stores its changes at once;
/// closing the window saves nothing further. The window takes the size of its content, within the screen, where
/// a page too tall for it scrolls. Escape and Ctrl+W close it.
class SettingsWindow : public QWidget {
    Q_OBJECT

public:
    /// The pages in their order.
    enum class Tab { output, plotServer, appUpdate };

    explicit SettingsWindow(orvane::AppUpdateService& updateService, QWidget* parent = nullptr);
    ~SettingsWindow() override;

    void showTab(Tab tab);
    [[nodiscard]] Tab currentTab() const;

    [[nodiscard]] QTabWidget* tabs() const noexcept { return tabs_; }
    [[nodiscard]] GeneralSettingsPage& general() const noexcept { return *general_; }
    [[nodiscard]] PlotServerSettingsPane& plotServer() const noexcept { return *plotServer_; }
    [[nodiscard]] AppUpdateSettingsPage& appUpdate() const noexcept { return *appUpdate_; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitToContent();

    QTabWidget* tabs_;
    GeneralSettingsPage* general_;
    PlotServerSettingsPane* plotServer_;
    AppUpdateSettingsPage* appUpdate_;
};

}  // namespace penloom
