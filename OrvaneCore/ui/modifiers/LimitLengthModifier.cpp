#include "OrvaneCore/ui/modifiers/LimitLengthModifier.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBoundaryFinder>
#include <QValidator>

namespace orvane {
namespace {

/// The number of code units that the first `max` characters of `text` take.
int lengthOfPrefix(const QString& text, std::size_t max) {
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    for (std::size_t count = 0; count < max && characters.position() < text.size(); ++count)
        characters.toNextBoundary();
    return static_cast<int>(characters.position());
}

/// Cuts the text before anybody hears of the change.
class LengthValidator final : public QValidator {
public:
    LengthValidator(std::size_t max, QObject* parent) : QValidator(parent), max_(max) {}

    State validate(QString& text, int& caret) const override {
        const int length = lengthOfPrefix(text, max_);
        text.truncate(length);
        caret = std::min(caret, length);
        return Acceptable;
    }

private:
    std::size_t max_;
};

/// Puts `text` in the place of the last edit. As an undo step of its own, a cut could not be undone: that would only
/// bring it about again.
void amendLastEdit(QPlainTextEdit& editor, const QString& text) {
    const int caret = std::min(editor.textCursor().position(), static_cast<int>(text.size()));
    {
        const QSignalBlocker blocker(editor);
        editor.undo();
    }
    QTextCursor cursor(editor.document());
    cursor.select(QTextCursor::Document);
    cursor.insertText(text);
    cursor.setPosition(caret);
    editor.setTextCursor(cursor);
}

}  // namespace

void limitLength(std::size_t max, QLineEdit& editor) {
    editor.setValidator(new LengthValidator(max, &editor));
}

void limitLength(std::size_t max, QPlainTextEdit& editor) {
    QObject::connect(&editor, &QPlainTextEdit::textChanged, &editor, [max, &editor] {
        const QString text = editor.toPlainText();
        if (const int length = lengthOfPrefix(text, max); length < text.size())
            amendLastEdit(editor, text.first(length));
    });
}

}  // namespace orvane
