#pragma once

#include "Penloom/inspector/model/TristateState.h"

#include <QAbstractButton>

#include <functional>

namespace penloom {

/// A check box that can also show a mixed state, for a group of which only some members are on. It only shows the
/// state that its owner gives it: a click runs the action and changes nothing by itself. The whole square, its
/// corners included, takes the click; Space clicks it from the keyboard.
class TristateCheckbox : public QAbstractButton {
    Q_OBJECT

public:
    static constexpr int kSide = 16;

    TristateCheckbox(TristateState state, std::function<void()> action, QWidget* parent = nullptr);

    void setState(TristateState state);
    [[nodiscard]] TristateState state() const noexcept { return state_; }
    /// Whether the state is drawn in the accent colour: mixed and on.
    [[nodiscard]] static bool usesAccent(TristateState state) noexcept { return state != TristateState::off; }

    [[nodiscard]] QSize sizeHint() const override { return {kSide, kSide}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    [[nodiscard]] bool hitButton(const QPoint& point) const override { return rect().contains(point); }

private:
    TristateState state_;
    std::function<void()> action_;
};

}  // namespace penloom
