#pragma once
// The layout metrics of a formula measured in a real font: what the formula
// control supplies to the edit tree when it lays a formula out. Fonts are
// built exactly as the drawing canvas builds them, so a layout measured here
// fits the picture drawn afterwards.
#include <QFont>
#include <QString>

#include <string_view>

#include "editor/editnode.h"

class QPaintDevice;

namespace lumetra {

class QtEditMetrics final : public EditMetrics {
  public:
    // Measures in the font's family, weight and slant at its point size;
    // with a device, at that device's resolution (a printer), otherwise at
    // the screen's.
    explicit QtEditMetrics(const QFont& font, const QPaintDevice* device = nullptr);

    int textWidth(std::string_view text, int pointSize) const override;
    int textHeight(std::string_view text, int pointSize) const override;
    int bracketWidth(int cellHeightPx) const override;

    // Measures regelhoogte, spatiebreedte and the two margins again in the
    // font at its own size, as the control does before every layout.
    void meet();

    QString family() const { return family_; }
    bool bold() const { return bold_; }
    bool italic() const { return italic_; }
    int pointSize() const { return pointSize_; }

  private:
    QFont fontAt(int pointSize) const;

    QString family_;
    bool bold_ = false;
    bool italic_ = false;
    int pointSize_ = 12;
    const QPaintDevice* device_ = nullptr;
};

} // namespace lumetra
