/*
 * Test doubles for the cell list. The data source owns its cells in a vector that tests edit
 * directly and then reload, and it answers the list's count, index and page questions from that
 * vector and from two flags. It also keeps the helper of the last page load, so a test can finish
 * the load later. The delegate turns every callback into a field, and tests compare those fields
 * after each step.
 */
#pragma once

// A data source of fixed-height cells that records the page loads it is asked for, and a
// delegate that records what the list tells it, for the cell list's tests.

#include <memory>
#include <vector>

#include <QPointer>

#include "app/lists/BaseCell.h"
#include "app/lists/BaseCellScrollView.h"
#include "app/lists/PullUpdateHelper.h"

// A row of a given height.
class FixedCell : public BaseCell {
    Q_OBJECT

public:
    FixedCell(const QString& text, double height)
        : BaseCell(text)
        , m_height(height) {}
    // The width is taken from the size offered, so cells span the list's width and only the height
    // is fixed.
    QSizeF sizeThatFits(const QSizeF& size) const override { return {size.width(), m_height}; }

private:
    double m_height;
};

class RowsDataSource : public BaseCellScrollViewDataSource {
public:
    static constexpr double kRowHeight = 50;

    // Numbering starts from 0 on each call, so append(5, "next") adds next0 to next4 after the
    // rows already there.
    void append(int count, const QString& prefix = QStringLiteral("row")) {
        for (int i = 0; i < count; ++i)
            rows.push_back(std::make_unique<FixedCell>(prefix + QString::number(i), kRowHeight));
    }
    // Each new cell is inserted at the front, so prepend(3, "p") leaves p2, p1, p0 ahead of the
    // old rows.
    void prepend(int count, const QString& prefix) {
        for (int i = 0; i < count; ++i)
            rows.insert(rows.begin(), std::make_unique<FixedCell>(prefix + QString::number(i), kRowHeight));
    }

    int entryViewCount() override { return int(rows.size()); }
    // at throws for an index outside the vector, instead of handing the list a pointer that does
    // not exist.
    BaseCell* entryViewAtIndex(int index) override { return rows.at(size_t(index)).get(); }
    ui::View* emptyView() override { return empty.get(); }
    bool hasPageForPosition(PullPosition position) override {
        // TOP reads the previous-page flag, and every other position reads the next-page flag.
        return position == PullPosition::TOP ? hasPreviousPage : hasNextPage;
    }
    void updateHelper(PullUpdateHelper* helper, PullPosition position) override {
        // QPointer turns null once the helper is destroyed, so a late finish can see that its list
        // is gone.
        loadingHelper = helper;
        requested.append(position);
    }

    std::vector<std::unique_ptr<BaseCell>> rows;
    std::unique_ptr<ui::View> empty;
    bool hasPreviousPage = false;
    bool hasNextPage = false;
    QPointer<PullUpdateHelper> loadingHelper;
    QList<PullPosition> requested;
};

class RecordingListDelegate : public QObject, public BaseCellScrollViewDelegate {
    Q_OBJECT

public:
    void baseCellScrollViewDidTapCell(BaseCellScrollView*, BaseCell* cell) override { tapped.append(cell); }
    void baseCellScrollViewDidTapDisclosureForCell(BaseCellScrollView*, BaseCell* cell) override {
        disclosed.append(cell);
    }
    void baseCellScrollViewCellBecameVisible(BaseCellScrollView*, BaseCell* cell) override {
        // The cell's data, as a string, is the name given at creation, such as row3, so tests
        // compare the order of names.
        becameVisible.append(cell->data().toString());
    }
    void didReloadDataFromBaseCellScrollView(BaseCellScrollView* list) override {
        ++reloads;
        // This records how many rows the list holds at the moment of the callback, before any
        // later layout.
        rowsAtReload = int(list->scrollContentView()->subviews().size());
        laidOutAtReload = !list->needsLayout();
    }

    QList<BaseCell*> tapped;
    QList<BaseCell*> disclosed;
    QStringList becameVisible;
    int reloads = 0;
    // The -1 and true defaults let a test tell an uncalled callback apart from a real count of 0
    // or a laid-out list.
    int rowsAtReload = -1;
    bool laidOutAtReload = true;
};
