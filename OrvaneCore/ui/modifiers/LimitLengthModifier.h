#pragma once

#include <cstddef>

class QLineEdit;
class QPlainTextEdit;

// From the next change on, these cut an editor's text to its first `max` characters as a reader counts them: a letter
// with its accents, or an emoji sequence, is one.
namespace orvane {

/// Takes the place of the editor's validator.
void limitLength(std::size_t max, QLineEdit& editor);
/// The cut is a second change of the text.
void limitLength(std::size_t max, QPlainTextEdit& editor);

}  // namespace orvane
