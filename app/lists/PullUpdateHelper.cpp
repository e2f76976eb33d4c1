/*
 * Runs one list's page loads at either end, keyed on m_updatingPosition, which stays NONE except
 * while a load runs and so keeps loads from overlapping. Scrolling refreshes the pull texts, and
 * letting go of a drag or wheeling past an end starts a load. Starting a load freezes the list
 * with its progress view held in sight by a content inset and asks the data source for the page.
 * updateFinished() animates the inset away, turns scrolling back on and reloads the list. The
 * layout after that reload places both progress views and scrolls from the row the user last saw
 * towards the new rows.
 */
#include "PullUpdateHelper.h"

#include "platform/foundation/Strings.h"
#include "platform/ui/Animation.h"
#include "platform/ui/ScrollView.h"

#include "app/lists/BaseCellScrollView.h"
#include "app/lists/BaseCellScrollViewDataSource.h"
#include "app/lists/UpdateProgressView.h"

using foundation::Strings;

PullUpdateHelper::PullUpdateHelper(BaseCellScrollView* parent)
    : QObject(parent)
    , m_parent(parent) {}

void PullUpdateHelper::scrollViewDidScroll() {
    // While a page loads, the progress view shows its loading text, which a refresh here would
    // overwrite.
    if (m_updatingPosition != PullPosition::NONE || !m_parent)
        return;
    configureProgressView(m_parent->pullTop(), "PullUpdatePullToLoadPreviousPage",
                          "PullUpdateReleaseToLoadPreviousPage", isPullTopFullyVisible());
    configureProgressView(m_parent->pullBottom(), "PullUpdatePullToLoadNextPage",
                          "PullUpdateReleaseToLoadNextPage", isPullBottomFullyVisible());
}

void PullUpdateHelper::configureProgressView(UpdateProgressView* view, const char* pullToUpdateKey,
                                             const char* releaseToUpdateKey, bool isFullyVisible) {
    view->setText(Strings::localized(isFullyVisible ? releaseToUpdateKey : pullToUpdateKey), false);
}

void PullUpdateHelper::scrollViewDidEndDragging() {
    if (m_updatingPosition != PullPosition::NONE || !m_parent)
        return;
    if (isPullTopFullyVisible())
        startUpdatingAtEnd(PullPosition::TOP);
    else if (isPullBottomFullyVisible())
        startUpdatingAtEnd(PullPosition::BOTTOM);
}

void PullUpdateHelper::scrollViewDidWheelPastEnd(PullPosition position) {
    // The wheel path skips the visibility checks; startUpdatingAtEnd() still refuses while a load
    // runs.
    if (m_parent && hasPageForPosition(position))
        startUpdatingAtEnd(position);
}

void PullUpdateHelper::startUpdatingAtEnd(PullPosition position) {
    if (m_updatingPosition != PullPosition::NONE)
        return;
    const QList<ui::View*> rows = m_parent->scrollContentView()->subviews();
    if (rows.isEmpty())
        return;
    startUpdatingForPosition(position, position == PullPosition::TOP ? rows.first() : rows.last());
}

// The whole top view has been pulled into sight.
bool PullUpdateHelper::isPullTopFullyVisible() const {
    // The top view sits at y = -height, so with a 40-point view at -40 an offset of -41 counts and
    // -40 does not.
    const ui::ScrollView* scrollView = m_parent->scrollView();
    return hasPageForPosition(PullPosition::TOP) &&
           scrollView->contentOffset().y() < m_parent->pullTop()->frame().top();
}

bool PullUpdateHelper::isPullBottomFullyVisible() const {
    // With 1000 points of content, a 40-point bottom view spanning 1000 to 1040 and a 500-point
    // list, this holds once the offset passes 540.
    const ui::ScrollView* scrollView = m_parent->scrollView();
    return hasPageForPosition(PullPosition::BOTTOM) &&
           m_parent->pullBottom()->frame().bottom() <
               scrollView->contentOffset().y() + scrollView->frame().height();
}

bool PullUpdateHelper::hasPageForPosition(PullPosition position) const {
    // A list without a data source has no page at either end.
    BaseCellScrollViewDataSource* dataSource = m_parent->dataSource();
    return dataSource && dataSource->hasPageForPosition(position);
}

void PullUpdateHelper::startUpdatingForPosition(PullPosition position, ui::View* referenceCell) {
    // The lock comes first: a data source that answers at once calls updateFinished(), which does
    // nothing unless m_updatingPosition is already set.
    lockGuiForUpdateForPosition(position);
    m_finalLayoutReferenceCell = referenceCell;
    m_parent->dataSource()->updateHelper(this, position);
}

void PullUpdateHelper::lockGuiForUpdateForPosition(PullPosition position) {
    m_updatingPosition = position;
    // The inset keeps the progress view within the scrollable range while the list is frozen.
    ui::EdgeInsets inset;
    if (position == PullPosition::BOTTOM) {
        m_parent->pullBottom()->setText(Strings::localized("PullUpdateLoadingNextPage"), true);
        inset.bottom = m_parent->pullBottom()->frame().height();
    } else {
        m_parent->pullTop()->setText(Strings::localized("PullUpdateLoadingPreviousPage"), true);
        inset.top = m_parent->pullTop()->frame().height() + 1;
    }
    ui::ScrollView* scrollView = m_parent->scrollView();
    ui::Animation::animate(kInsetSeconds, [&] { scrollView->setContentInset(inset); });
    // Stays off until enableScrollingAndShowNewContent().
    scrollView->setUserInteractionEnabled(false);
}

