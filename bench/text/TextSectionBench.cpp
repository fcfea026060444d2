#include "Penloom/document/PenloomDocument.h"
#include "Penloom/inspector/model/TextSectionModel.h"
#include "platform/system/MainQueue.h"
#include "platform/system/TaskPool.h"
#include "platform/system/UndoManager.h"

#include <benchmark/benchmark.h>

namespace penloom {
namespace {

TextConfig textOf(std::size_t characters) {
    TextConfig config;
    config.text.clear();
    while (config.text.size() < characters)
        config.text += "The quick brown fox jumps over the lazy dog 0123456789. ";
    config.text.resize(characters);
    config.sizeMM = 3;
    return config;
}

std::shared_ptr<PenloomDocument> documentWith(const TextConfig& text) {
    PenloomDocumentModel model{.page = {.margins = DocumentMargins::uniform(10)}};
    model.layers.push_back(std::make_shared<Layer>(LayerAttributes{.name = "Text", .body = text}));
    return PenloomDocument::create(std::move(model));
}

/// What one keystroke costs the main thread: the section's write of a text one character longer or shorter.
void textSectionKeystroke(benchmark::State& state) {
    const TextConfig start = textOf(static_cast<std::size_t>(state.range(0)));
    const std::shared_ptr<PenloomDocument> document = documentWith(start);
    platform::UndoManager undoManager;
    DocumentEditor editor(document, &undoManager);
    PatternEditProtocol protocol(editor);
    TextSectionModel model(document->model().layers[0], protocol);
    bool longer = true;
    for (auto _ : state) {
        TextConfig next = model.config();
        if (longer)
            next.text += 'x';
        else
            next.text.pop_back();
        longer = !longer;
        model.write(std::move(next));
        state.PauseTiming();
        platform::TaskPool::shared().waitUntilIdle();
        platform::MainQueue::clear();
        state.ResumeTiming();
    }
    model.commit();
}
// A fixed count: every iteration waits, untimed, for the measuring it started.
BENCHMARK(textSectionKeystroke)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Iterations(40)->Unit(benchmark::kMillisecond);

/// The measuring that fits the box to a text, wherever it runs.
void textSectionFitBox(benchmark::State& state) {
    const TextConfig config = textOf(static_cast<std::size_t>(state.range(0)));
    for (auto _ : state)
        benchmark::DoNotOptimize(TextSectionModel::fitted(config, {190, 277}, true));
}
BENCHMARK(textSectionFitBox)->Arg(1'000)->Arg(10'000)->Arg(100'000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace penloom
