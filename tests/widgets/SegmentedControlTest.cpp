#include "Penloom/widgets/SegmentedControl.h"

#include <QAbstractButton>
#include <gtest/gtest.h>

#include <vector>

namespace penloom {
namespace {

// Each segment is named for assistive tools after its label, and renamed with it; labels of another count are ignored.
TEST(SegmentedControlTest, SegmentsAreNamedAfterTheirLabelsAndRenamedWithThem) {
    SegmentedControl control({"Design", "Formula"});
    const struct {
        const char* name;
        std::vector<QString> labels;
        std::vector<QString> shown;
    } cases[] = {
        {"the same labels", {"Design", "Formula"}, {"Design", "Formula"}},
        {"one relabelled", {"Design", "Equation"}, {"Design", "Equation"}},
        {"both relabelled", {"Look", "Formula"}, {"Look", "Formula"}},
        {"another count", {"A", "B", "C"}, {"Look", "Formula"}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.name);
        control.setLabels(each.labels);
        for (int i = 0; i < control.count(); ++i) {
            EXPECT_EQ(control.segment(i)->text(), each.shown[static_cast<std::size_t>(i)]);
            EXPECT_EQ(control.segment(i)->accessibleName(), each.shown[static_cast<std::size_t>(i)]);
        }
    }
}

}  // namespace
}  // namespace penloom
