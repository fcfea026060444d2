#pragma once

#include "Penloom/document/PenloomDocument.h"
#include "Penloom/export/plotserver/sheet/InkrelaySendModel.h"

#include <QDialog>

#include <array>
#include <functional>

class QCheckBox;
class QLabel;
class QPushButton;

namespace penloom {

class IntegerSliderRow;

/// The options of a plot job before it is sent: it loads the server's defaults, lets the user change them, warns when
/// an automatic start would plot a calibration figure, and hands the options to `onSend` on Send. It sends nothing
/// itself. Closing it drops a running load.
class InkrelaySendSheet : public QDialog {
public:
    using SendHandler = std::function<void(const InkrelayJobOptions&)>;

    InkrelaySendSheet(std::shared_ptr<const PenloomDocument> document, std::string hostname, std::string apiKey,
                      double exportResolutionMM, SendHandler onSend, QWidget* parent = nullptr);
    ~InkrelaySendSheet() override;

    [[nodiscard]] InkrelaySendModel& model() noexcept { return model_; }
    [[nodiscard]] QPushButton* sendButton() const noexcept { return send_; }
    [[nodiscard]] QPushButton* retryButton() const noexcept { return retry_; }
    [[nodiscard]] QLabel* failureLabel() const noexcept { return failure_; }
    [[nodiscard]] QLabel* calibrationWarning() const noexcept { return warning_; }
    /// The toggle of an option, by the key of its label ("InkrelaySend.optimizeHeader").
    [[nodiscard]] QCheckBox* toggle(std::string_view labelKey) const;
    /// The rows of the pen-down speed, the pen-up speed and the acceleration.
    [[nodiscard]] IntegerSliderRow* speedRow(int index) const { return speedRows_.at(static_cast<std::size_t>(index)); }

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    struct Toggle {
        std::string_view key;
        bool InkrelayJobOptions::*field;
        QCheckBox* box = nullptr;
    };

    [[nodiscard]] QWidget* makeLoadingPage();
    [[nodiscard]] QWidget* makeFailedPage();
    [[nodiscard]] QWidget* makeLoadedPage();
    [[nodiscard]] QWidget* makeFooter();
    [[nodiscard]] QCheckBox* makeToggle(std::string_view key, bool InkrelayJobOptions::*field);
    void toggled(bool InkrelayJobOptions::*field, bool isOn);
    void showState();
    void showOptions();

    std::shared_ptr<const PenloomDocument> document_;
    std::string hostname_;
    SendHandler onSend_;
    InkrelaySendModel model_;
    bool hasLoaded_ = false;
    std::vector<Toggle> toggles_;
    std::vector<IntegerSliderRow*> speedRows_;
    std::array<QWidget*, 3> pages_{};
    QLabel* failure_ = nullptr;
    QPushButton* retry_ = nullptr;
    QLabel* warning_ = nullptr;
    QPushButton* send_ = nullptr;
    std::vector<platform::Connection> connections_;
};

}  // namespace penloom
