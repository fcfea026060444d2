/*
 * Draws a toast as a button that paints itself and leaves clicks to QAbstractButton. Measuring and
 * painting use the same font, margins and wrapping rule, so the box that sizeWithin works out has
 * room for the lines that paintEvent draws. The background colour is looked up at each paint and
 * so follows the palette.
 */
#include "OrvaneCore/ui/toast/ToastView.h"

#include "OrvaneCore/ui/bridge/QtText.h"
#include "OrvaneCore/ui/style/Icons.h"
#include "OrvaneCore/ui/style/PaletteColors.h"
#include "OrvaneCore/ui/style/TextStyle.h"
#include "OrvaneCore/utilities/design/DesignTokens.h"

#include <QPainter>
#include <QTextDocument>
#include <QtMath>

namespace orvane {
namespace {

using Style = ToastViewModel::ToastStyle;

/// In the order of `ToastStyle`.
constexpr std::string_view kSymbols[] = {"info", "warning", "error", "success", "update"};

QColor backgroundOf(Style style, const QPalette& palette) {
    switch (style) {
    case Style::warning:
        return resolved(colors::Result::warning, palette);
    case Style::error:
        return resolved(colors::Result::error, palette);
    case Style::success:
        return resolved(colors::Result::success, palette);
    case Style::info:
    case Style::update:
        break;
    }
    return colors::System::accent(palette);
}

/// Messages quote paths and addresses, so a word too long for a line has to break as well.
QTextOption messageWrapping() {
    QTextOption option(Qt::AlignLeft | Qt::AlignVCenter);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    return option;
}

}  // namespace

ToastView::ToastView(QWidget* parent) : QAbstractButton(parent) {
    setFont(fontFor(TextStyle::title3));
    // A click on the toast leaves the keyboard focus where it was.
    setFocusPolicy(Qt::NoFocus);
    setCursor(Qt::PointingHandCursor);
}

void ToastView::setContent(const ToastViewModel& viewModel) {
    style_ = viewModel.style;
    message_ = toQt(viewModel.message);
    // The message is painted, not set as the button's text, so assistive tools would find no name
    // without this.
    setAccessibleName(message_);
    // Qualified because the inherited icon() hides the free function. With a tint of its own the
    // symbol does not follow the palette.
    setIcon(orvane::icon(kSymbols[static_cast<std::size_t>(style_)], Qt::white));
}

void ToastView::setOpacity(double opacity) {
    opacity_ = opacity;
    update();
}

QSize ToastView::sizeWithin(int maxWidth) const {
    const QMargins margins = messageMargins();
    QTextDocument text;
    text.setDocumentMargin(0);
    text.setDefaultFont(font());
    text.setDefaultTextOption(messageWrapping());
    text.setPlainText(message_);
    // Not below the symbol's side: a maximum narrower than the margins would otherwise give a
    // negative width, which QTextDocument takes as no wrapping at all.
    text.setTextWidth(std::max(symbolSide(), maxWidth - margins.left() - margins.right()));
    // The ideal width is what the laid-out lines really use, so a short message gets a narrow box;
    // rounding up avoids cutting off a fraction of a pixel.
    return QSize(qCeil(text.idealWidth()), qCeil(text.size().height())).grownBy(margins);
}

QSize ToastView::sizeHint() const {
    return sizeWithin(QWIDGETSIZE_MAX);
}

void ToastView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setOpacity(opacity_);
    painter.setPen(Qt::NoPen);
    painter.setBrush(backgroundOf(style_, palette()));
    painter.drawRoundedRect(rect(), radius150, radius150);

    icon().paint(&painter, spacing200, (height() - symbolSide()) / 2, symbolSide(), symbolSide());
    painter.setPen(Qt::white);
    painter.drawText(rect().marginsRemoved(messageMargins()), message_, messageWrapping());
}

int ToastView::symbolSide() const {
    return fontMetrics().height() + spacing25;
}

// The left margin holds the symbol and the gaps on both its sides.
QMargins ToastView::messageMargins() const {
    return {spacing200 + symbolSide() + spacing100, spacing150, spacing200, spacing150};
}

}  // namespace orvane
