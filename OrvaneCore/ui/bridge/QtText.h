#pragma once

#include <QString>

#include <string_view>

namespace orvane {

/// UTF-8 text as a Qt string. `QString::toStdString` goes the other way.
[[nodiscard]] inline QString toQt(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

/// The text for a button, a tab or a menu item that shows it as it stands: those take "&" for a mnemonic.
[[nodiscard]] inline QString withoutMnemonics(QString text) {
    return text.replace(u'&', QStringLiteral("&&"));
}

}  // namespace orvane
