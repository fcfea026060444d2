/*
 * Builds its whole content once, in the constructor: a row with a symbol and a semibold title,
 * then a nested column with a wrapping explanation and a button that looks like a link. Afterwards
 * only the button is kept, and its clicks run the given function.
 */
#include "Penloom/feedback/FeedbackHeaderView.h"

#include "OrvaneCore/ui/controls/SymbolView.h"
#include "OrvaneCore/ui/style/PaletteColors.h"
#include "OrvaneCore/ui/style/TextStyle.h"

#include <QBoxLayout>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>

namespace penloom {
namespace {

constexpr int kHeaderSpacing = 8;

}  // namespace

FeedbackHeaderView::FeedbackHeaderView(const std::string& symbol, const QString& title, const QString& subtitle,
                                       const QString& faqTitle, std::function<void()> onFAQTap, QWidget* parent)
    : QWidget(parent), faqButton_(new QPushButton(faqTitle)) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kHeaderSpacing);

    auto* titleRow = new QHBoxLayout;
    const QFont titleFont = orvane::fontFor(orvane::TextStyle::title2);
    // The symbol takes its size from the line height of the title font, so the two match.
    auto* symbolView = new orvane::SymbolView(symbol, QFontMetrics(titleFont).height());
    orvane::setSecondaryForeground(*symbolView);
    titleRow->addWidget(symbolView);
    QLabel* titleLabel = orvane::makeLabel(title, orvane::TextStyle::title2);
    titleLabel->setObjectName("title");
    QFont semibold = titleFont;
    semibold.setWeight(QFont::DemiBold);
    titleLabel->setFont(semibold);
    titleRow->addWidget(titleLabel);
    titleRow->addStretch();
    // Until this call the row has no parent; now this widget also becomes the parent of the symbol
    // and the title.
    column->addLayout(titleRow);

    auto* textColumn = new QVBoxLayout;
    QLabel* subtitleLabel = orvane::makeSecondaryLabel(subtitle);
    subtitleLabel->setObjectName("subtitle");
    subtitleLabel->setWordWrap(true);
    textColumn->addWidget(subtitleLabel);

    faqButton_->setObjectName("faqButton");
    faqButton_->setFlat(true);
    faqButton_->setCursor(Qt::PointingHandCursor);
    faqButton_->setStyleSheet("QPushButton { border: none; padding: 0; text-align: left; }");
    orvane::followPalette(*faqButton_, QPalette::ButtonText, orvane::colors::System::accent);
    connect(faqButton_, &QPushButton::clicked, this, [tap = std::move(onFAQTap)] {
        if (tap)
            tap();
    });
    // Without the alignment the button could stretch across the column, and the empty space beside
    // its text would react to clicks too.
    textColumn->addWidget(faqButton_, 0, Qt::AlignLeft);
    column->addLayout(textColumn);
}

}  // namespace penloom
