/*
 * Holds a page's paper as either a standard sheet or a custom one. A standard sheet takes its name
 * and dimensions from tables in the order of the enumeration, and both kinds keep their own copy.
 * The custom flag decides how the value is saved: as a plain name or as an object with dimensions.
 */
#include "Penloom/document/page/PaperSize.h"

#include "Penloom/geometry/Units.h"
#include "platform/graphics/Size.h"

namespace penloom {
using namespace platform;
namespace {

constexpr Size inches(double width, double height) {
    return {width * kMillimetersPerInch, height * kMillimetersPerInch};
}

Size dimensionsMM(StandardPaper paper) {
    // Upright sizes, indexed by the value of `StandardPaper`: `b0` is 6 and so takes the seventh
    // entry, 1000 × 1414 mm.
    static constexpr Size kDimensions[] = {
        {841, 1189},     {594, 841},      {420, 594},     {297, 420},     {210, 297},     {148, 210},      // A0 to A5
        {1000, 1414},    {707, 1000},     {500, 707},     {353, 500},     {250, 353},     {176, 250},      // B0 to B5
        inches(8.5, 11), inches(8.5, 14), inches(11, 17), inches(17, 22), inches(22, 34), inches(34, 44),  // imperial
    };
    // Stops the build when a sheet is added to only one of the two lists; it cannot notice a
    // different order.
    static_assert(std::size(kDimensions) == allCases<StandardPaper>().size());
    return kDimensions[static_cast<std::size_t>(paper)];
}

}  // namespace

PaperSize::PaperSize(StandardPaper paper)
    : isCustom_(false), name_(caseName(paper)), widthMM_(dimensionsMM(paper).width),
      heightMM_(dimensionsMM(paper).height) {}

PaperSize::PaperSize(std::string name, double widthMM, double heightMM)
    : isCustom_(true), name_(std::move(name)), widthMM_(widthMM), heightMM_(heightMM) {}

PaperSize PaperSize::custom(std::string name, double widthMM, double heightMM) {
    return {std::move(name), widthMM, heightMM};
}

std::optional<PaperSize> PaperSize::fromStandardName(std::string_view name) {
    // A name that is found converts through the implicit constructor, which fills in the
    // dimensions.
    return caseNamed<StandardPaper>(name);
}

std::optional<std::string> PaperSize::standardName() const {
    return isCustom_ ? std::nullopt : std::optional(name_);
}

PaperSize PaperSize::fromJson(const JsonReader& json) {
    if (json.type() == JsonReader::Type::string) {
        const auto name = json.as<std::string>();
        if (const auto standard = fromStandardName(name))
            return *standard;
        // A bare name carries no dimensions to fall back on, so an unknown one is refused.
        throw JsonError("Unknown paper size name: " + name);
    }
    const JsonReader size = json.at("custom");
    // The name may be absent because `toJson` leaves out an empty one; the dimensions may not.
    return {size.valueOr<std::string>("name", ""), size.required<double>("widthMM"), size.required<double>("heightMM")};
}

JsonValue PaperSize::toJson() const {
    if (!isCustom_)
        return name_;
    JsonValue size = JsonValue::object({{"widthMM", widthMM_}, {"heightMM", heightMM_}});
    return JsonValue::object({{"custom", size.setUnlessDefault("name", name_, "")}});
}

}  // namespace penloom
