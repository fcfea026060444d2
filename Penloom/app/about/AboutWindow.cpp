#include "Penloom/app/about/AboutWindow.h"

#include "OrvaneCore/ui/bridge/QtText.h"
#include "OrvaneCore/ui/style/TextStyle.h"
#include "OrvaneCore/ui/window/CloseShortcuts.h"
#include "OrvaneCore/ui/window/ScreenFit.h"
#include "Penloom/foundation/Localization.h"

#include <QApplication>
#include <QBoxLayout>
#include <QGraphicsDropShadowEffect>
#include <QLabel>
#include <QPushButton>

namespace penloom {
namespace {

// Width and height are raised separately: a content hint of 280 by 260 would give a window of 320
// by 260.
constexpr QSize kMinimumSize(320, 240);
constexpr int kIconSize = 64;
constexpr int kInset = 8;
constexpr int kSpaceBelowName = 12;
constexpr int kSpaceBelowCopyright = 16;
// Qt's blur radius spans the whole fall-off, about twice the shadow radius of the design.
constexpr qreal kIconShadowBlur = 8;

/// The program's icon; empty when it has none.
QLabel* makeIconView() {
    auto* view = new QLabel;
    view->setObjectName("AppIconView");
    view->setFixedSize(kIconSize, kIconSize);
    const QIcon icon = QApplication::windowIcon();
    // Without an icon the label stays blank but keeps its fixed 64 by 64, so the lines below it do
    // not move up.
    if (icon.isNull())
        return view;
    view->setPixmap(icon.pixmap(QSize(kIconSize, kIconSize)));
    // An icon may yield a pixmap smaller than the size asked for; scaling makes it fill the label.
    view->setScaledContents(true);
    auto* shadow = new QGraphicsDropShadowEffect(view);
    shadow->setColor(QColor::fromRgbF(0, 0, 0, 0.33F));
    shadow->setBlurRadius(kIconShadowBlur);
    // Qt's default offset pushes the shadow down and to the right; zero spreads it evenly round
    // the icon.
    shadow->setOffset(0);
    view->setGraphicsEffect(shadow);
    return view;
}

QLabel* makeCentredLabel(const std::string& text, QFont font, const char* name) {
    QLabel* label = orvane::makeLabel(orvane::toQt(text));
    label->setObjectName(name);
    label->setFont(font);
    label->setAlignment(Qt::AlignHCenter);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return label;
}

}  // namespace

// CustomizeWindowHint drops the default title bar controls, so just the title and the close button
// named here remain.
AboutWindow::AboutWindow(std::function<void()> openAcknowledgments, AboutViewModel model, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      model_(std::move(model)) {
    setObjectName("AboutWindow");
    // Reads the field, because the parameter `model` has already been moved from.
    setWindowTitle(orvane::toQt(localizedFormat("Menu.App.about%@", model_.appName)));

    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(kInset, kInset, kInset, kInset);
    // This stretch and the one at the end share any spare height, which keeps the content centred
    // when the minimum height applies.
    column->addStretch();
    column->addWidget(makeIconView(), 0, Qt::AlignHCenter);
    column->addWidget(makeCentredLabel(model_.appName, orvane::fontFor(orvane::TextStyle::title2), "appName"));
    column->addSpacing(kSpaceBelowName);
    column->addWidget(
        makeCentredLabel(model_.versionText(), orvane::boldFontFor(orvane::TextStyle::body), "versionLabel"));
    column->addWidget(
        makeCentredLabel(model_.copyrightText(), orvane::fontFor(orvane::TextStyle::body), "copyrightLabel"));
    column->addSpacing(kSpaceBelowCopyright);

    auto* acknowledgments = new QPushButton(orvane::toQt(localizedString("About.Acknowledgments.buttonTitle")));
    acknowledgments->setObjectName("acknowledgmentsButton");
    acknowledgments->setFont(orvane::fontFor(orvane::TextStyle::footnote));
    // Calling an empty std::function throws, so a window made without a callback has a button that
    // does nothing.
    connect(acknowledgments, &QPushButton::clicked, this, [open = std::move(openAcknowledgments)] {
        if (open)
            open();
    });
    column->addWidget(acknowledgments, 0, Qt::AlignHCenter);
    column->addStretch();

    // The content never changes, so the window keeps the size it needs, at least the minimum.
    setFixedSize(sizeHint().expandedTo(kMinimumSize));
    orvane::addCloseShortcuts(*this);
    orvane::fitToScreen(*this);
}

}  // namespace penloom
