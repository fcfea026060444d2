/*
 * Lays out an icon tinted in a fixed colour and a bold wordmark in one row, all in the
 * constructor; nothing changes after that.
 */
#include "Penloom/sending/InkrelayLogoHeader.h"

#include "OrvaneCore/ui/style/Icons.h"
#include "OrvaneCore/ui/style/PaletteColors.h"
#include "OrvaneCore/ui/style/TextStyle.h"

#include <QHBoxLayout>
#include <QLabel>

namespace penloom {
namespace {

constexpr int kLogoHeight = 20;
constexpr QColor kLogoColor(0xE0, 0x6A, 0x1B);

}  // namespace

InkrelayLogoHeader::InkrelayLogoHeader(const QString& accessibleName, QWidget* parent) : QWidget(parent) {
    setAccessibleName(accessibleName);
    auto* mark = new QLabel;
    mark->setPixmap(orvane::icon("inkrelay-logo", kLogoColor).pixmap(kLogoHeight, kLogoHeight));
    mark->setAccessibleName(accessibleName);
    auto* wordmark = new QLabel(QStringLiteral("Inkrelay"));
    wordmark->setFont(orvane::boldFontFor(orvane::TextStyle::title3));
    wordmark->setAccessibleName(accessibleName);

    // Building the layout on this widget makes the widget the parent of both labels, which were
    // created without one, so they are deleted with it.
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(20, 14, 20, 14);
    row->addWidget(mark);
    row->addWidget(wordmark);
    row->addStretch();
}

}  // namespace penloom
