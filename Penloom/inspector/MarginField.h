#pragma once

#include "Penloom/inspector/model/FieldEntry.h"
#include "Penloom/inspector/model/MarginFieldModel.h"
#include "platform/system/Signal.h"

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QToolButton;

namespace penloom {

/// The compact field of one page margin: a bordered field in the display unit, a stepper beside it and a caption
/// under it. It writes the margin in millimetres at each committed entry and each stepper click; what a write does to
/// the document is its owner's concern.
class MarginField : public QWidget {
    Q_OBJECT

public:
    MarginField(const QString& label, std::function<double()> readMM, std::function<void(double)> writeMM,
                QWidget* parent = nullptr);

    /// Shows the margin as it is now; typed text stays unless the margin itself has changed.
    void refresh();
    /// Shows another unit, also replacing typed text.
    void setUnit(LengthUnit unit);

    [[nodiscard]] QLineEdit& field() const noexcept { return *field_; }
    [[nodiscard]] QToolButton& stepUp() const noexcept { return *up_; }
    [[nodiscard]] QToolButton& stepDown() const noexcept { return *down_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void commitText(FieldEntry::Trigger trigger);
    void step(int clicks);
    void showValue(double millimeters);

    MarginFieldModel model_;
    std::function<double()> read_;
    std::function<void(double)> write_;
    FieldEntry entry_;
    double shownValue_ = 0;
    QLineEdit* field_;
    QToolButton* up_;
    QToolButton* down_;
    platform::Connection settingsConnection_;
};

}  // namespace penloom
