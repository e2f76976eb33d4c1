#pragma once

// The main menu's grid of large buttons: the cells keep their own sizes and flow left to right in
// rows, the cells that fit in one row centred. GUI thread only; the grid owns its cells.

#include <QList>

#include "platform/ui/ScrollView.h"

class MainMenuGridCell;

class MainMenuGridView : public ui::ScrollView {
    Q_OBJECT

public:
    explicit MainMenuGridView(const QRectF& frame = {});

    qint64 horizontalPadding() const { return m_horizontalPadding; }
    void setHorizontalPadding(qint64 padding) { m_horizontalPadding = padding; }
    qint64 verticalPadding() const { return m_verticalPadding; }
    void setVerticalPadding(qint64 padding) { m_verticalPadding = padding; }

    // Replaces the cells (the old ones are deleted), takes ownership and lays them out in the given order.
    void setMainMenuGridCells(const QList<MainMenuGridCell*>& cells);

    void setFrame(const QRectF& frame) override;
    // The margin that centres the cells that fit in the first row.
    double leftSideMargin() const;
    void restructureSubViews();

private:
    void configure();

    qint64 m_horizontalPadding = 0;
    qint64 m_verticalPadding = 0;
};
