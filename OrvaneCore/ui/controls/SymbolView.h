#pragma once

#include <QWidget>

#include <string>

namespace orvane {

/// Shows one of the icons in the widget's foreground colour, as a label would show text.
class SymbolView : public QWidget {
    Q_OBJECT

public:
    SymbolView(std::string iconName, int side, QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string iconName_;
};

}  // namespace orvane
