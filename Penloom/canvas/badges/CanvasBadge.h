#pragma once

#include <QPropertyAnimation>
#include <QWidget>

#include <chrono>

namespace penloom {

/// A capsule with a symbol and a label that fades in and out over the canvas. Hidden at first; it takes no input.
class CanvasBadge : public QWidget {
public:
    /// Whether it is shown or on its way there.
    [[nodiscard]] bool isPresented() const noexcept { return isPresented_; }
    void setPresented(bool isPresented);

protected:
    /// The side of the square that the symbol gets.
    static constexpr int kSymbolSide = 14;

    /// Takes over `symbol`. `label` is shown as it stands.
    CanvasBadge(QWidget* symbol, const QString& label, std::chrono::milliseconds fadeDuration, QWidget* parent);

    void paintEvent(QPaintEvent* event) override;

private:
    QPropertyAnimation fade_;
    bool isPresented_ = false;
};

}  // namespace penloom
