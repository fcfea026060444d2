/*
 * Builds the maze section's rows, each bound to a field of the configuration that it reads and
 * writes. Menus deal in places, not values, so the order of the algorithm list is what links a
 * menu's place to an algorithm, for the labels, for reading and for writing. The list depends on
 * the grid type, so a new grid is stored through a conversion that replaces an algorithm the grid
 * does not offer.
 */
#include "Penloom/inspector/model/MazeSectionRows.h"

#include "Penloom/foundation/parameters/Rows.h"
#include "Penloom/inspector/model/SectionFields.h"
#include "Penloom/patterns/catalog/OptionNames.h"
#include "Penloom/patterns/maze/MazeConfig.h"
#include "Penloom/patterns/schema/PatternRows.h"

#include <algorithm>

namespace penloom {
namespace {

using enum MazeAlgorithm;

// Decides between the size rows: rings and spokes appear when it holds, the cell count when it
// does not, so one of the two sets is always shown.
[[nodiscard]] bool isPolar(const MazeConfig& config) {
    return config.type == MazeType::polar;
}

}  // namespace

// A place has a meaning only together with its grid: place 2 is Wilson on the straight grid but
// Kruskal on the others.
std::vector<MazeAlgorithm> MazeSectionRows::algorithms(MazeType type) {
    if (type == MazeType::straight)
        return {recursiveBacktracker, recursiveDivision, wilson, kruskal, prim};
    return {recursiveBacktracker, wilson, kruskal, prim};
}

std::optional<MazeAlgorithm> MazeSectionRows::algorithmAt(MazeType type, int index) {
    const std::vector<MazeAlgorithm> offered = algorithms(type);
    // Place 4 is Prim on the straight grid and none elsewhere. The -1 that the algorithm row shows
    // for no choice is turned away here as well.
    if (index < 0 || static_cast<std::size_t>(index) >= offered.size())
        return std::nullopt;
    return offered[static_cast<std::size_t>(index)];
}

MazeConfig MazeSectionRows::withType(const MazeConfig& config, MazeType type) {
    MazeConfig result = config;
    result.type = type;
    // The other four algorithms are on every grid's list and stay as they are. This test must
    // match the lists above: an algorithm newly limited to one grid needs a replacement here too.
    // Going back to the straight grid does not restore recursive division.
    if (type != MazeType::straight && result.algorithm == recursiveDivision)
        result.algorithm = recursiveBacktracker;
    return result;
}

ParameterDescriptors MazeSectionRows::rows(const PatternConfig& shown) {
    constexpr auto whole = [](auto field) { return SectionFields<MazeConfig>::whole(field); };

    // The cast to a reference throws std::bad_cast for a configuration of another kind, so callers
    // must pass a maze.
    const auto& config = dynamic_cast<const MazeConfig&>(shown);
    std::vector<std::string> algorithmLabels;
    // The labels are fixed for the grid of the configuration passed in, while the binding below
    // looks at the one it is given. After a change of grid the rows have to be built again for the
    // labels to match.
    for (const MazeAlgorithm algorithm : algorithms(config.type))
        algorithmLabels.push_back(displayName(algorithm));
    return {
        rows::menuPicker("Inspector.Pattern.mazeTypeLabel", optionLabels<MazeType>(),
                         FieldBinding<int>([](const MazeConfig& current) { return static_cast<int>(current.type); },
                                           [](MazeConfig& current, int index) {
                                               // A place outside the menu changes nothing. The cast
                                               // takes the place as the enumerator's value, so the
                                               // labels must stay in the order of the enumerators.
                                               if (index >= 0 &&
                                                   index < static_cast<int>(optionLabels<MazeType>().size()))
                                                   current = withType(current, static_cast<MazeType>(index));
                                           })),
        // The place in the menu of the grid that the configuration has when the choice is stored; -1 shows no choice
        // for an algorithm that a document holds on a grid without it.
        rows::menuPicker("Inspector.Pattern.mazeAlgorithmLabel", std::move(algorithmLabels),
                         FieldBinding<int>(
                             [](const MazeConfig& current) {
                                 const std::vector<MazeAlgorithm> offered = algorithms(current.type);
                                 const auto found = std::ranges::find(offered, current.algorithm);
                                 return found == offered.end() ? -1 : static_cast<int>(found - offered.begin());
                             },
                             [](MazeConfig& current, int index) {
                                 if (const auto algorithm = algorithmAt(current.type, index))
                                     current.algorithm = *algorithm;
                             })),
        rows::menuPicker("Inspector.Pattern.mazeRenderModeLabel", optionLabels<MazeRenderMode>(),
                         FieldBinding<int>::of<MazeConfig>(&MazeConfig::renderMode)),
        rows::intSlider("Inspector.Pattern.mazeRingsLabel", whole(&MazeConfig::rings), {4, 60})
            .visibleWhen(RecordFunction<bool>(isPolar)),
        rows::intSlider("Inspector.Pattern.mazeSpokesLabel", whole(&MazeConfig::spokes), {8, 96})
            .visibleWhen(RecordFunction<bool>(isPolar)),
        rows::intSlider("Inspector.Pattern.mazeCellCountLabel", whole(&MazeConfig::cellCount), {4, 200})
            .visibleWhen(RecordFunction<bool>([](const MazeConfig& current) { return !isPolar(current); })),
        rows::toggle("Inspector.Pattern.mazeSmoothLinesLabel",
                     FieldBinding<bool>::of<MazeConfig>(&MazeConfig::smoothLines))
            .visibleWhen(RecordFunction<bool>(
                [](const MazeConfig& current) { return current.renderMode == MazeRenderMode::solution; })),
        rows::variation(FieldBinding<std::int64_t>::of<MazeConfig>(&MazeConfig::seed)),
    };
}

}  // namespace penloom
