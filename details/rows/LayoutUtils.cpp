/*
 * Lays out the section views of a scroll view's content from top to bottom, at the scroll view's
 * width less its horizontal insets, and sizes the content to fit. Each pass first sets every
 * visible view to the width, lets it lay out and size itself, and only then stacks the views with
 * a fixed section gap, skipping hidden, detached or empty views. Last, it sets the content height
 * to the lowest subview bottom and passes that size to the scroll view. In two columns, top views
 * stack at full width, middle views split into two columns of about equal height, and bottom views
 * stack below both.
 */
#include "LayoutUtils.h"

#include <algorithm>
#include <cmath>

#include "platform/ui/ScrollView.h"

void LayoutUtils::layoutVerticallyScrollView(ui::ScrollView* scrollView, ui::View* contentView) {
    layoutVerticallyScrollView(scrollView, contentView, contentView->subviews());
}

void LayoutUtils::layoutVerticallyScrollView(ui::ScrollView* scrollView, ui::View* contentView,
                                             const QList<ui::View*>& subviews) {
    const double width = getAvailableWidth(scrollView);
    setContentWidth(contentView, width);
    // Views are sized before stacking because the stack reads each final height; stacking first
    // would place views by their old heights.
    runLayoutSubviewsAndResizeViews(subviews, width);
    verticallyLayoutSubviews(subviews, 0, 0, width);
    finishContentView(scrollView, contentView);
}

void LayoutUtils::layoutVerticallyScrollView(ui::ScrollView* scrollView, ui::View* contentView,
                                             Columns columns, const QList<ui::View*>& topViews,
                                             const QList<ui::View*>& middleViews,
                                             const QList<ui::View*>& bottomViews) {
    // Any other column value stacks all three lists in one column: top, then middle, then bottom.
    if (columns == Columns::Two)
        layoutDoubleColumnScrollView(scrollView, contentView, topViews, middleViews, bottomViews);
    else
        layoutVerticallyScrollView(scrollView, contentView, topViews + middleViews + bottomViews);
}

void LayoutUtils::layoutDoubleColumnScrollView(ui::ScrollView* scrollView, ui::View* contentView,
                                               const QList<ui::View*>& topViews,
                                               const QList<ui::View*>& middleViews,
                                               const QList<ui::View*>& bottomViews) {
    const double width = getAvailableWidth(scrollView);
    setContentWidth(contentView, width);

    runLayoutSubviewsAndResizeViews(topViews, width);
    const double topBottom = verticallyLayoutSubviews(topViews, 0, 0, width);

    // Middle views start one gap below the top views, or at zero when no top view was placed.
    const double middleBottom = layoutMiddleViews(middleViews, width, belowWithGap(topBottom));

    // Without middle views the bottom views follow the top views.
    const double aboveBottom = middleBottom > 0 ? middleBottom : topBottom;
    runLayoutSubviewsAndResizeViews(bottomViews, width);
    verticallyLayoutSubviews(bottomViews, 0, belowWithGap(aboveBottom), width);

    finishContentView(scrollView, contentView);
}

double LayoutUtils::getAvailableWidth(const ui::ScrollView* scrollView) {
    // Example: a frame 320 wide with insets of 16 on each side leaves 288.
    return scrollView->frame().width() - scrollView->contentInset().horizontal();
}

double LayoutUtils::verticallyLayoutSubviews(const QList<ui::View*>& views, double fromX, double fromY,
                                             double contentWidth) {
    // An empty list returns fromY unchanged; otherwise the result is the bottom of the last placed
    // view, because the trailing gap is taken back at the end.
    if (views.isEmpty())
        return fromY;
    double y = fromY;
    for (ui::View* view : views) {
        // Skipped views keep their frames and add no gap.
        if (!shouldLayoutView(view))
            continue;
        QRectF frame = view->frame();
        frame.moveTo(fromX, y);
        // Only views with a flexible width are stretched to the content width; others keep the
        // width they sized to.
        if (view->autoresizingMask() & ui::FlexibleWidth)
            frame.setWidth(contentWidth);
        view->setFrame(frame);
        y = frame.bottom() + kSectionGap;
    }
    return y - kSectionGap;
}

bool LayoutUtils::shouldLayoutView(const ui::View* view) {
    // A view is placed only when it is visible, attached to a superview, and has a non-zero width
    // and height.
    return !view->isHidden() && view->superview() && view->frame().height() > 0 && view->frame().width() > 0;
}

void LayoutUtils::updateHeightToShowAllSubviews(ui::View* view) {
    QRectF frame = view->frame();
    // The height becomes the largest subview bottom, hidden views included, and zero when there
    // are no subviews.
    frame.setHeight(findMaxSubviewsY(view->subviews()));
    view->setFrame(frame);
}

