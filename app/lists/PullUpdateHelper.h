#pragma once

// Loads the previous or next page of a cell list when the user lets go beyond its first or last
// row: shows "pull" and "release" texts in the list's two progress views, keeps the list frozen
// with the progress view in sight while the data source loads, then reloads the list and scrolls
// so that the new rows come into view next to the row the user was looking at.
// GUI thread only. Owned by its list; data sources that answer later hold it through a QPointer.

#include <QObject>
#include <QPointer>

#include "app/lists/PullPosition.h"

class BaseCellScrollView;
class UpdateProgressView;

namespace ui {
class View;
}

class PullUpdateHelper : public QObject {
    Q_OBJECT

public:
    static constexpr double kInsetSeconds = 0.3;
    static constexpr double kShowNewContentSeconds = 0.6;

    explicit PullUpdateHelper(BaseCellScrollView* parent);

    PullPosition updatingPosition() const { return m_updatingPosition; }

    // Refreshes the pull texts; nothing while a page loads.
    void scrollViewDidScroll();
    // Starts a load when the user lets go with a progress view fully in sight.
    void scrollViewDidEndDragging();
    // The mouse wheel turned on past that end of the rows: loads its page as a pull does.
    void scrollViewDidWheelPastEnd(PullPosition position);
    // At every layout of the list: places the progress views and, after a load, scrolls to the new rows.
    void layoutAndConfigure();
    // From the data source, once per load, with or without success.
    void updateFinished();

private:
    static void configureProgressView(UpdateProgressView* view, const char* pullToUpdateKey,
                                      const char* releaseToUpdateKey, bool isFullyVisible);
    bool isPullTopFullyVisible() const;
    bool isPullBottomFullyVisible() const;
    bool hasPageForPosition(PullPosition position) const;
    // Nothing while a page loads or when the list has no rows.
    void startUpdatingAtEnd(PullPosition position);
    void startUpdatingForPosition(PullPosition position, ui::View* referenceCell);
    void lockGuiForUpdateForPosition(PullPosition position);
    void prepareScrollViewForShowingNewContent();
    void enableScrollingAndShowNewContent();
    void layoutAndConfigureProgressViews();
    void animateToShowNewContent();
    QRectF getReferenceCellFrameInScrollViewSpace() const;
    void resetStartingScrollViewOffsetForPosition(PullPosition position);
    void animateScrollViewToShowNewCellsForPosition(PullPosition position);
    double getInitialScrollOffsetYForPosition(PullPosition position) const;
    double getWantedScrollOffsetForPosition(PullPosition position) const;

    QPointer<BaseCellScrollView> m_parent;
    PullPosition m_updatingPosition = PullPosition::NONE;
    // The row next to which the new rows come: the first row for a top pull, the last for a bottom one.
    QPointer<ui::View> m_finalLayoutReferenceCell;
    // Set when a load has finished, until the list has scrolled to the new rows.
    PullPosition m_scrollOffsetAdjustmentPosition = PullPosition::NONE;
};
