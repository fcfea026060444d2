#pragma once

#include "Penloom/remote/RemoteMessagePresentation.h"
#include "platform/system/Signal.h"

#include <QWidget>

class QLabel;
class QUrl;
class QPushButton;

namespace orvane {
class SymbolButton;
class SymbolView;
}  // namespace orvane

namespace penloom {

/// A remote message over the top of the canvas: symbol, title, body, the optional link and, for a dismissable
/// message, a close button.
class RemoteMessageBanner : public QWidget {
public:
    static constexpr int kWidth = 460;
    static constexpr const char* kObjectName = "remoteMessageBanner";

    /// The close button was pressed.
    platform::Signal<> dismissRequested;

    explicit RemoteMessageBanner(QWidget* parent = nullptr);

    /// What the link button opens: the address put together from its parts, never read again from its text.
    [[nodiscard]] static QUrl urlToOpen(const OpenableLink& link);

    /// Shows the message, or hides the banner when there is none. An equal message changes nothing.
    void setPresentation(std::optional<RemoteMessagePresentation> presentation);
    [[nodiscard]] const std::optional<RemoteMessagePresentation>& presentation() const noexcept {
        return presentation_;
    }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void openLink() const;

    std::optional<RemoteMessagePresentation> presentation_;
    QWidget* symbolSlot_;
    orvane::SymbolView* symbol_ = nullptr;
    QLabel* title_;
    QLabel* body_;
    QPushButton* link_;
    orvane::SymbolButton* close_;
};

}  // namespace penloom
