#pragma once

#include "Penloom/inspector/model/FieldEntry.h"
#include "Penloom/inspector/model/ParameterControlModel.h"

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;

namespace penloom {

class ContinuousSlider;

/// The numeric row of the inspector: a label, an optional hint, a number field with its unit and a slider under them.
/// It edits a value that its owner reads and writes: the slider writes at every movement, the field when Return is
/// pressed or the field is left after an edit. `onCommit` is told once at the end of each drag and each committed
/// entry, after the last write. The row never rewrites the value on its own.
class ParameterControl : public QWidget {
    Q_OBJECT

public:
    using Read = std::function<double()>;
    using Write = std::function<void(double)>;

    ParameterControl(const QString& label, ParameterControlModel model, Read read, Write write,
                     std::function<void()> onCommit = {}, QWidget* parent = nullptr);

    void setLabel(const QString& label);
    void setHint(const QString& hint);
    /// New rules (another unit, range or format): the shown text follows unless the user is typing.
    void setModel(ParameterControlModel model);
    [[nodiscard]] const ParameterControlModel& model() const noexcept { return model_; }
    /// Shows the value as it is now. Typed text stays unless the value itself has changed.
    void refresh();

    [[nodiscard]] QLineEdit& field() const noexcept { return *field_; }
    [[nodiscard]] ContinuousSlider& slider() const noexcept { return *slider_; }
    [[nodiscard]] QString text() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void commitText(FieldEntry::Trigger trigger);
    void showValue(double value);
    /// Whether the field shows `value` as `showValue` would, untouched by the user.
    [[nodiscard]] bool isShowing(double value) const;
    void followFocus();

    ParameterControlModel model_;
    Read read_;
    Write write_;
    std::function<void()> onCommit_;
    FieldEntry entry_;
    double shownValue_ = 0;
    QString shownText_;               ///< The text that `showValue` gave the field last.
    bool isShownTextCurrent_ = false;  ///< Whether `shownText_` is the current model's text for `shownValue_`.
    QLabel* label_;
    QLabel* hint_;
    QLineEdit* field_;
    ContinuousSlider* slider_;
};

}  // namespace penloom
