/*
 * Gives a label the footnote font and secondary colour, and lets it wrap without being squeezed
 * below its preferred height.
 */
#include "OrvaneCore/ui/modifiers/FootnoteModifier.h"

#include "OrvaneCore/ui/style/PaletteColors.h"
#include "OrvaneCore/ui/style/TextStyle.h"

#include <QLabel>

namespace orvane {

void footnoteStyle(QLabel& label) {
    label.setFont(fontFor(TextStyle::footnote));
    setSecondaryForeground(label);
    label.setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Minimum);
    label.setWordWrap(true);
}

}  // namespace orvane
