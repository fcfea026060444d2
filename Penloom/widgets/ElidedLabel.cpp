#include "Penloom/widgets/ElidedLabel.h"

#include <QPainter>
#include <QStyle>

#include <algorithm>
#include <vector>

namespace penloom {
namespace {

/// The least width shows a few characters and the ellipsis.
constexpr int kLeastCharacters = 8;

/// The ways of cutting a text short that `elidedApart` tries, in turn.
enum class ElisionForm { middle, end, start, aroundDifference };
constexpr int kElisionForms = 4;
/// How many characters before the first that tells a text apart stay in sight when it is cut around it.
constexpr qsizetype kLeadBeforeDifference = 3;

/// How far `texts[index]` runs alike from its start with the most alike of the other, different texts.
qsizetype sharedStart(const QStringList& texts, qsizetype index) {
    const QString& text = texts[index];
    qsizetype longest = 0;
    for (qsizetype other = 0; other < texts.size(); ++other) {
        if (other == index || texts[other] == text)
            continue;
        const QString& next = texts[other];
        qsizetype shared = 0;
        while (shared < text.size() && shared < next.size() && text[shared] == next[shared])
            ++shared;
        longest = std::max(longest, shared);
    }
    return longest;
}

QString elided(const QStringList& texts, qsizetype index, ElisionForm form, const QFontMetrics& metrics, int width) {
    const QString& text = texts[index];
    switch (form) {
    case ElisionForm::middle: return metrics.elidedText(text, Qt::ElideMiddle, width);
    case ElisionForm::end: return metrics.elidedText(text, Qt::ElideRight, width);
    case ElisionForm::start: return metrics.elidedText(text, Qt::ElideLeft, width);
    case ElisionForm::aroundDifference: break;
    }
    const qsizetype from = std::max<qsizetype>(0, sharedStart(texts, index) - kLeadBeforeDifference);
    if (from == 0)
        return metrics.elidedText(text, Qt::ElideRight, width);
    const QString ellipsis(QChar(0x2026));
    const QString rest = metrics.elidedText(text.mid(from), Qt::ElideRight, width - metrics.horizontalAdvance(ellipsis));
    return ellipsis + rest;
}

}  // namespace

QStringList elidedApart(const QStringList& texts, const QFontMetrics& metrics, int width) {
    std::vector<int> forms(static_cast<std::size_t>(texts.size()), 0);
    // Forms only advance, so this ends after at most `kElisionForms` rounds.
    for (;;) {
        QStringList shown;
        for (qsizetype index = 0; index < texts.size(); ++index)
            shown.append(elided(texts, index, ElisionForm(forms[static_cast<std::size_t>(index)]), metrics, width));
        // A text that reads as another does takes its next form; the others keep theirs.
        bool isChanged = false;
        for (qsizetype index = 0; index < texts.size(); ++index) {
            int& form = forms[static_cast<std::size_t>(index)];
            for (qsizetype other = 0; other < texts.size() && form + 1 < kElisionForms; ++other)
                if (other != index && shown[other] == shown[index] && texts[other] != texts[index]) {
                    ++form;
                    isChanged = true;
                    break;
                }
        }
        if (!isChanged)
            return shown;
    }
}

ElidedLabel::ElidedLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {
    setTextFormat(Qt::PlainText);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

QSize ElidedLabel::minimumSizeHint() const {
    const QSize full = QLabel::minimumSizeHint();
    return {std::min(full.width(), fontMetrics().averageCharWidth() * kLeastCharacters), full.height()};
}

void ElidedLabel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect area = contentsRect();
    const QString shown = fontMetrics().elidedText(text(), Qt::ElideRight, area.width());
    setToolTip(shown == text() ? QString() : text());
    style()->drawItemText(&painter, area, static_cast<int>(alignment()), palette(), isEnabled(), shown,
                          foregroundRole());
}

}  // namespace penloom
