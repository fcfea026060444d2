#pragma once

#include <QWidget>

namespace penloom {

/// The plot server's logo at the top of its sheets, leading, 20 points high.
class InkrelayLogoHeader : public QWidget {
public:
    explicit InkrelayLogoHeader(const QString& accessibleName, QWidget* parent = nullptr);
};

}  // namespace penloom
