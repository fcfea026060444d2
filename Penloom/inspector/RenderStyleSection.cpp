/*
 * Shows and edits the kind of line, fill and repeats for the selected layers, with the parameter
 * rows of each kind below its picker. A picker or a reset button changes the binding and then
 * calls refresh(), which reads everything back from it. refresh() also follows the selected
 * layers, so that a finished or started computation leads to another refresh. The arrays of
 * widgets share one index, the numeric value of RenderStylePart.
 */
#include "Penloom/inspector/RenderStyleSection.h"

#include "Penloom/inspector/RenderStyleParameterRows.h"
#include "Penloom/inspector/ResettableSectionHeader.h"
#include "Penloom/inspector/SectionSpacing.h"
#include "Penloom/widgets/LocalizedText.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QFormLayout>
#include <QSignalBlocker>

namespace penloom {
namespace {

// Indexed by part: 0 is the line, 1 the fill and 2 the repeats. The resets in the constructor
// follow the same order.
constexpr const char* kHeaderKeys[] = {"Inspector.RenderStyle.lineHeader", "Inspector.RenderStyle.fill",
                                       "Inspector.RenderStyle.repeatHeader"};

// The kind travels as item data because an item's position need not equal its number: the fill
// picker may list just some kinds.
template <typename Kind>
void addKind(QComboBox& picker, Kind kind) {
    picker.addItem(localizedText(RenderStyleBinding::nameKey(kind)), static_cast<int>(kind));
}

template <typename Kind>
void addAllKinds(QComboBox& picker) {
    for (const Kind kind : platform::allCases<Kind>())
        addKind(picker, kind);
}

int kindOf(const RenderStyle& style, RenderStylePart part) {
    switch (part) {
    case RenderStylePart::line:
        return static_cast<int>(style.line.kind());
    case RenderStylePart::fill:
        return static_cast<int>(style.fill.kind());
    case RenderStylePart::repeats:
        return static_cast<int>(style.repeats.kind());
    }
    // Reached only by a value outside the enumerators.
    return 0;
}

}  // namespace

RenderStyleSection::RenderStyleSection(DocumentEditor& editor, DocumentSelection& selection, QWidget* parent)
    : QWidget(parent), binding_(editor, selection) {
    auto* column = new QVBoxLayout(this);
    setSectionMargins(*column);
    // Each part starts with its header; the fill's may be hidden.
    column->setSpacing(kSectionHeaderSpacing);
    const std::function<void()> resets[] = {
        [this] { binding_.setLineKind(LineKind::plain); },
        [this] { binding_.setFillKind(FillKind::none); },
        [this] { binding_.setRepeatKind(RepeatKind::none); },
    };
    for (std::size_t i = 0; i < 3; ++i) {
        const auto part = static_cast<RenderStylePart>(i);
        parts_[i] = new QWidget;
        auto* partColumn = new QVBoxLayout(parts_[i]);
        partColumn->setContentsMargins(0, 0, 0, 0);
        partColumn->setSpacing(4);
        // The reset is copied into the closure, as the array it comes from ends with the
        // constructor. The refresh then shows the new kind in the picker and rows.
        headers_[i] = new ResettableSectionHeader(localizedText(kHeaderKeys[i]), {}, [this, reset = resets[i]] {
            reset();
            refresh();
        });
        partColumn->addWidget(headers_[i]);
        auto* form = new QFormLayout;
        form->setContentsMargins(0, 0, 0, 0);
        form->setFieldGrowthPolicy(QFormLayout::AllNonFixedFieldsGrow);
        pickers_[i] = new QComboBox;
        pickers_[i]->setAccessibleName(localizedText(kHeaderKeys[i]));
        form->addRow(localizedText("Inspector.RenderStyle.styleLabel"), pickers_[i]);
        partColumn->addLayout(form);
        rows_[i] = new RenderStyleParameterRows(binding_, part);
        partColumn->addWidget(rows_[i]);
        column->addWidget(parts_[i]);
    }
    // These two lists never change, so they are filled once. The fill's list depends on the layers
    // and is filled by refresh().
    addAllKinds<LineKind>(*pickers_[0]);
    addAllKinds<RepeatKind>(*pickers_[2]);

    // Translates a position in the picker into the kind stored there; the two can differ in the
    // fill picker.
    const auto chosen = [this](RenderStylePart part, int index) {
        return pickers_[static_cast<std::size_t>(part)]->itemData(index).toInt();
    };
    // activated reports the user's choices alone, so setting the index in refresh() does not come
    // back here as an edit.
    connect(pickers_[0], &QComboBox::activated, this, [this, chosen](int index) {
        binding_.setLineKind(static_cast<LineKind>(chosen(RenderStylePart::line, index)));
        refresh();
    });
    connect(pickers_[1], &QComboBox::activated, this, [this, chosen](int index) {
        binding_.setFillKind(static_cast<FillKind>(chosen(RenderStylePart::fill, index)));
        refresh();
    });
    connect(pickers_[2], &QComboBox::activated, this, [this, chosen](int index) {
        binding_.setRepeatKind(static_cast<RepeatKind>(chosen(RenderStylePart::repeats, index)));
        refresh();
    });
    // Comes last because it uses the pickers, headers and rows of all three parts.
    refresh();
}

QWidget& RenderStyleSection::part(RenderStylePart part) const {
    return *parts_[static_cast<std::size_t>(part)];
}

ResettableSectionHeader& RenderStyleSection::header(RenderStylePart part) const {
    return *headers_[static_cast<std::size_t>(part)];
}

QComboBox& RenderStyleSection::picker(RenderStylePart part) const {
    return *pickers_[static_cast<std::size_t>(part)];
}

RenderStyleParameterRows& RenderStyleSection::parameterRows(RenderStylePart part) const {
    return *rows_[static_cast<std::size_t>(part)];
}

void RenderStyleSection::fillFillPicker(FillKind current) {
    std::vector<FillKind> offered = inputs_.availableFillKinds(current);
    // An unchanged offer leaves the items alone, so a refresh does not rebuild the list under the
    // user.
    if (offered == offeredFills_)
        return;
    offeredFills_ = std::move(offered);
    QComboBox& picker = *pickers_[1];
    // clear() and the first added item both change the current index, which listeners should not
    // take for a choice. refresh() sets the right index afterwards.
    const QSignalBlocker blocker(picker);
    picker.clear();
    for (const FillKind kind : offeredFills_)
        addKind(picker, kind);
}

void RenderStyleSection::followLayers(const std::vector<LayerPtr>& layers) {
    // refresh() calls this each time, so the same layers in the same order keep their connections.
    if (layers == followedLayers_)
        return;
    followedLayers_ = layers;
    // Drops the connections to the earlier layers before the new ones are made, so a layer in both
    // selections is not heard twice. The queued refresh has the section as its context object, and
    // Qt discards it if the section is destroyed first.
    layerConnections_.clear();
    for (const LayerPtr& layer : layers)
        layerConnections_.push_back(layer->changed.connect([this](LayerChange change) {
            // Later, as asking for the geometry during a refresh may start a computation that tells of itself.
            if (change == LayerChange::isWorking || change == LayerChange::geometry)
                QMetaObject::invokeMethod(this, [this] { refresh(); }, Qt::QueuedConnection);
        }));
}

void RenderStyleSection::refresh() {
    const std::vector<LayerPtr> layers = binding_.selectedLayers();
    followLayers(layers);
    // Must come before fillFillPicker() and the visibility checks, which read inputs_.
    inputs_ = RenderStyleSectionInputs::of(layers, binding_.drawableRect());
    const RenderStyle style = binding_.style();
    // The items have to be in place before findData() below looks for the current kind among them.
    fillFillPicker(style.fill.kind());
    parts_[0]->setVisible(inputs_.showsLine());
    parts_[1]->setVisible(inputs_.showsFill(style.fill.kind()));
    for (std::size_t i = 0; i < 3; ++i) {
        const auto part = static_cast<RenderStylePart>(i);
        headers_[i]->setBusy(inputs_.isRenderingAsync);
        const QSignalBlocker blocker(pickers_[i]);
        // Index -1 leaves the picker without a choice. findData() returns the same for a kind that
        // is not listed.
        pickers_[i]->setCurrentIndex(binding_.isKindMixed(part) ? -1 : pickers_[i]->findData(kindOf(style, part)));
        // The rows rebuild themselves here if the kind has changed.
        rows_[i]->refresh();
    }
}

}  // namespace penloom