void PullUpdateHelper::updateFinished() {
    if (m_updatingPosition == PullPosition::NONE || !m_parent)
        return;
    // The completion may run after the helper has gone with its list, so it checks through a
    // QPointer.
    const QPointer<PullUpdateHelper> self = this;
    ui::Animation::animate(
        kInsetSeconds, [this] { prepareScrollViewForShowingNewContent(); },
        [self](bool) {
            if (self)
                self->enableScrollingAndShowNewContent();
        });
}

void PullUpdateHelper::prepareScrollViewForShowingNewContent() {
    ui::ScrollView* scrollView = m_parent->scrollView();
    // After a top load, the first row moves to the top edge as the inset goes, so the progress
    // view leaves sight; a bottom load only drops the inset.
    if (m_updatingPosition == PullPosition::TOP && m_finalLayoutReferenceCell)
        scrollView->setContentOffset(
            QPointF(scrollView->contentOffset().x(), getReferenceCellFrameInScrollViewSpace().top()));
    scrollView->setContentInset(ui::EdgeInsets());
}

void PullUpdateHelper::enableScrollingAndShowNewContent() {
    if (!m_parent)
        return;
    m_parent->scrollView()->setUserInteractionEnabled(true);
    // Set before the reload, because the layout that reloadData() leads to reads it;
    // m_updatingPosition is cleared so pulls and pull texts work again.
    m_scrollOffsetAdjustmentPosition = m_updatingPosition;
    m_updatingPosition = PullPosition::NONE;
    m_parent->reloadData();
}

void PullUpdateHelper::layoutAndConfigure() {
    layoutAndConfigureProgressViews();
    animateToShowNewContent();
}

// The top view just above the first row, the bottom view just below the last one.
void PullUpdateHelper::layoutAndConfigureProgressViews() {
    UpdateProgressView* top = m_parent->pullTop();
    UpdateProgressView* bottom = m_parent->pullBottom();
    // A 40-point top view goes to y = -40.
    top->setFrame(QRectF(QPointF(top->frame().x(), -top->frame().height()), top->frame().size()));
    top->setHidden(!hasPageForPosition(PullPosition::TOP));
    bottom->setFrame(QRectF(QPointF(bottom->frame().x(), m_parent->scrollView()->contentSize().height()),
                            bottom->frame().size()));
    bottom->setHidden(!hasPageForPosition(PullPosition::BOTTOM));
}

void PullUpdateHelper::animateToShowNewContent() {
    // Used once per load, so later layouts leave the offset alone.
    const PullPosition position = m_scrollOffsetAdjustmentPosition;
    if (position == PullPosition::NONE)
        return;
    m_scrollOffsetAdjustmentPosition = PullPosition::NONE;
    // A reference row that its data source has dropped leaves the list where it is.
    if (!m_finalLayoutReferenceCell ||
        m_finalLayoutReferenceCell->superview() != m_parent->scrollContentView())
        return;
    // Jumps to where the reference row was seen, then animates from there.
    resetStartingScrollViewOffsetForPosition(position);
    animateScrollViewToShowNewCellsForPosition(position);
}

QRectF PullUpdateHelper::getReferenceCellFrameInScrollViewSpace() const {
    const ui::View* cell = m_finalLayoutReferenceCell;
    // The row's frame is in its superview's coordinates; offsets need them in the scroll view's.
    return cell->superview()->convertRect(cell->frame(), m_parent->scrollView());
}

// The reference row goes back to where the user last saw it.
void PullUpdateHelper::resetStartingScrollViewOffsetForPosition(PullPosition position) {
    ui::ScrollView* scrollView = m_parent->scrollView();
    scrollView->setContentOffset(
        QPointF(scrollView->contentOffset().x(), getInitialScrollOffsetYForPosition(position)));
}

void PullUpdateHelper::animateScrollViewToShowNewCellsForPosition(PullPosition position) {
    ui::ScrollView* scrollView = m_parent->scrollView();
    const double offsetY = getWantedScrollOffsetForPosition(position);
    ui::Animation::animate(kShowNewContentSeconds,
                           [&] { scrollView->setContentOffset(QPointF(0, offsetY)); });
}

double PullUpdateHelper::getInitialScrollOffsetYForPosition(PullPosition position) const {
    const QRectF reference = getReferenceCellFrameInScrollViewSpace();
    // A top load shows the reference row at the top edge; a bottom load shows its bottom at the
    // list's bottom edge: a bottom at 1040 in a 500-point list gives 540.
    if (position == PullPosition::TOP)
        return reference.top();
    return reference.bottom() - m_parent->scrollView()->frame().height();
}

double PullUpdateHelper::getWantedScrollOffsetForPosition(PullPosition position) const {
    const ui::ScrollView* scrollView = m_parent->scrollView();
    const QRectF reference = getReferenceCellFrameInScrollViewSpace();
    const double height = scrollView->frame().height();
    switch (position) {
    case PullPosition::BOTTOM:
        // The reference row's top goes to the top edge, capped at the last offset: top 900,
        // content 1600 and height 500 give min(900, 1100) = 900.
        return qMin(reference.top(), scrollView->contentSize().height() - height);
    case PullPosition::TOP:
        // Reference bottom at the bottom edge, not above 0: bottom 300 and height 500 give
        // max(-200, 0) = 0.
        return qMax(reference.bottom() - height, 0.0);
    case PullPosition::NONE:
        break;
    }
    return scrollView->contentOffset().y();
}
