#pragma once

#include "Penloom/widgets/PaperSizePicker.h"

#include <gtest/gtest.h>

#include <QString>

#include <string>

namespace test {

/// A custom paper name far too long for a picker, of an A4 sheet.
inline const std::string kLongPaperName = "Hahnemühle cold-pressed watercolour block, studio batch of the spring";

/// Chooses the size whose text starts with `name`, as the user does; false when the picker lists none.
inline bool choosePaper(penloom::PaperSizePicker& picker, const std::string& name) {
    const int index = picker.findText(QString::fromStdString(name), Qt::MatchStartsWith);
    if (index < 0)
        return false;
    picker.setCurrentIndex(index);
    Q_EMIT picker.activated(index);
    return true;
}

/// Expects the closed picker to show the start of `kLongPaperName`, shortened with "…", and the whole A4 size.
inline void expectLongPaperNameShortenedBeforeItsSize(const penloom::PaperSizePicker& picker) {
    const QString shown = picker.shownText();
    EXPECT_TRUE(shown.endsWith(" (210 × 297 mm)")) << shown.toStdString();
    EXPECT_TRUE(shown.contains(u'…')) << shown.toStdString();
    EXPECT_TRUE(shown.startsWith(u'H')) << shown.toStdString();
}

}  // namespace test
