#include "Penloom/settings/SettingsWindow.h"

#include "OrvaneCore/ui/style/Icons.h"
#include "OrvaneCore/ui/window/CloseShortcuts.h"
#include "OrvaneCore/ui/window/ScreenFit.h"
#include "OrvaneCore/utilities/updates/AppUpdateService.h"
#include "Penloom/settings/AppUpdateSettingsPage.h"
#include "Penloom/settings/GeneralSettingsPage.h"
#include "Penloom/settings/PlotServerSettingsPane.h"
#include "Penloom/widgets/LocalizedText.h"

#include <QBoxLayout>
#include <QCloseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTimer>

namespace penloom {
namespace {

constexpr int kPreferredWidth = 640;

/// A page that scrolls where the screen is too small for it, and asks for the room of its whole content otherwise.
class PageScroll final : public QScrollArea {
public:
    explicit PageScroll(QWidget* page) {
        setWidget(page);
        setWidgetResizable(true);
        setFrameShape(QFrame::NoFrame);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    }

    QSize sizeHint() const override {
        const QSize content = widget()->sizeHint();
        return {content.width() + verticalScrollBar()->sizeHint().width(), content.height()};
    }

protected:
    // The layouts above keep the last size hint until they are told that it changed.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == widget() && event->type() == QEvent::LayoutRequest)
            updateGeometry();
        return QScrollArea::eventFilter(watched, event);
    }
};

}  // namespace

SettingsWindow::SettingsWindow(orvane::AppUpdateService& updateService, QWidget* parent)
    : QWidget(parent, Qt::Window), tabs_(new QTabWidget), general_(new GeneralSettingsPage),
      plotServer_(new PlotServerSettingsPane),
      appUpdate_(new AppUpdateSettingsPage(updateService, updateService.automaticallyChecksForUpdates(),
                                           updateService.automaticallyDownloadsUpdates())) {
    setWindowTitle(localizedText("Settings.Navigation.title"));
    tabs_->addTab(new PageScroll(general_), orvane::icon("tab-page"), localizedText("Settings.General.title"));
    tabs_->addTab(new PageScroll(plotServer_), orvane::icon("export"), localizedText("Settings.Inkrelay.modalTitle"));
    tabs_->addTab(new PageScroll(appUpdate_), orvane::icon("update"), localizedText("Settings.AppUpdate.title"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(tabs_);
    connect(general_, &GeneralSettingsPage::plotServerRequested, this, [this] { showTab(Tab::plotServer); });
    connect(tabs_, &QTabWidget::currentChanged, this, [this] { fitToContent(); });
    // A page whose content grows (the plot server's status lines) makes the window grow with it.
    for (QWidget* page : std::initializer_list<QWidget*>{general_, plotServer_, appUpdate_})
        page->installEventFilter(this);
    orvane::fitToScreen(*this);
    orvane::addCloseShortcuts(*this);
    fitToContent();
}

SettingsWindow::~SettingsWindow() = default;

void SettingsWindow::showTab(Tab tab) {
    tabs_->setCurrentIndex(static_cast<int>(tab));
}

SettingsWindow::Tab SettingsWindow::currentTab() const {
    return static_cast<Tab>(tabs_->currentIndex());
}

void SettingsWindow::fitToContent() {
    // A page's new size hint climbs to this window a layer per round of events; it is asked for at once instead.
    tabs_->updateGeometry();
    if (QLayout* column = layout()) {
        column->invalidate();
        column->activate();
    }
    const QSize wanted = sizeHint().expandedTo({kPreferredWidth, 0});
    resize(wanted.boundedTo(orvane::roomOnScreen(*this)));
}

bool SettingsWindow::eventFilter(QObject* watched, QEvent* event) {
    // After the page's layout has taken its new size, which it does in the same round of events.
    if (event->type() == QEvent::LayoutRequest)
        QTimer::singleShot(0, this, [this] { fitToContent(); });
    return QWidget::eventFilter(watched, event);
}

void SettingsWindow::closeEvent(QCloseEvent* event) {
    plotServer_->finish();
    QWidget::closeEvent(event);
}

}  // namespace penloom
