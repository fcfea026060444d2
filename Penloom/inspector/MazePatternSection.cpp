/*
 * Adds a separator, a title and a button below the maze rows that the base class supplies. Both
 * constructors build the base first and then this part, which ends with a refresh to bring its
 * visibility up to date. A click hands the layer's present maze config to MazeSolutionLayer, and
 * refreshContent shows the part only while the render mode is walls.
 */
#include "Penloom/inspector/MazePatternSection.h"

#include "OrvaneCore/ui/controls/Separator.h"
#include "OrvaneCore/ui/style/Icons.h"
#include "OrvaneCore/ui/style/TextStyle.h"
#include "Penloom/inspector/model/MazeSectionRows.h"
#include "Penloom/inspector/model/MazeSolutionLayer.h"
#include "Penloom/patterns/maze/MazeConfig.h"
#include "Penloom/widgets/LocalizedText.h"

#include <QBoxLayout>
#include <QLabel>
#include <QPushButton>

namespace penloom {

MazePatternSection::MazePatternSection(LayerPtr layer, DocumentEditor& editor, RandomSource& random,
                                       DocumentSelection* selection, QWidget* parent)
    : DedicatedPatternSection(std::move(layer), editor, typeid(MazeConfig), &MazeSectionRows::rows, random, parent),
      selection_(selection) {
    buildSolutionPart();
}

MazePatternSection::MazePatternSection(LayerPtr layer, PatternEditProtocol& protocol, RandomSource& random,
                                       DocumentSelection* selection, QWidget* parent)
    : DedicatedPatternSection(std::move(layer), protocol, typeid(MazeConfig), &MazeSectionRows::rows, random, parent),
      selection_(selection) {
    buildSolutionPart();
}

void MazePatternSection::buildSolutionPart() {
    solutionPart_ = new QWidget;
    auto* column = new QVBoxLayout(solutionPart_);
    column->setContentsMargins(0, 4, 0, 0);
    column->setSpacing(8);
    column->addWidget(orvane::makeSeparator());
    QLabel* title = orvane::makeSecondaryLabel(localizedText("Inspector.Pattern.mazeSolutionSectionHeader"),
                                               orvane::TextStyle::subheadline);
    QFont font = title->font();
    font.setWeight(QFont::Medium);
    title->setFont(font);
    column->addWidget(title);
    addSolutionButton_ = new QPushButton(localizedText("Inspector.Pattern.mazeAddSolutionLayerButton"));
    addSolutionButton_->setIcon(orvane::icon("route-circle"));
    addSolutionButton_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(addSolutionButton_, &QPushButton::clicked, this, &MazePatternSection::addSolutionLayer);
    column->addWidget(addSolutionButton_);
    content().addWidget(solutionPart_);
    // The refresh has to come after the part is added to the content: a widget without a parent
    // would open as a window of its own when shown.
    refresh();
}

void MazePatternSection::addSolutionLayer() {
    // The config is fetched at the click, so the solution is made from the maze as it is now and
    // not as it was when the section was built. With a null or different config the cast gives
    // null and nothing is added.
    const PatternConfigPtr config = frame().config();
    if (const auto* maze = dynamic_cast<const MazeConfig*>(config.get()))
        MazeSolutionLayer::add(frame().editor(), selection_, frame().layer(), *maze);
}

void MazePatternSection::refreshContent(const PatternConfig& config) {
    DedicatedPatternSection::refreshContent(config);
    // solutionPart_ is null until buildSolutionPart has run, and a refresh before that skips it.
    // The reference cast throws std::bad_cast for another config type, so only a MazeConfig may
    // arrive here.
    if (solutionPart_)
        solutionPart_->setVisible(dynamic_cast<const MazeConfig&>(config).renderMode == MazeRenderMode::walls);
}

}  // namespace penloom
