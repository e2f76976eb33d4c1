#pragma once

// The title row above a named group of a result list: white text centred on the blue
// background, without taps, highlight or separator. GUI thread only.

#include <memory>

#include "client/model/HeaderEntry.h"

#include "app/lists/BaseCell.h"

namespace ui {
class Label;
}

class HeaderEntryCell : public BaseCell {
    Q_OBJECT

public:
    explicit HeaderEntryCell(const std::shared_ptr<HeaderEntry>& entry);

    std::shared_ptr<HeaderEntry> headerEntry() const;
    ui::Label* titleLabel() const { return m_titleLabel; }

    void layoutSubviews() override;
    QSizeF sizeThatFits(const QSizeF& size) const override;

protected:
    // Only the background colour.
    void drawRect(QPainter& painter, const QRectF& rect) override;

private:
    void configure();

    ui::Label* m_titleLabel = nullptr;
};
