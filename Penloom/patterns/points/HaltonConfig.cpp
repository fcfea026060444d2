#include "Penloom/patterns/points/HaltonConfig.h"

#include "Penloom/engines/points/HaltonEngine.h"
#include "Penloom/patterns/config/RandomSource.h"

#include <algorithm>

namespace penloom {

int HaltonConfig::nearestPrimeBase(std::int64_t value) {
    const auto target = std::clamp<std::int64_t>(value, kPrimeBases.front(), kPrimeBases.back());
    return std::ranges::min(kPrimeBases, {}, [target](int prime) { return std::abs(prime - target); });
}

std::unique_ptr<PatternEngine> HaltonConfig::makeEngine() const {
    auto engine = std::make_unique<HaltonEngine>();
    engine->count = count;
    engine->baseX = baseX;
    engine->baseY = baseY;
    engine->dotRadius = elementSize;
    engine->element = element;
    engine->sizeScale = sizeScale;
    return engine;
}

void HaltonConfig::randomize(RandomSource& random) {
    count = random.integer(100, 1000);
    // Equal bases would put every point on the diagonal.
    auto bases = kPrimeBases;
    random.shuffle(bases);
    baseX = bases[0];
    baseY = bases[1];
    elementSize = random.real(0.5, 4);
}

void HaltonConfig::codeFields(RecordCoder& coder) {
    coder.field("count", count);
    coder.field("baseX", baseX);
    coder.field("baseY", baseY);
    coder.field("element", element);
    coder.field("elementSize", elementSize, Decimals{1});
    coder.field("sizeScale", sizeScale, Decimals{2});
}

}  // namespace penloom
