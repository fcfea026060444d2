/*
 * Runs `elidedApart` over lists of similar names at three widths, and checks what comes back
 * against the full name and against the other results. Widths are measured in the application's
 * font instead of being fixed in pixels, so the cases do not depend on one machine's font.
 */
#include "Penloom/widgets/ElidedLabel.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <gtest/gtest.h>

namespace penloom {
namespace {

// Names that part at their start, in their middle, at their end, or only deep inside a long shared start and end: at
// each width too narrow for them, every name reads differently from the others, within the width.
TEST(ElidedLabelTest, NamesCutShortInAListStillReadApart) {
    // No single place to cut serves them all: dropping the end would make the "at the end" names
    // alike, dropping the middle the "in the middle" ones. "three ways" needs both kept apart at
    // once, beside a short name.
    const struct {
        const char* where;
        QStringList names;
    } cases[] = {
        {"at the start", {"A-recent-document-for-the-plotter", "B-recent-document-for-the-plotter"}},
        {"in the middle", {"recent-document-A-for-the-plotter", "recent-document-B-for-the-plotter"}},
        {"at the end", {"recent-document-for-the-plotter-A", "recent-document-for-the-plotter-B"}},
        {"deep inside",
         {"a-long-shared-beginning-of-the-names-1-and-a-long-shared-ending-too",
          "a-long-shared-beginning-of-the-names-2-and-a-long-shared-ending-too",
          "a-long-shared-beginning-of-the-names-3-and-a-long-shared-ending-too"}},
        {"three ways", {"Plot of the studio 2024-05-01", "Plot of the garden 2024-05-01", "Plot of the studio 2024-05-02",
                        "Sketch"}},
    };
    const QFontMetrics metrics(QGuiApplication::font());
    for (const auto& each : cases) {
        for (const int characters : {12, 18, 24}) {
            const int width = metrics.horizontalAdvance(QString(characters, QChar('n')));
            SCOPED_TRACE(testing::Message() << each.where << ", " << characters << " characters wide");
            const QStringList shown = elidedApart(each.names, metrics, width);
            // Stops here on a different count, because the loop below uses one index for both
            // lists.
            ASSERT_EQ(shown.size(), each.names.size());
            for (qsizetype index = 0; index < shown.size(); ++index) {
                SCOPED_TRACE(shown[index].toStdString());
                EXPECT_LE(metrics.horizontalAdvance(shown[index]), width);
                // A name exactly as wide as the limit counts as fitting and must come back
                // unchanged.
                if (metrics.horizontalAdvance(each.names[index]) > width)
                    EXPECT_NE(shown[index], each.names[index]) << "cut short";
                else
                    EXPECT_EQ(shown[index], each.names[index]) << "whole where it fits";
                // Comparing with earlier names alone still covers each pair once: four names give
                // 0 + 1 + 2 + 3 = 6 comparisons.
                for (qsizetype other = 0; other < index; ++other)
                    EXPECT_NE(shown[index], shown[other]) << "reads as " << each.names[other].toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace penloom
