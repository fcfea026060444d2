#pragma once

#include "Penloom/document/split/LayerSplitter.h"
#include "tests/support/MainLoop.h"
#include "tests/support/document/LayerFixtures.h"

#include <gmock/gmock.h>

#include <cmath>
#include <set>

namespace test {

/// A document of "Before", the layer to split and "After", on `page`, with an undo manager and a splitter over its
/// editor.
class SplitDocument {
public:
    explicit SplitDocument(penloom::LayerAttributes attributes, const penloom::DocumentProperties& page = {}) {
        settle();
        penloom::PenloomDocumentModel model;
        model.page = page;
        model.layers = {std::make_shared<penloom::Layer>(
                            penloom::LayerAttributes{.name = "Before", .body = penloom::LayerBody::calibration()}),
                        std::make_shared<penloom::Layer>(std::move(attributes)),
                        std::make_shared<penloom::Layer>(
                            penloom::LayerAttributes{.name = "After", .body = penloom::LayerBody::calibration()})};
        document = penloom::PenloomDocument::create(std::move(model));
        source = document->model().layers[1];
        editor = std::make_unique<penloom::DocumentEditor>(document, &undoManager);
        splitter = std::make_unique<penloom::LayerSplitter>(*editor);
    }

    [[nodiscard]] std::vector<penloom::LayerAttributes> content() const {
        std::vector<penloom::LayerAttributes> layers;
        for (const penloom::LayerPtr& each : document->model().layers)
            layers.push_back(each->attributes());
        return layers;
    }
    [[nodiscard]] std::vector<std::string> names() const {
        std::vector<std::string> result;
        for (const penloom::LayerPtr& each : document->model().layers)
            result.push_back(each->name());
        return result;
    }
    /// The layers between "Before" and "After": the source and what the split made.
    [[nodiscard]] std::vector<penloom::LayerPtr> splitLayers() const {
        const auto& layers = document->model().layers;
        return {layers.begin() + 1, layers.end() - 1};
    }

    platform::UndoManager undoManager;
    std::shared_ptr<penloom::PenloomDocument> document;
    penloom::LayerPtr source;
    std::unique_ptr<penloom::DocumentEditor> editor;
    std::unique_ptr<penloom::LayerSplitter> splitter;
};

/// The straight pieces that a path draws, each once, its ends in order and rounded to a thousandth of a point, so
/// that layers that draw the same strokes in other subpaths or orders compare equal.
inline std::set<std::array<long long, 4>> drawnSegments(const platform::Path& path) {
    std::set<std::array<long long, 4>> segments;
    const auto grid = [](double v) { return static_cast<long long>(std::llround(v * 1000)); };
    for (const Points& polyline : subpathVertices(path))
        for (std::size_t i = 1; i < polyline.size(); ++i) {
            std::array<long long, 4> segment{grid(polyline[i - 1].x), grid(polyline[i - 1].y), grid(polyline[i].x),
                                             grid(polyline[i].y)};
            if (std::pair(segment[2], segment[3]) < std::pair(segment[0], segment[1]))
                segment = {segment[2], segment[3], segment[0], segment[1]};
            if (segment[0] != segment[2] || segment[1] != segment[3])
                segments.insert(segment);
        }
    return segments;
}

/// The straight pieces that the layers draw together, each once, once their background work is done.
inline std::set<std::array<long long, 4>> drawnTogether(const std::vector<penloom::LayerPtr>& layers,
                                                        const platform::Rect& drawableRect) {
    std::set<std::array<long long, 4>> together;
    for (const penloom::LayerPtr& layer : layers) {
        const auto own = drawnSegments(settledPath(*layer, drawableRect));
        together.insert(own.begin(), own.end());
    }
    return together;
}

}  // namespace test
