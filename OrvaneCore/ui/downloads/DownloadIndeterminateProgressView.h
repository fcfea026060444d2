#pragma once

#include <QWidget>

#include <functional>

namespace orvane {

/// A phase of a download that cannot be measured: a bar without a value, a cancel button and a status line.
class DownloadIndeterminateProgressView : public QWidget {
    Q_OBJECT

public:
    DownloadIndeterminateProgressView(const QString& statusText, const QString& cancelButtonLabel,
                                      std::function<void()> onCancel, QWidget* parent = nullptr);
};

}  // namespace orvane
