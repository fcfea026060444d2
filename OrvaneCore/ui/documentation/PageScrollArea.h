#pragma once

#include <QScrollArea>

class QVBoxLayout;

namespace orvane {

/// Scrolls a column of rows that touch each other, take the full width and are inset from the edges.
class PageScrollArea : public QScrollArea {
    Q_OBJECT

public:
    PageScrollArea();

    /// Takes over `row` and puts it below the others.
    void addRow(QWidget* row);

private:
    QVBoxLayout* column_;
};

}  // namespace orvane
