#pragma once

#include <QAbstractButton>

#include <string>

namespace orvane {

/// A frameless button that is one dimmed icon. It takes the accent colour while pressed or focused by keyboard.
class SymbolButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit SymbolButton(QWidget* parent = nullptr);

    /// `help` is the tool tip and the accessible name, shown as it stands.
    void setSymbol(std::string iconName, const QString& help);
    [[nodiscard]] const std::string& iconName() const noexcept { return iconName_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::string iconName_;
};

}  // namespace orvane
