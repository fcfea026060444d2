/*
 * Puts a type menu above the rows that the base class builds from the configuration. Data flows
 * both ways: `refreshContent` moves the menu to the configuration's type, and `choose` writes a
 * new configuration when the user picks an entry. Titles and types share one item model, and an
 * entry is a type exactly when it carries data under `Qt::UserRole`; choosing and painting both
 * rely on that mark.
 */
#include "Penloom/inspector/LSystemPatternSection.h"

#include "OrvaneCore/ui/bridge/QtText.h"
#include "OrvaneCore/ui/style/PaletteColors.h"
#include "Penloom/inspector/model/LSystemSectionRows.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/generative/LSystemConfig.h"
#include "Penloom/widgets/LocalizedText.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QSignalBlocker>
#include <QStandardItemModel>

namespace penloom {

LSystemPatternSection::LSystemPatternSection(LayerPtr layer, DocumentEditor& editor, RandomSource& random,
                                             QWidget* parent)
    : DedicatedPatternSection(std::move(layer), editor, typeid(LSystemConfig), &LSystemSectionRows::rows, random,
                              parent) {
    // Runs in the constructor's body, since it needs the base class's `content()` and `frame()` to
    // exist.
    buildTypeRow();
}

LSystemPatternSection::LSystemPatternSection(LayerPtr layer, PatternEditProtocol& protocol, RandomSource& random,
                                             QWidget* parent)
    : DedicatedPatternSection(std::move(layer), protocol, typeid(LSystemConfig), &LSystemSectionRows::rows, random,
                              parent) {
    buildTypeRow();
}

void LSystemPatternSection::buildTypeRow() {
    auto* row = new QWidget;
    auto* line = new QHBoxLayout(row);
    line->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(localizedText("Inspector.Pattern.lSystemTypeLabel"));
    typeMenu_ = new QComboBox;
    typeMenu_->setAccessibleName(label->text());
    label->setBuddy(typeMenu_);
    line->addWidget(label);
    line->addStretch(1);
    line->addWidget(typeMenu_);

    // The menu is the model's parent, so the two are destroyed together.
    auto* entries = new QStandardItemModel(typeMenu_);
    for (const LSystemSectionRows::MenuGroup& group : LSystemSectionRows::menuGroups()) {
        // A title is neither selectable nor reached by the arrow keys.
        auto* title = new QStandardItem(localizedText(group.titleKey));
        title->setFlags(Qt::NoItemFlags);
        QFont font = title->font();
        font.setBold(true);
        title->setFont(font);
        entries->appendRow(title);
        for (const LSystemType type : group.types) {
            auto* option = new QStandardItem(orvane::toQt(displayName(type)));
            // The type travels as data because a row's index does not give it: with two types in
            // the first group, its title is at 0, its types at 1 and 2, and the next title at 3.
            option->setData(static_cast<int>(type), Qt::UserRole);
            entries->appendRow(option);
        }
    }
    typeMenu_->setModel(entries);
    // Comes after `setModel`, as the painting reads and writes the entries through the menu.
    paintGroupTitles();
    // Only the user's choice writes: a type brought back by undo or redo is shown and records nothing.
    connect(typeMenu_, &QComboBox::activated, this, &LSystemPatternSection::choose);
    // Index 0 places the menu above the rows already in the layout.
    content().insertWidget(0, row);
    refresh();
}

void LSystemPatternSection::choose(int entry) {
    const QVariant type = typeMenu_->itemData(entry, Qt::UserRole);
    // Held in a local so that `current` stays valid until the new configuration has been made from
    // it.
    const PatternConfigPtr config = frame().config();
    const auto* current = dynamic_cast<const LSystemConfig*>(config.get());
    if (!type.isValid() || !current)
        return;
    frame().write(std::make_shared<LSystemConfig>(
        LSystemSectionRows::withType(*current, static_cast<LSystemType>(type.toInt()))));
    frame().commit();
}

void LSystemPatternSection::changeEvent(QEvent* event) {
    DedicatedPatternSection::changeEvent(event);
    if (event->type() == QEvent::PaletteChange && typeMenu_)
        paintGroupTitles();
}

// The brush is stored in the model as a fixed colour and does not follow the palette, so each
// palette change calls this again.
void LSystemPatternSection::paintGroupTitles() {
    // The dimmed text colour of the moment: a disabled entry's own colour is too faint for a title.
    const QBrush dimmed(orvane::colors::System::secondaryText(typeMenu_->palette()));
    for (int entry = 0; entry < typeMenu_->count(); ++entry)
        if (!typeMenu_->itemData(entry, Qt::UserRole).isValid())
            typeMenu_->setItemData(entry, dimmed, Qt::ForegroundRole);
}

void LSystemPatternSection::refreshContent(const PatternConfig& config) {
    DedicatedPatternSection::refreshContent(config);
    if (!typeMenu_)
        return;
    // Setting the index in code does not send `activated`, so nothing is written back; the blocker
    // also keeps `currentIndexChanged` from other listeners.
    const QSignalBlocker blocker(typeMenu_);
    // The reference cast throws for any other configuration type. A type missing from the menu
    // gives index -1, which leaves no entry selected.
    typeMenu_->setCurrentIndex(
        typeMenu_->findData(static_cast<int>(dynamic_cast<const LSystemConfig&>(config).type), Qt::UserRole));
}

}  // namespace penloom
