#include "Penloom/inspector/RenderStyleSection.h"

#include "OrvaneCore/ui/bridge/QtText.h"
#include "Penloom/inspector/RenderStyleParameterRows.h"
#include "Penloom/widgets/LocalizedText.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>

namespace penloom {
namespace {

template <typename Kind>
void fill(QComboBox& picker) {
    for (const Kind kind : platform::allCases<Kind>())
        picker.addItem(localizedText(RenderStyleBinding::nameKey(kind)));
}

}  // namespace

RenderStyleSection::RenderStyleSection(DocumentEditor& editor, DocumentSelection& selection, QWidget* parent)
    : QWidget(parent), binding_(editor, selection) {
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(12, 8, 12, 8);
    column->setSpacing(4);
    auto* header = new QLabel(localizedText("Inspector.RenderStyle.header"));
    QFont bold = header->font();
    bold.setBold(true);
    header->setFont(bold);
    column->addWidget(header);
    constexpr const char* kLabels[] = {"Inspector.RenderStyle.lineHeader", "Inspector.RenderStyle.fill",
                                       "Inspector.RenderStyle.repeatHeader"};
    for (std::size_t i = 0; i < 3; ++i) {
        auto* form = new QFormLayout;
        form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        pickers_[i] = new QComboBox;
        pickers_[i]->setAccessibleName(localizedText(kLabels[i]));
        form->addRow(localizedText(kLabels[i]), pickers_[i]);
        column->addLayout(form);
        rows_[i] = new RenderStyleParameterRows(binding_, static_cast<RenderStylePart>(i));
        column->addWidget(rows_[i]);
    }
    fill<LineKind>(*pickers_[0]);
    fill<FillKind>(*pickers_[1]);
    fill<RepeatKind>(*pickers_[2]);

    connect(pickers_[0], &QComboBox::activated, this, [this](int index) {
        binding_.setLineKind(static_cast<LineKind>(index));
        refresh();
    });
    connect(pickers_[1], &QComboBox::activated, this, [this](int index) {
        binding_.setFillKind(static_cast<FillKind>(index));
        refresh();
    });
    connect(pickers_[2], &QComboBox::activated, this, [this](int index) {
        binding_.setRepeatKind(static_cast<RepeatKind>(index));
        refresh();
    });
    refresh();
}

QComboBox& RenderStyleSection::picker(RenderStylePart part) const {
    return *pickers_[static_cast<std::size_t>(part)];
}

RenderStyleParameterRows& RenderStyleSection::parameterRows(RenderStylePart part) const {
    return *rows_[static_cast<std::size_t>(part)];
}

void RenderStyleSection::refresh() {
    const RenderStyle style = binding_.style();
    const int kinds[] = {static_cast<int>(style.line.kind()), static_cast<int>(style.fill.kind()),
                         static_cast<int>(style.repeats.kind())};
    for (std::size_t i = 0; i < 3; ++i) {
        const QSignalBlocker blocker(pickers_[i]);
        pickers_[i]->setCurrentIndex(binding_.isKindMixed(static_cast<RenderStylePart>(i)) ? -1 : kinds[i]);
        rows_[i]->refresh();
    }
}

}  // namespace penloom
