#pragma once

#include <QFont>

class QLabel;
class QString;

namespace orvane {

/// The roles of text, from the largest to the smallest.
enum class TextStyle { largeTitle, title, title2, title3, headline, body, subheadline, footnote };

/// The desktop's font in the size and weight of `style`.
[[nodiscard]] QFont fontFor(TextStyle style);
/// The same in bold.
[[nodiscard]] QFont boldFontFor(TextStyle style);
/// The desktop's fixed-width font in the size of `style`.
[[nodiscard]] QFont monospacedFontFor(TextStyle style);

/// A label, still without a parent, that shows `text` as it stands: markup in it is not interpreted.
[[nodiscard]] QLabel* makeLabel(const QString& text, TextStyle style = TextStyle::body);
/// The same in the dimmed text colour.
[[nodiscard]] QLabel* makeSecondaryLabel(const QString& text, TextStyle style = TextStyle::body);

}  // namespace orvane
