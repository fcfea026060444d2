/*
 * Lets the user edit the plot server's hostname and API key and try the connection, while the
 * model holds the state. Typing goes from the fields to the model; the model's `changed` signal
 * comes back to showState, which redraws the test button and the two status labels but leaves the
 * fields alone, so the cursor is not disturbed. The fields are filled from the model once, in the
 * constructor.
 */
#include "Penloom/settings/PlotServerSettingsPane.h"

#include "OrvaneCore/ui/style/PaletteColors.h"
#include "Penloom/foundation/BundleInfo.h"
#include "Penloom/foundation/Localization.h"
#include "Penloom/sending/InkrelayLogoHeader.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace penloom {
namespace {

/// The key of the program's information that names the plot server project's web page.
constexpr std::string_view kProjectPageKey = "InkrelayProjectPage";

QString text(std::string_view key) {
    return QString::fromStdString(localizedString(key));
}

QLabel* headline(std::string_view key) {
    auto* label = new QLabel(text(key));
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    return label;
}

QLabel* secondary(std::string_view key) {
    auto* label = new QLabel(text(key));
    label->setWordWrap(true);
    orvane::setSecondaryForeground(*label);
    return label;
}

}  // namespace

PlotServerSettingsPane::PlotServerSettingsPane(RemoteAPIClient client, QWidget* parent)
    : QWidget(parent), model_(std::move(client)) {
    setAccessibleName(text("Settings.Inkrelay.modalTitle"));

    hostname_ = new QLineEdit(QString::fromStdString(model_.hostname()));
    hostname_->setPlaceholderText(text("Settings.Inkrelay.hostnamePlaceholder"));
    orvane::setSecondaryPlaceholder(*hostname_);
    apiKey_ = new QLineEdit(QString::fromStdString(model_.apiKey()));
    apiKey_->setEchoMode(QLineEdit::Password);
    apiKey_->setInputMethodHints(Qt::ImhHiddenText | Qt::ImhNoPredictiveText | Qt::ImhSensitiveData);
    test_ = new QPushButton(text("Settings.Inkrelay.testConnection"));
    test_->setAutoDefault(false);
    result_ = new QLabel;
    result_->setWordWrap(true);
    keyError_ = new QLabel;
    keyError_->setWordWrap(true);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new InkrelayLogoHeader(text("Settings.Inkrelay.modalTitle")));
    layout->addWidget(headline("Settings.Inkrelay.aboutHeader"));
    layout->addWidget(secondary("Settings.Inkrelay.aboutBody"));
    // The project's page is the program's configuration; without one there is no link.
    if (const auto page = BundleInfo::main().text(kProjectPageKey); page && !page->empty()) {
        // Both parts are escaped because the label reads them as HTML: a quote in the address
        // would otherwise end the href. The two-argument arg fills both places in one pass, so a
        // percent-encoded %2F in the address is not taken for the second place.
        auto* link = new QLabel(QStringLiteral("<a href=\"%1\">%2</a>")
                                    .arg(QString::fromStdString(*page).toHtmlEscaped(),
                                         text("Settings.Inkrelay.aboutLink").toHtmlEscaped()));
        link->setObjectName("aboutLink");
        link->setTextFormat(Qt::RichText);
        link->setOpenExternalLinks(true);
        layout->addWidget(link);
    }
    layout->addSpacing(8);
    layout->addWidget(headline("Settings.Inkrelay.connectionHeader"));
    layout->addWidget(new QLabel(text("Settings.Inkrelay.hostnameLabel")));
    layout->addWidget(hostname_);
    layout->addWidget(new QLabel(text("Settings.Inkrelay.apiKeyLabel")));
    layout->addWidget(apiKey_);
    layout->addWidget(keyError_);
    layout->addWidget(secondary("Settings.Inkrelay.apiKeyFooter"));
    layout->addWidget(result_);
    // Leading alignment keeps the button at its own width; without it the column would stretch it.
    layout->addWidget(test_, 0, Qt::AlignLeading);
    layout->addStretch();

    // textEdited fires for the user's edits and not for setText, so filling a field from code
    // would not write back to the model.
    connect(hostname_, &QLineEdit::textEdited, this,
            [this](const QString& value) { model_.hostnameChanged(value.toStdString()); });
    connect(apiKey_, &QLineEdit::textEdited, this,
            [this](const QString& value) { model_.apiKeyChanged(value.toStdString()); });
    connect(test_, &QPushButton::clicked, this, [this] { model_.testConnection(); });
    changed_ = model_.changed.connect([this] { showState(); });
    // This must follow the addWidget calls: until then the labels have no parent, and a parentless
    // widget made visible opens as a window of its own.
    showState();
}

PlotServerSettingsPane::~PlotServerSettingsPane() = default;

void PlotServerSettingsPane::showState() {
    using Kind = InkrelaySettingsModel::ConnectionState::Kind;
    const auto& state = model_.connectionState();
    // While a test runs the button is renamed and disabled, so a second click cannot start
    // another.
    test_->setText(text(model_.isTesting() ? "Settings.Inkrelay.testing" : "Settings.Inkrelay.testConnection"));
    test_->setEnabled(model_.canTestConnection() && !model_.isTesting());
    QPalette palette = result_->palette();
    palette.setColor(QPalette::WindowText,
                     state.kind == Kind::success ? QColor(0x2E, 0x9E, 0x4F) : QColor(0xE0, 0x7B, 0x00));
    result_->setPalette(palette);
    // Idle hides the label, success puts the state's text into a format, and the other kinds show
    // the text as it is, in orange. A hidden label takes no room, so showing one changes the
    // page's size hint; SettingsWindow watches the page's layout requests to resize with it.
    result_->setVisible(state.kind != Kind::idle);
    result_->setText(state.kind == Kind::success
                         ? QString::fromStdString(localizedFormat("Settings.Inkrelay.successFormat%@", state.text))
                         : QString::fromStdString(state.text));
    keyError_->setVisible(model_.keyStorageError().has_value());
    keyError_->setText(QString::fromStdString(model_.keyStorageError().value_or("")));
    QPalette errorPalette = keyError_->palette();
    errorPalette.setColor(QPalette::WindowText, QColor(0xD7, 0x30, 0x27));
    keyError_->setPalette(errorPalette);
}

}  // namespace penloom
