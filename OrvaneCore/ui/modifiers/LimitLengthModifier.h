#pragma once

#include <cstddef>

class QLineEdit;
class QPlainTextEdit;

// From the next change on, these cut an editor's text to its first `max` characters as a reader counts them: a letter
// with its accents, or an emoji sequence, is one. The cut is itself a change of the text.
namespace orvane {

void limitLength(std::size_t max, QLineEdit& editor);
void limitLength(std::size_t max, QPlainTextEdit& editor);

}  // namespace orvane
