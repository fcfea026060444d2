#pragma once

#include "Penloom/inspector/model/PatternEditProtocol.h"

#include <memory>

#include <typeinfo>

namespace penloom {

class RandomSource;

/// What every pattern section shares: the layer's configuration of one type, the binding through which its rows write
/// it, and the edit protocol that makes each edit one undo step.
///
/// Its edits follow the `PatternEditProtocol`: every write first opens an edit of the layer when none is open, then
/// stores the configuration; `commit` closes the edit with one step named "Undo.changePattern", none when
/// nothing changed. Every control commits after its last write, so no change is left outside a step. A write is
/// dropped when the layer no longer holds a configuration of the section's type: a late write after a kind change
/// would otherwise store a configuration of the wrong type. Main thread only.
class SectionFrame {
public:
    /// The undo step of an edit.
    static constexpr std::string_view kActionKey = PatternEditProtocol::kActionKey;

    /// `configType` is the exact configuration type that the section edits. Edits go through `protocol`, shared with
    /// the other editors of the window.
    SectionFrame(LayerPtr layer, PatternEditProtocol& protocol, const std::type_info& configType);
    /// A section on its own, with a protocol of its own over `editor`.
    SectionFrame(LayerPtr layer, DocumentEditor& editor, const std::type_info& configType);

    /// The layer's configuration when it is one of `configType`; null otherwise.
    [[nodiscard]] static PatternConfigPtr configOfType(const Layer& layer, const std::type_info& configType);

    [[nodiscard]] const LayerPtr& layer() const noexcept { return layer_; }
    [[nodiscard]] DocumentEditor& editor() const noexcept { return protocol_.editor(); }
    [[nodiscard]] PatternEditProtocol& protocol() const noexcept { return protocol_; }
    /// Whether the layer holds a configuration of the section's type, so that the section shows at all.
    [[nodiscard]] bool isShown() const { return configOfType(*layer_, configType_) != nullptr; }

    /// The layer's configuration, or the last one that it held of the section's type.
    [[nodiscard]] PatternConfigPtr config() const;
    /// Opens an edit when none is open.
    void snapshot();
    /// Stores a configuration of the section's type, opening an edit first.
    void write(PatternConfigPtr config);
    /// Closes the open edit into one undo step.
    void commit();
    /// The binding that the rows write through.
    [[nodiscard]] ConfigBinding binding();

    /// The built-in preset at the layer's preset index, taking over the variant of the configuration it replaces and
    /// its formula mode (then with formula values derived from the design values). One undo step.
    void reset();
    /// New random parameters, or those that `draw` draws; see `PatternEditProtocol::randomizeConfig`. One undo step.
    void randomize(RandomSource& random, const RandomDraw& draw = {});

private:
    LayerPtr layer_;
    std::unique_ptr<PatternEditProtocol> ownProtocol_;
    PatternEditProtocol& protocol_;
    const std::type_info& configType_;
    mutable PatternConfigPtr fallback_;
};

}  // namespace penloom
