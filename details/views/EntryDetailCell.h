#pragma once

// One fact row or authorisation mark of a details page: an optional 70-point image, a bold title
// and a value that sits beside it or, when the row may wrap, on lines of its own below. A tap on
// a tappable value runs the row's action. GUI thread only; it owns its subviews.

#include <QPointer>

#include "client/images/ImageView.h"
#include "details/rows/DetailData.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

class EntryDetailCell : public ui::View {
    Q_OBJECT

public:
    explicit EntryDetailCell(const DetailData& data);

    // Each null when the row has no such part.
    ui::Label* title() const { return m_title; }
    ui::Label* value() const { return m_value; }
    ImageView* imageView() const { return m_imageView; }
    ui::EdgeInsets edgeInsets() const { return m_edgeInsets; }
    bool dataCanUseNewLine() const { return m_dataCanUseNewLine; }

    // The lowest bottom edge among the row's subviews.
    double viewHeight() const;
    QSizeF sizeThatFits(const QSizeF& size) const override;
    void layoutSubviews() override;
    void valueLabelTouched();

protected:
    void drawRect(QPainter& painter, const QRectF& rect) override;

private:
    void configureWithData(const DetailData& data);
    // Places the title and value side by side, or the value below when it wraps.
    void layoutTitleAndValue(double x, double width);

    QPointer<ui::Label> m_title;
    QPointer<ui::Label> m_value;
    QPointer<ImageView> m_imageView;
    DetailData::Action m_onValueAction;
    ui::EdgeInsets m_edgeInsets{12, 10, 12, 10};
    bool m_dataCanUseNewLine = false;
};
