#include "Penloom/app/welcome/WelcomeWindow.h"

#include "OrvaneCore/ui/style/TextStyle.h"
#include "OrvaneCore/ui/window/CloseShortcuts.h"
#include "OrvaneCore/ui/window/ScreenFit.h"
#include "Penloom/app/dialogs/PackageDialog.h"
#include "Penloom/app/welcome/RecentFilesSection.h"
#include "Penloom/app/window/WindowMinSizeEnforcer.h"
#include "Penloom/browser/PatternBrowserView.h"
#include "Penloom/foundation/BundleInfo.h"
#include "Penloom/widgets/Divider.h"
#include "Penloom/widgets/LocalizedText.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QShortcut>

namespace penloom {
namespace {

constexpr int kSideInset = 24;
constexpr QSize kInitialSize(980, 820);
/// The presets' header and the top of their list.
constexpr int kBrowserMinimumHeight = 60;
/// The presets' header and the first row of a kind's presets, at the width of a window on a small screen.
constexpr int kBrowserRowHeight = 224;

/// A bar along the top or bottom edge, in the window's own colour.
QWidget* bar(QLayout* content) {
    auto* widget = new QWidget;
    widget->setLayout(content);
    widget->setBackgroundRole(QPalette::Window);
    widget->setAutoFillBackground(true);
    return widget;
}

QLabel* sectionTitle(std::string_view key) {
    QLabel* title = orvane::makeLabel(localizedText(key));
    title->setFont(orvane::boldFontFor(orvane::TextStyle::title3));
    return title;
}

/// The host, whose `dismiss` closes the window as well.
WelcomeActions::Host closingWith(WelcomeActions::Host host, QWidget& window) {
    host.dismiss = [&window, dismiss = std::move(host.dismiss)] {
        if (dismiss)
            dismiss();
        window.close();
    };
    return host;
}

}  // namespace

WelcomeWindow::WelcomeWindow(WelcomeActions::Host host, QWidget* parent)
    : QWidget(parent, Qt::Window), actions_(closingWith(std::move(host), *this)),
      open_(new QPushButton(localizedText("Welcome.openButton"))),
      newDocument_(new QPushButton(localizedText("Welcome.newDocumentButton"))),
      recent_(new RecentFilesSection([this](const std::filesystem::path& path) { actions_.openRecentDocument(path); })),
      browser_(new PatternBrowserView([this](PatternKind kind, std::int64_t presetIndex) {
          actions_.createDocumentFromPreset(kind, presetIndex);
      })),
      dontShow_(new QCheckBox(localizedText("Welcome.dontShowOnLaunch"))) {
    setObjectName("welcome");
    setWindowTitle(localizedText("Welcome.menuItem"));
    new WindowMinSizeEnforcer(kMinimumSize, this);
    resize(kInitialSize);

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* header = new QHBoxLayout;
    header->setContentsMargins(kSideInset, 16, kSideInset, 16);
    header->setSpacing(8);
    QLabel* name = orvane::makeLabel(orvane::toQt(BundleInfo::main().displayName()));
    name->setFont(orvane::boldFontFor(orvane::TextStyle::title2));
    header->addWidget(name);
    header->addStretch(1);
    header->addWidget(open_);
    header->addWidget(newDocument_);
    newDocument_->setDefault(true);
    newDocument_->setToolTip(QKeySequence(Qt::CTRL | Qt::Key_N).toString(QKeySequence::NativeText));
    column->addWidget(bar(header));
    column->addWidget(horizontalDivider());

    auto* body = new QVBoxLayout;
    body->setContentsMargins(0, 0, 0, 0);
    body->setSpacing(0);
    auto* recentBox = new QVBoxLayout;
    recentBox->setContentsMargins(kSideInset, 20, kSideInset, 16);
    recentBox->addWidget(recent_);
    body->addLayout(recentBox);
    body->addWidget(horizontalDivider());
    auto* presets = new QVBoxLayout;
    presets->setContentsMargins(0, 20, 0, 0);
    presets->setSpacing(12);
    QLabel* presetsTitle = sectionTitle("Welcome.newDocumentSection");
    presetsTitle->setContentsMargins(kSideInset, 0, kSideInset, 0);
    presets->addWidget(presetsTitle);
    auto* browserBox = new QHBoxLayout;
    browserBox->setContentsMargins(kSideInset, 0, kSideInset, 0);
    browserBox->addWidget(browser_);
    presets->addLayout(browserBox, 1);
    body->addLayout(presets, 1);
    // The presets scroll on their own, so there is one scroll bar. On a small screen (a small one at 2×) they keep a
    // row of presets in sight: the recent documents give up height first (`eventFilter`), their thumbnails shrinking
    // above whole names, and only then the presets.
    browser_->setMinimumHeight(kBrowserMinimumHeight);
    recent_->installEventFilter(this);
    browser_->installEventFilter(this);
    column->addLayout(body, 1);

    column->addWidget(horizontalDivider());
    auto* footer = new QHBoxLayout;
    footer->setContentsMargins(kSideInset, 12, kSideInset, 12);
    footer->addWidget(dontShow_);
    footer->addStretch(1);
    column->addWidget(bar(footer));

    dontShow_->setChecked(WelcomeActions::dontShowOnLaunch());
    connect(dontShow_, &QCheckBox::toggled, this, [](bool checked) { WelcomeActions::setDontShowOnLaunch(checked); });
    connect(open_, &QPushButton::clicked, this, &WelcomeWindow::showOpenPanel);
    connect(newDocument_, &QPushButton::clicked, this, [this] { actions_.createNewDocument(); });
    auto* newShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_N), this);
    connect(newShortcut, &QShortcut::activated, newDocument_, &QPushButton::click);
    orvane::addCloseShortcuts(*this);
    orvane::fitToScreen(*this);
    newDocument_->setFocus();
}

bool WelcomeWindow::eventFilter(QObject* watched, QEvent* event) {
    // The two share the body's height; a row of presets comes before the recent documents' full height.
    if ((watched == recent_ || watched == browser_) && event->type() == QEvent::Resize)
        recent_->setHeightLimit(recent_->height() + browser_->height() - kBrowserRowHeight);
    return QWidget::eventFilter(watched, event);
}

void WelcomeWindow::showOpenPanel() {
    PackageDialog::askToOpen(this, [this](const std::optional<std::filesystem::path>& path) {
        if (!path)
            return;
        // Not from inside the dialog's own answer, which the window's closing would delete.
        QMetaObject::invokeMethod(
            this, [this, chosen = *path] { actions_.openChosenDocuments({chosen}); }, Qt::QueuedConnection);
    });
}

}  // namespace penloom
