#pragma once

// The app's vertical list of ready-made cell views: its data source makes one view per row, the
// list stacks them in a scroll view at its own width, each cell deciding its height. It tells its
// delegate of taps, of each cell that scrolls into view (once per appearance) and of reloads, and
// loads the previous or next page when pulled past either end (PullUpdateHelper).
// GUI thread only. The list keeps its data source alive; the delegate is not owned.

#include <memory>

#include <QList>
#include <QPointer>

#include "platform/ui/ScrollView.h"
#include "platform/ui/WeakDelegate.h"

#include "app/lists/BaseCellScrollViewDataSource.h"
#include "app/lists/BaseCellScrollViewDelegate.h"
#include "app/lists/ResultCellDelegate.h"
#include "app/lists/UpdateProgressView.h"

class BaseCell;
class PullUpdateHelper;
class QWheelEvent;

class BaseCellScrollView : public ui::View, public ResultCellDelegate, public ui::ScrollViewDelegate {
    Q_OBJECT

public:
    static inline const QString kNibName = QStringLiteral("BaseCellScrollView");

    // A configured list from its interface file; the caller owns it.
    static BaseCellScrollView* loadInstanceFromNib();
    // An empty placeholder, for interface files that show a list.
    explicit BaseCellScrollView(const QRectF& frame = {});
    // Hands the rows back to the data source that owns them.
    ~BaseCellScrollView() override;

    bool isEmptyPlaceHolder() const { return subviews().isEmpty(); }
    // For a placeholder, a list loaded from the interface file in its place (frame, autoresizing
    // mask and alpha taken over; the caller owns it and swaps it in); otherwise this list.
    BaseCellScrollView* awakeAfterUsingCoder();

    BaseCellScrollViewDataSource* dataSource() const { return m_dataSource.get(); }
    void setDataSource(std::shared_ptr<BaseCellScrollViewDataSource> dataSource);
    BaseCellScrollViewDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(BaseCellScrollViewDelegate* delegate) { m_delegate = delegate; }

    UpdateProgressView* pullTop() const { return m_pullTop; }
    UpdateProgressView* pullBottom() const { return m_pullBottom; }
    ui::ScrollView* scrollView() const { return m_scrollView; }
    // The cell views are its subviews, in row order.
    ui::View* scrollContentView() const { return m_scrollContentView; }
    PullUpdateHelper* pullUpdateHelper() const { return m_pullUpdateHelper; }

    // Takes the rows from the data source again and tells the delegate, before the next layout.
    void reloadData();

    // ResultCellDelegate: the cell's taps go on to the delegate.
    void onDisclosureButton(BaseCell* cell) override;
    void onCellTouched(BaseCell* cell) override;

    // ScrollViewDelegate
    void scrollViewDidScroll(ui::ScrollView* scrollView) override;
    void scrollViewDidEndDragging(ui::ScrollView* scrollView, bool willDecelerate) override;

    // The bottom of the rows, never below 0.
    double maxScrollContentY() const;
    void setScrollContentHeight(double height);

    void layoutSubviews() override;

protected:
    // The mouse wheel past either end of the rows loads that end's page, as a pull does.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static BaseCellScrollView* buildFromInterface();
    void awakeFromNib();
    void configure();

    void removeOldSubviews();
    void addNewSubviewsFromDataSource();
    void layoutScrollContentVertically();
    void layoutListContent();
    void layoutEmptyList();

    // The end the wheel turns on past: the top when at the first row and turned up, the bottom
    // when at the last row and turned down; NONE otherwise.
    PullPosition endWheeledPast(const QWheelEvent& wheel) const;

    void fireRecentlyVisibleCells();
    QRectF visibleBandOfContent() const;
    static bool isVisibleInBand(const BaseCell* cell, const QRectF& band);
    void markAsNotified(BaseCell* cell);
    bool isAlreadyNotified(const BaseCell* cell) const;
    void removeNotifiedState(const BaseCell* cell);

    std::shared_ptr<BaseCellScrollViewDataSource> m_dataSource;
    ui::WeakDelegate<BaseCellScrollViewDelegate> m_delegate;
    QPointer<UpdateProgressView> m_pullTop;
    QPointer<UpdateProgressView> m_pullBottom;
    QPointer<ui::ScrollView> m_scrollView;
    QPointer<ui::View> m_scrollContentView;
    // Cells reported as visible and still visible; a cell that has gone reads as null.
    QList<QPointer<BaseCell>> m_alreadyNotifiedRefs;
    PullUpdateHelper* m_pullUpdateHelper = nullptr;
};
