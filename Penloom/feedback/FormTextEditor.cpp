/*
 * Stacks a header over a painted panel that holds a frameless text editor. Typing reaches the
 * owner through textEdited, while setText changes the same editor with that signal held back by
 * isSettingText_. An event filter on the editor follows its focus and has the panel repainted with
 * or without the ring.
 */
#include "Penloom/feedback/FormTextEditor.h"

#include "OrvaneCore/ui/modifiers/LimitLengthModifier.h"
#include "OrvaneCore/ui/style/PaletteColors.h"
#include "Penloom/feedback/FormFieldHeader.h"

#include <QBoxLayout>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPlainTextEdit>

namespace penloom {
namespace {

constexpr int kEditorSpacing = 8;
constexpr qreal kCornerRadius = 8;
constexpr QMargins kTextMargins(4, 8, 4, 8);
constexpr int kMinimumHeight = 160;

/// The rounded text background behind the editor, outlined in the highlight colour while the editor has focus.
class RoundedTextBackground final : public QWidget {
public:
    using QWidget::QWidget;

    // Setting this does not repaint by itself, so eventFilter calls update() afterwards.
    bool hasFocusRing = false;

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        // Moving the frame half a pixel inward keeps a one-pixel outline within the widget: at a
        // width of 100 it runs from 0.5 to 99.5, and the pen covers whole pixels.
        const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        QPainterPath shape;
        shape.addRoundedRect(frame, kCornerRadius, kCornerRadius);
        painter.fillPath(shape, palette().color(QPalette::Base));
        const QColor outline =
            hasFocusRing ? palette().color(QPalette::Highlight) : orvane::colors::System::separator(palette());
        painter.setPen(QPen(outline, hasFocusRing ? 2 : 1));
        painter.drawPath(shape);
    }
};

}  // namespace

FormTextEditor::FormTextEditor(const QString& label, std::size_t maxLength, QWidget* parent)
    : QWidget(parent), header_(new FormFieldHeader(label)), background_(new RoundedTextBackground),
      editor_(new QPlainTextEdit) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(kEditorSpacing);
    column->addWidget(header_);

    auto* inset = new QVBoxLayout(background_);
    inset->setContentsMargins(kTextMargins);
    editor_->setFrameShape(QFrame::NoFrame);
    // The viewport would otherwise fill its rectangle and hide the rounded background.
    editor_->viewport()->setAutoFillBackground(false);
    editor_->setTabChangesFocus(true);  // Tab leaves the editor, so the buttons stay reachable by keyboard
    editor_->installEventFilter(this);
    orvane::limitLength(maxLength, *editor_);
    connect(editor_, &QPlainTextEdit::textChanged, this, [this] {
        if (!isSettingText_)
            Q_EMIT textEdited(editor_->toPlainText());
    });
    inset->addWidget(editor_);
    background_->setMinimumHeight(kMinimumHeight);
    column->addWidget(background_, 1);
    setFocusProxy(editor_);
}

void FormTextEditor::setText(const QString& text) {
    if (editor_->toPlainText() == text)
        return;
    // setPlainText emits textChanged before it returns, so the flag must be set around the call.
    // It silences textEdited alone; other listeners of the editor still hear the change.
    isSettingText_ = true;
    editor_->setPlainText(text);
    isSettingText_ = false;
}

void FormTextEditor::setCounterText(const std::optional<QString>& text) {
    header_->setCounterText(text);
}

void FormTextEditor::setReadOnly(bool isReadOnly) {
    editor_->setReadOnly(isReadOnly);
}

bool FormTextEditor::eventFilter(QObject* watched, QEvent* event) {
    if (watched == editor_ && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut)) {
        // The cast relies on the constructor, which makes background_ a RoundedTextBackground.
        static_cast<RoundedTextBackground*>(background_)->hasFocusRing = event->type() == QEvent::FocusIn;
        background_->update();
    }
    // The event is only observed; the base filter returns false, so the editor still handles its
    // own focus.
    return QWidget::eventFilter(watched, event);
}

}  // namespace penloom
