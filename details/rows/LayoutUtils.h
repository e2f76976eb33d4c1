#pragma once

// Stacks the sections of a page inside a vertical scroll view, in one column or in two columns of
// balanced height, and sizes the content to show them all. A section takes part only while it is
// shown, in a superview and of non-zero size. Class-level only; GUI thread only.

#include <QList>

namespace ui {
class ScrollView;
class View;
} // namespace ui

class LayoutUtils {
public:
    enum class Columns { One, Two };

    static constexpr double kSectionGap = 16;
    static constexpr double kColumnGap = 8;
    // A section reaching past the middle of the split by more than this share of its own height
    // goes to the right column.
    static constexpr double kOvershootShare = 0.3;

    // One column of all the content view's subviews, in subview order.
    static void layoutVerticallyScrollView(ui::ScrollView* scrollView, ui::View* contentView);
    // One column of the given subviews of the content view.
    static void layoutVerticallyScrollView(ui::ScrollView* scrollView, ui::View* contentView,
                                           const QList<ui::View*>& subviews);
    // One column of top, middle and bottom views in that order; or in two columns, the top and
    // bottom views spanning the width and the middle views split into balanced columns between them.
    static void layoutVerticallyScrollView(ui::ScrollView* scrollView, ui::View* contentView, Columns columns,
                                           const QList<ui::View*>& topViews,
                                           const QList<ui::View*>& middleViews,
                                           const QList<ui::View*>& bottomViews);
    static void layoutDoubleColumnScrollView(ui::ScrollView* scrollView, ui::View* contentView,
                                             const QList<ui::View*>& topViews,
                                             const QList<ui::View*>& middleViews,
                                             const QList<ui::View*>& bottomViews);

    // The scroll view's width inside its left and right content insets.
    static double getAvailableWidth(const ui::ScrollView* scrollView);
    // Stacks the views that take part from (fromX, fromY) with the section gap between them;
    // views with a flexible width get the content width. Returns the bottom of the last one placed,
    // fromY for an empty list and fromY minus the gap when none took part.
    static double verticallyLayoutSubviews(const QList<ui::View*>& views, double fromX, double fromY,
                                           double contentWidth);
    static bool shouldLayoutView(const ui::View* view);
    // The view becomes as tall as the lowest bottom edge of its subviews, hidden ones included.
    static void updateHeightToShowAllSubviews(ui::View* view);
    static double findMaxSubviewsY(const QList<ui::View*>& views);
    // Gives every shown view the width, lets it lay itself out and sizes it to fit.
    static void runLayoutSubviewsAndResizeViews(const QList<ui::View*>& views, double width);
    // Places the middle views in two columns from fromY; returns the lowest bottom edge among them.
    static double layoutMiddleViews(const QList<ui::View*>& views, double availableContentWidth,
                                    double fromY);
    static void splitViews(const QList<ui::View*>& views, QList<ui::View*>& leftSection,
                           QList<ui::View*>& rightSection);
    // How many of the views, from the first, make up the left column of about that height.
    static qsizetype evalLeftColumnViewsCountFromViews(const QList<ui::View*>& views, double columnHeight);
    static double sumViewsHeight(const QList<ui::View*>& views);
    // Stacks the view's subviews (rows) at its width without gaps, each starting at the whole-point
    // total of the rows above; the view takes the total as its height.
    static void stackRowsAtWholePoints(ui::View* view);

private:
    static void setContentWidth(ui::View* contentView, double width);
    static void finishContentView(ui::ScrollView* scrollView, ui::View* contentView);
    static double belowWithGap(double bottom);
};
