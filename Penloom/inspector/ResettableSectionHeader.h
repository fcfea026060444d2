#pragma once

#include "Penloom/inspector/model/SectionHeaderBusyState.h"

#include <QTimer>
#include <QWidget>

#include <functional>

class QLabel;

namespace orvane {
class ProgressSpinner;
class SymbolButton;
}  // namespace orvane

namespace penloom {

/// The header of an inspector section: its title, a spinner while the layer behind it is computed (shown only after
/// 0.15 s of it, so quick recomputations do not flicker) and buttons that randomise and reset the section's values.
/// A button is there only when its action is.
class ResettableSectionHeader : public QWidget {
    Q_OBJECT

public:
    ResettableSectionHeader(const QString& title, std::function<void()> onRandomize, std::function<void()> onReset,
                            QWidget* parent = nullptr);
    ~ResettableSectionHeader() override;

    void setTitle(const QString& title);
    /// The section's own busy state.
    void setBusy(bool isBusy);
    /// A busy state set around the header, such as the layer's computation.
    void setAmbientBusy(bool isBusy);

    [[nodiscard]] bool isSpinnerShown() const noexcept { return state_.showsSpinner(); }
    /// Null when there is no such action.
    [[nodiscard]] orvane::SymbolButton* randomizeButton() const noexcept { return randomize_; }
    [[nodiscard]] orvane::SymbolButton* resetButton() const noexcept { return reset_; }
    /// Ends the wait for the spinner at once, as if 0.15 s had passed.
    void finishWaitForTesting();

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void busyChanged();

    QLabel* title_;
    orvane::ProgressSpinner* spinner_;
    orvane::SymbolButton* randomize_ = nullptr;
    orvane::SymbolButton* reset_ = nullptr;
    bool isBusy_ = false;
    bool ambientIsBusy_ = false;
    SectionHeaderBusyState state_;
    QTimer wait_;
};

}  // namespace penloom
