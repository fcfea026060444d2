#include "Penloom/settings/SettingsWindow.h"

#include "OrvaneCore/ui/style/Icons.h"
#include "OrvaneCore/utilities/updates/AppUpdateService.h"
#include "Penloom/settings/AppUpdateSettingsPage.h"
#include "Penloom/settings/GeneralSettingsPage.h"
#include "Penloom/settings/PlotServerSettingsPane.h"
#include "Penloom/widgets/LocalizedText.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QTabWidget>

namespace penloom {

SettingsWindow::SettingsWindow(orvane::AppUpdateService& updateService, QWidget* parent)
    : QWidget(parent, Qt::Window), tabs_(new QTabWidget), general_(new GeneralSettingsPage),
      plotServer_(new PlotServerSettingsPane),
      appUpdate_(new AppUpdateSettingsPage(updateService, updateService.automaticallyChecksForUpdates(),
                                           updateService.automaticallyDownloadsUpdates())) {
    setWindowTitle(localizedText("Settings.Navigation.title"));
    setFixedWidth(640);
    tabs_->addTab(general_, orvane::icon("tab-page"), localizedText("Settings.General.title"));
    tabs_->addTab(plotServer_, orvane::icon("export"), localizedText("Settings.Inkrelay.modalTitle"));
    tabs_->addTab(appUpdate_, orvane::icon("update"),
                  localizedText("Settings.AppUpdate.title"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    connect(general_, &GeneralSettingsPage::plotServerRequested, this, [this] { showTab(Tab::plotServer); });
}

SettingsWindow::~SettingsWindow() = default;

void SettingsWindow::showTab(Tab tab) {
    tabs_->setCurrentIndex(static_cast<int>(tab));
}

SettingsWindow::Tab SettingsWindow::currentTab() const {
    return static_cast<Tab>(tabs_->currentIndex());
}

void SettingsWindow::closeEvent(QCloseEvent* event) {
    plotServer_->finish();
    QWidget::closeEvent(event);
}

}  // namespace penloom
