#pragma once

// A test section that always fits to the size it was made with.

#include "platform/ui/View.h"

class FixedSizeView : public ui::View {
public:
    explicit FixedSizeView(const QSizeF& size)
        : ui::View(QRectF(QPointF(), size))
        , m_size(size) {}
    QSizeF sizeThatFits(const QSizeF& /*size*/) const override { return m_size; }

private:
    QSizeF m_size;
};
