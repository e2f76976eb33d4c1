#pragma once

// One row of a table: a text label, a detail label placed by the style, an image on the left and
// an accessory on the right (a chevron, a checkmark, a detail button or a custom view), a
// selected look and a separator line. Cells are reused by their identifier. GUI thread only.

#include "View.h"

namespace ui {

class Button;
class ImageView;
class Label;

enum class TableViewCellStyle { Default, Value1, Value2, Subtitle };
enum class TableViewCellAccessory { None, DisclosureIndicator, DetailDisclosureButton, Checkmark };

class TableViewCell : public View {
    Q_OBJECT

public:
    explicit TableViewCell(TableViewCellStyle style = TableViewCellStyle::Default,
                           const QString& reuseIdentifier = {});

    QString reuseIdentifier() const { return m_reuseIdentifier; }
    TableViewCellStyle style() const { return m_style; }
    View* contentView() const { return m_contentView; }
    Label* textLabel() const { return m_textLabel; }
    // nullptr in the default style.
    Label* detailTextLabel() const { return m_detailTextLabel; }
    ImageView* imageView() const { return m_imageView; }

    TableViewCellAccessory accessoryType() const { return m_accessoryType; }
    void setAccessoryType(TableViewCellAccessory type);
    View* accessoryView() const { return m_accessoryView; }
    // Takes ownership; shown instead of the accessory type.
    void setAccessoryView(View* view);
    // The detail disclosure button, while that is the accessory.
    Button* detailButton() const { return m_detailButton; }

    bool isSelected() const { return m_selected; }
    virtual void setSelected(bool selected, bool animated = false);
    bool isSelectable() const { return m_selectable; }
    void setSelectable(bool selectable) { m_selectable = selectable; }
    void setSeparatorVisible(bool visible);

    // Called before a reused cell is handed out again.
    virtual void prepareForReuse();
    void layoutSubviews() override;

signals:
    void accessoryButtonTapped();

protected:
    void drawRect(QPainter& painter, const QRectF& rect) override;

private:
    qreal accessoryWidth() const;

    TableViewCellStyle m_style;
    QString m_reuseIdentifier;
    View* m_contentView = nullptr;
    Label* m_textLabel = nullptr;
    Label* m_detailTextLabel = nullptr;
    ImageView* m_imageView = nullptr;
    TableViewCellAccessory m_accessoryType = TableViewCellAccessory::None;
    QPointer<View> m_accessoryView;
    Button* m_detailButton = nullptr;
    bool m_selected = false;
    bool m_selectable = true;
    bool m_separatorVisible = true;
};

} // namespace ui
