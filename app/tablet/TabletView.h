#pragma once

// The frame that the tablet's search, nearby, history, more-choices, route-form
// and contact-update screens share: a left pane holding a stack of child
// screens over a full-size map with a style selector, and two navigation-bar
// buttons that slide the pane out of view and back. Built under the interface
// name "TabletView". GUI thread only; the frame owns its map manager, its slide
// buttons and its animation logic; the children belong to their parent screen;
// the delegate is not owned.

#include <memory>

#include <QList>
#include <QPointer>

#include "app/BaseController.h"
#include "app/tablet/TableViewAnimationLogicDelegate.h"
#include "app/tablet/TabletViewAnimationLogic.h"
#include "app/tablet/TabletViewDelegate.h"
#include "details/views/DetailsTypeSelectionView.h"
#include "maps/MapManager.h"
#include "platform/ui/BarButtonItem.h"
#include "platform/ui/WeakDelegate.h"

class TabletView : public ui::View,
                   public TableViewAnimationLogicDelegate,
                   public CompanyDetailsTypeSelectionViewDelegate {
    Q_OBJECT

public:
    static inline const QString kNibName = QStringLiteral("TabletView");
    static constexpr double kPushSeconds = 0.255;
    static constexpr double kLeftViewWidth = 320;

    static TabletView* loadInstanceFromNib();
    ~TabletView() override;

    ui::View* leftView() const { return m_leftView; }
    ui::View* mapView() const { return m_mapView; }
    DetailsTypeSelectionView* mapSegmentView() const { return m_mapSegmentView; }
    MapManager* mapManager() const { return m_mapManager.get(); }
    TabletViewDelegate* delegate() const { return m_delegate.get(); }
    void setDelegate(TabletViewDelegate* delegate) { m_delegate = delegate; }
    TabletViewAnimationLogic* animationLogic() const { return m_animationLogic; }
    ui::BarButtonItem* slideOutBtn() const { return m_slideOutBtn; }
    ui::BarButtonItem* slideInBtn() const { return m_slideInBtn; }

    void configureMapViewWithDelegate(MapManagerDelegate* delegate);
    void setDetailsSelectionMode(int mode);
    // The hosting screens call it as they are about to appear.
    void willAppear();
    void configureNavButtons();
    // Puts the button after the front screen's back button, or first when it has none.
    void setSlideButton(ui::BarButtonItem* button);

    // Stacks the child screen's view in the pane, sliding in from the left when
    // animated.
    void pushNewController(BaseController* child, ui::ViewController* parent, bool animated);
    void pushNewController(BaseController* child, ui::ViewController* parent, double height, bool animated);
    // Slides the top child out and lets it go; nothing for an empty stack.
    void popFrontMostController();
    int numberOfControllers() const { return int(m_leftContainerControllers.size()); }

    void slideOutLeftViewInvoked();
    void slideInLeftViewInvoked();

    // TableViewAnimationLogicDelegate
    void didSlideOutLeftView() override;
    void didSlideInLeftView() override;
    // CompanyDetailsTypeSelectionViewDelegate
    void detailsTypeSelectionView(DetailsTypeSelectionView* view, int selectedType) override;

private:
    explicit TabletView(const QRectF& frame);
    static TabletView* buildFromInterface();
    void awakeFromNib();
    void configure();
    void configureLeftViewShadow();
    static void releaseChild(BaseController* child);

    QPointer<ui::View> m_leftView;
    QPointer<ui::View> m_mapView;
    QPointer<DetailsTypeSelectionView> m_mapSegmentView;
    std::unique_ptr<MapManager> m_mapManager;
    ui::WeakDelegate<TabletViewDelegate> m_delegate;
    TabletViewAnimationLogic* m_animationLogic = nullptr;
    ui::BarButtonItem* m_slideOutBtn = nullptr;
    ui::BarButtonItem* m_slideInBtn = nullptr;
    QList<QPointer<BaseController>> m_leftContainerControllers;
};
