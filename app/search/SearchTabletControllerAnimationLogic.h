#pragma once

// Slides the tablet search screen's details panel in from the bottom and out again, and moves the
// result list out of view and back with the frame's left pane (the panel then widens to the whole
// screen). One details slide at a time: a details request made while one runs waits in a queue,
// newest first, and the end of each details slide runs one of them. A list slide requested while
// one runs is dropped. GUI thread only; the views and the delegate are not owned.

#include <functional>

#include <QList>
#include <QObject>
#include <QPointer>
#include <QRectF>

#include "app/search/SearchTabletControllerAnimationLogicDelegate.h"
#include "platform/ui/View.h"
#include "platform/ui/WeakDelegate.h"

class SearchTabletControllerAnimationLogic : public QObject {
    Q_OBJECT

public:
    static constexpr double kSlideSeconds = 0.233;

    // The panel's frame now is its shown position and width.
    SearchTabletControllerAnimationLogic(ui::View* mainView, ui::View* resultScrollView,
                                         ui::View* detailsView,
                                         SearchTabletControllerAnimationLogicDelegate* delegate,
                                         QObject* parent = nullptr);

    QRectF defaultDetailsViewFrame() const { return m_defaultDetailsViewFrame; }
    bool isResultListHidden() const { return m_isResultListHidden; }
    bool isDetailsDisplayed() const { return m_isDetailsDisplayed; }
    bool isAnimatingResultList() const { return m_isAnimatingResultList; }
    bool isAnimatingDetails() const { return m_isAnimatingDetails; }

    // No list is ignored.
    void setCurrentResultScrollView(ui::View* resultScrollView);

    void slideOutResultList();
    void slideInResultList();
    void slideInDetails();
    // Unless forced, a panel that is not displayed stays as it is.
    void slideOutDetails(bool force);

private:
    void didSlideOutResultList();
    void didSlideInResultList();
    void didSlideInDetails();
    void didSlideOutDetails();
    void queueAnimationBlock(std::function<void()> block);
    void runQueue();
    void setDetailsY(double y);

    QPointer<ui::View> m_mainView;
    QPointer<ui::View> m_resultScrollView;
    QPointer<ui::View> m_detailsView;
    ui::WeakDelegate<SearchTabletControllerAnimationLogicDelegate> m_delegate;
    QRectF m_defaultDetailsViewFrame;
    QList<std::function<void()>> m_animationQueue;
    bool m_isResultListHidden = false;
    bool m_isDetailsDisplayed = false;
    bool m_isAnimatingResultList = false;
    bool m_isAnimatingDetails = false;
};
