#include "OrvaneCore/ui/modifiers/LimitLengthModifier.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextBoundaryFinder>

namespace orvane {
namespace {

/// The number of code units that the first `max` characters of `text` take.
int lengthOfPrefix(const QString& text, std::size_t max) {
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    for (std::size_t count = 0; count < max && characters.position() < text.size(); ++count)
        characters.toNextBoundary();
    return static_cast<int>(characters.position());
}

}  // namespace

void limitLength(std::size_t max, QLineEdit& editor) {
    QObject::connect(&editor, &QLineEdit::textChanged, &editor, [max, &editor] {
        const QString text = editor.text();
        const int length = lengthOfPrefix(text, max);
        if (length == text.size())
            return;
        const int caret = editor.cursorPosition();
        editor.setSelection(length, static_cast<int>(text.size()) - length);
        editor.del();
        editor.setCursorPosition(std::min(caret, length));
    });
}

void limitLength(std::size_t max, QPlainTextEdit& editor) {
    QObject::connect(&editor, &QPlainTextEdit::textChanged, &editor, [max, &editor] {
        const QString text = editor.toPlainText();
        const int length = lengthOfPrefix(text, max);
        if (length == text.size())
            return;
        QTextCursor excess(editor.document());
        excess.setPosition(length);
        excess.movePosition(QTextCursor::End, QTextCursor::KeepAnchor);
        // One undo step with the edit that caused it: undoing the cut alone would only bring it about again.
        excess.joinPreviousEditBlock();
        excess.removeSelectedText();
        excess.endEditBlock();
    });
}

}  // namespace orvane