double LayoutUtils::findMaxSubviewsY(const QList<ui::View*>& views) {
    double maxY = 0;
    for (const ui::View* view : views)
        maxY = std::max(maxY, view->frame().bottom());
    return maxY;
}

void LayoutUtils::runLayoutSubviewsAndResizeViews(const QList<ui::View*>& views, double width) {
    for (ui::View* view : views) {
        if (view->isHidden())
            continue;
        QRectF frame = view->frame();
        // The width is set before layoutSubviews and sizeToFit so content wraps to it and the
        // fitted height follows from that width.
        frame.setWidth(width);
        view->setFrame(frame);
        view->layoutSubviews();
        view->sizeToFit();
    }
}

double LayoutUtils::layoutMiddleViews(const QList<ui::View*>& views, double availableContentWidth,
                                      double fromY) {
    // Example: with 300 available and a column gap of 20, each column is 140 wide and the right
    // one starts at x 160, one gap past the left column.
    const double columnWidth = (availableContentWidth - kColumnGap) * 0.5;
    runLayoutSubviewsAndResizeViews(views, columnWidth);
    QList<ui::View*> left;
    QList<ui::View*> right;
    splitViews(views, left, right);
    verticallyLayoutSubviews(left, 0, fromY, columnWidth);
    verticallyLayoutSubviews(right, (availableContentWidth + kColumnGap) * 0.5, fromY, columnWidth);
    // The lowest bottom among all middle views, or zero for none, which the caller reads as no
    // middle views.
    return findMaxSubviewsY(views);
}

void LayoutUtils::splitViews(const QList<ui::View*>& views, QList<ui::View*>& leftSection,
                             QList<ui::View*>& rightSection) {
    // The stack height counts every view plus one gap between each pair of neighbours; the left
    // column aims at half of it.
    const double stackHeight = sumViewsHeight(views) + kSectionGap * double(views.size() - 1);
    const qsizetype leftCount = evalLeftColumnViewsCountFromViews(views, stackHeight * 0.5);
    leftSection.append(views.first(leftCount));
    rightSection.append(views.sliced(leftCount));
}

qsizetype LayoutUtils::evalLeftColumnViewsCountFromViews(const QList<ui::View*>& views, double columnHeight) {
    const qsizetype viewCount = views.size();
    // Where the running sum never reaches the target, every view starts in the left column.
    qsizetype count = viewCount;
    double sum = 0;
    for (qsizetype i = 0; i < viewCount; ++i) {
        const double height = views[i]->frame().height();
        sum += height;
        if (sum >= columnHeight) {
            // The view that first reaches the target stays left only if it overshoots by at most
            // kOvershootShare of its own height. Example: heights 100, 60 and 100 with a gap of 10
            // give a stack of 280 and a target of 140; the second view brings the sum to 170, 30
            // over, so it stays left only when kOvershootShare times 60 is at least 30.
            count = sum - columnHeight <= kOvershootShare * height ? i + 1 : i;
            break;
        }
        sum += kSectionGap;
    }
    // With two or more sections neither column stays empty.
    if (viewCount >= 2)
        count = std::clamp<qsizetype>(count, 1, viewCount - 1);
    return count;
}

double LayoutUtils::sumViewsHeight(const QList<ui::View*>& views) {
    double sum = 0;
    for (const ui::View* view : views)
        sum += view->frame().height();
    return sum;
}

void LayoutUtils::setContentWidth(ui::View* contentView, double width) {
    QRectF frame = contentView->frame();
    frame.setWidth(width);
    contentView->setFrame(frame);
}

void LayoutUtils::finishContentView(ui::ScrollView* scrollView, ui::View* contentView) {
    updateHeightToShowAllSubviews(contentView);
    scrollView->setContentSize(QSizeF(contentView->frame().width(), contentView->frame().height()));
}

double LayoutUtils::belowWithGap(double bottom) {
    // A bottom of zero or less means nothing was placed above, so the next views start at zero
    // with no gap; otherwise they start one section gap below.
    return bottom > 0 ? bottom + kSectionGap : 0;
}

void LayoutUtils::stackRowsAtWholePoints(ui::View* view) {
    const double width = view->frame().width();
    double total = 0;
    // Rows stack flush with no gaps, each at its own x. Each row is widened to the view's width,
    // laid out and sized before its y is set. The running total is cut to whole points after each
    // row, so two rows of 20.4 sit at 0 and 20, and the view ends 40 tall.
    for (ui::View* row : view->subviews()) {
        row->setFrame(QRectF(row->frame().topLeft(), QSizeF(width, row->frame().height())));
        row->layoutSubviews();
        row->sizeToFit();
        row->setFrame(QRectF(QPointF(row->frame().x(), total), row->frame().size()));
        total = std::trunc(total + row->frame().height());
    }
    // The view keeps its origin and width and takes the truncated total as its height.
    view->setFrame(QRectF(view->frame().topLeft(), QSizeF(width, total)));
}
