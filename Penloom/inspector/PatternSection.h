#pragma once

#include "Penloom/inspector/model/SectionFrame.h"

#include <QWidget>

#include <typeinfo>

class QVBoxLayout;

namespace penloom {

class RandomSource;
class ResettableSectionHeader;

/// The frame that every pattern section of the inspector is drawn in: a header with the title, the busy spinner and
/// the randomise and reset buttons, then the section's rows. It edits its layer's configuration of one type through a
/// `SectionFrame` and shows nothing at all while the layer holds no such configuration. It follows the layer: every
/// change of the body is shown in place, an undo or redo included.
class PatternSection : public QWidget {
    Q_OBJECT

public:
    ~PatternSection() override;

    [[nodiscard]] SectionFrame& frame() noexcept { return frame_; }
    [[nodiscard]] ResettableSectionHeader& header() const noexcept { return *header_; }
    /// Shows the layer as it is now. Members call it at the end of their construction.
    void refresh();
    /// Whether the header and rows are shown: the layer holds a configuration of the section's type.
    [[nodiscard]] bool isShowingContent() const { return frame_.isShown(); }

protected:
    PatternSection(LayerPtr layer, DocumentEditor& editor, const std::type_info& configType, const QString& title,
                   RandomSource& random, QWidget* parent);
    /// Edits through the protocol that the window's other pattern editors share.
    PatternSection(LayerPtr layer, PatternEditProtocol& protocol, const std::type_info& configType,
                   const QString& title, RandomSource& random, QWidget* parent);

    /// Where the section's rows go.
    [[nodiscard]] QVBoxLayout& content() const noexcept { return *content_; }
    [[nodiscard]] RandomSource& random() const noexcept { return random_; }
    /// Shows a configuration of the section's type.
    virtual void refreshContent(const PatternConfig& config) = 0;
    /// The header's buttons; by default the built-in preset and new random parameters, each one undo step.
    virtual void reset() { frame_.reset(); }
    virtual void randomize() { frame_.randomize(random_); }

private:
    void build();

    SectionFrame frame_;
    RandomSource& random_;
    ResettableSectionHeader* header_;
    QVBoxLayout* content_;
    QWidget* body_;
    platform::Connection layerConnection_;
};

}  // namespace penloom
