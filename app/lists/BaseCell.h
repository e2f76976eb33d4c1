#pragma once

// The base of every row of the cell lists: keeps the object it shows, carries a disclosure
// button at its right edge and reports taps on itself and on that button to its list.
// GUI thread only. The list that shows the cell is its delegate, not owned.

#include <QVariant>

#include "platform/ui/WeakDelegate.h"

#include "app/lists/ResultCellDelegate.h"
#include "app/views/TouchableGradientView.h"

namespace ui {
class Button;
}

class BaseCell : public TouchableGradientView {
    Q_OBJECT

public:
    // With onTouchCallback, a tap anywhere in the cell but on its buttons is reported.
    BaseCell(const QVariant& data, bool onTouchCallback);
    explicit BaseCell(const QVariant& data);
    // A cell is made for its data (null for the empty-list cell).
    BaseCell() = delete;

    const QVariant& data() const { return m_data; }
    ui::Button* disclosureButton() const { return m_disclosureButton; }
    ResultCellDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(ResultCellDelegate* delegate) { m_delegate = delegate; }

    void hideDisclosureButton();
    void onDisclosureButton();
    void onCellTouched();

    // The disclosure button flush with the right edge, centred vertically.
    void layoutSubviews() override;
    // The largest of the proposed size, the superview's width and the disclosure button.
    QSizeF sizeThatFits(const QSizeF& size) const override;

protected:
    // Places the view at x with that width, keeping its height, centred vertically in the cell.
    void layoutVerticalCentered(ui::View* view, double x, double width) const;
    // The largest width and the largest height among the sizes.
    static QSizeF getMaxDimensionsFrom(std::initializer_list<QSizeF> sizes);

private:
    void configureCell();
    void configureOnTouch();

    QVariant m_data;
    ui::Button* m_disclosureButton = nullptr;
    ui::WeakDelegate<ResultCellDelegate> m_delegate;
};
