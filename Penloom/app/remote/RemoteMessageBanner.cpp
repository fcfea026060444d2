/*
 * Shows one remote message as a card with a symbol, texts, an optional link button and an optional
 * close button. The constructor builds the layout once and hidden; `setPresentation` then fills
 * it, fits its height and shows it, or hides it when given none. The close button only emits
 * `dismissRequested`, so the banner stays until its owner takes the presentation away. The link
 * button opens the URL of the current presentation.
 */
#include "Penloom/app/remote/RemoteMessageBanner.h"

#include "OrvaneCore/ui/bridge/QtText.h"
#include "OrvaneCore/ui/controls/SymbolButton.h"
#include "OrvaneCore/ui/controls/SymbolView.h"
#include "OrvaneCore/ui/style/PaletteColors.h"
#include "OrvaneCore/ui/style/TextStyle.h"
#include "OrvaneCore/utilities/design/DesignTokens.h"
#include "Penloom/widgets/LocalizedText.h"

#include <QDesktopServices>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QUrl>

namespace penloom {
using namespace orvane;
namespace {

constexpr int kSymbolSide = 22;
constexpr double kBackgroundOpacity = 0.96;
constexpr double kOutlineOpacity = 0.25;
constexpr double kOutlineWidth = 0.5;

}  // namespace

RemoteMessageBanner::RemoteMessageBanner(QWidget* parent)
    : QWidget(parent), symbolSlot_(new QWidget), title_(makeLabel({}, TextStyle::headline)),
      body_(makeLabel({}, TextStyle::body)), link_(new QPushButton), close_(new SymbolButton) {
    setObjectName(kObjectName);
    hide();
    // A fixed width lets the wrapped texts ask for the height they need.
    setFixedWidth(kWidth);

    // A slot of fixed size keeps the symbol's place in the row, so `setPresentation` can replace
    // the symbol without touching the rest of the layout.
    symbolSlot_->setFixedSize(kSymbolSide, kSymbolSide);
    new QHBoxLayout(symbolSlot_);
    symbolSlot_->layout()->setContentsMargins({});
    title_->setFont(boldFontFor(TextStyle::headline));
    for (QLabel* label : {title_, body_}) {
        label->setWordWrap(true);
        // Message text is shown literally. With automatic detection, a `QLabel` would render text
        // that looks like markup as rich text.
        label->setTextFormat(Qt::PlainText);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    close_->setSymbol("cancel-circle", localizedText("RemoteMessage.dismiss"));
    close_->setFixedSize(kSymbolSide, kSymbolSide);
    connect(close_, &QAbstractButton::clicked, this, [this] { dismissRequested.emit(); });
    connect(link_, &QPushButton::clicked, this, &RemoteMessageBanner::openLink);

    auto* heading = new QHBoxLayout;
    heading->setSpacing(spacing100);
    heading->addWidget(title_, 1);
    heading->addWidget(close_, 0, Qt::AlignTop);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(link_);

    auto* text = new QVBoxLayout;
    text->setSpacing(spacing75);
    text->addLayout(heading);
    text->addWidget(body_);
    text->addLayout(buttons);

    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(QMargins() + spacing150);
    row->setSpacing(spacing150);
    row->addWidget(symbolSlot_, 0, Qt::AlignTop);
    row->addLayout(text, 1);
}

void RemoteMessageBanner::setPresentation(std::optional<RemoteMessagePresentation> presentation) {
    // An unchanged message leaves the widgets alone, so a repeated update neither rebuilds the
    // symbol nor raises the banner again.
    if (presentation == presentation_)
        return;
    presentation_ = std::move(presentation);
    // The parameter has been moved from, so from here on only the member may be read.
    if (!presentation_)
        return hide();

    // Deleting the old widget also takes it out of the slot's layout, which therefore holds one
    // symbol at a time.
    delete symbol_;
    symbol_ = new SymbolView(presentation_->symbolName, kSymbolSide);
    symbolSlot_->layout()->addWidget(symbol_);
    title_->setText(toQt(presentation_->title));
    title_->setVisible(!presentation_->title.empty());
    body_->setText(toQt(presentation_->body));
    body_->setVisible(!presentation_->body.empty());
    link_->setText(toQt(presentation_->buttonTitle.value_or(std::string())));
    // The URL decides whether there is a button; a title without one shows none.
    link_->setVisible(presentation_->buttonURL.has_value());
    close_->setVisible(presentation_->isDismissable);
    setAccessibleName(toQt(presentation_->title));
    setAccessibleDescription(toQt(presentation_->body));
    // Must come after the texts and visibilities are set: hidden widgets take no room in the
    // layout, and the wrapped labels need their final text to report a height for `kWidth`.
    setFixedHeight(layout()->totalHeightForWidth(kWidth));
    show();
    raise();
}

void RemoteMessageBanner::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(withOpacity(colors::System::background(palette()), kBackgroundOpacity));
    painter.setPen(QPen(withOpacity(colors::System::secondaryText(palette()), kOutlineOpacity), kOutlineWidth));
    // The pen is centred on the card's edge and reaches 0.25 beyond it. The inset of 0.5 on each
    // side keeps the whole outline, with its rounded corners, inside the widget.
    const QRectF card = QRectF(rect()).adjusted(kOutlineWidth, kOutlineWidth, -kOutlineWidth, -kOutlineWidth);
    painter.drawRoundedRect(card, radius100, radius100);
}

// Builds the URL from its separate parts, so none of them is parsed again as part of a whole
// address. In strict mode Qt doesn't repair malformed parts, as its tolerant mode would; they make
// the URL invalid. Port, query and fragment are set only when the link has them.
QUrl RemoteMessageBanner::urlToOpen(const OpenableLink& link) {
    QUrl url;
    url.setScheme(toQt(link.scheme));
    url.setHost(toQt(link.host), QUrl::StrictMode);
    if (link.port)
        url.setPort(*link.port);
    url.setPath(toQt(link.path), QUrl::StrictMode);
    if (link.query)
        url.setQuery(toQt(*link.query), QUrl::StrictMode);
    if (link.fragment)
        url.setFragment(toQt(*link.fragment), QUrl::StrictMode);
    return url;
}

void RemoteMessageBanner::openLink() const {
    // Reads the presentation at the time of the click, so the button follows the latest message
    // without being reconnected.
    if (presentation_ && presentation_->buttonURL)
        QDesktopServices::openUrl(urlToOpen(*presentation_->buttonURL));
}

}  // namespace penloom
