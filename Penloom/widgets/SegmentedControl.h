#pragma once

#include <QWidget>

#include <functional>
#include <vector>

class QButtonGroup;
class QAbstractButton;

namespace penloom {

/// A row of joined buttons of which one is chosen. It reports the user's choices only; the arrow keys move between
/// the segments and Space chooses one.
class SegmentedControl : public QWidget {
    Q_OBJECT

public:
    explicit SegmentedControl(const std::vector<QString>& labels, QWidget* parent = nullptr);

    /// Told of each segment that the user chooses, also the one already chosen.
    std::function<void(int)> onChoose;

    /// Shows the segment as chosen without reporting it; −1 shows none.
    void setCurrentIndex(int index);
    [[nodiscard]] int currentIndex() const;
    /// Replaces the labels when their count is the same.
    void setLabels(const std::vector<QString>& labels);
    [[nodiscard]] QAbstractButton* segment(int index) const;
    [[nodiscard]] int count() const;

private:
    QButtonGroup* group_;
};

}  // namespace penloom
