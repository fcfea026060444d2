/*
 * Saves an identifier as a kind and a value, where the kind tells the reader which type to expect
 * in the value. A standard name is not checked against the known sizes.
 */
#include "Penloom/document/page/PaperSizeIdentifier.h"

namespace penloom {
using namespace platform;
namespace {

enum class Kind { standard, custom };
constexpr auto caseNames(Kind) {
    return nameTable("standard", "custom");
}

}  // namespace

PaperSizeIdentifier PaperSizeIdentifier::fromJson(const JsonReader& json) {
    return json.required<Kind>("kind") == Kind::custom ? custom(json.required<Uuid>("value"))
                                                       : standard(json.required<std::string>("value"));
}

JsonValue PaperSizeIdentifier::toJson() const {
    // Kind and value come from the same variant, so they agree.
    return JsonValue::object({{"kind", isCustom() ? Kind::custom : Kind::standard},
                              {"value", std::visit([](const auto& held) { return JsonValue(held); }, value)}});
}

}  // namespace penloom
