#pragma once

// The tablet's more-choices screen: the list of choices and the app's version in the left pane of
// a tablet frame, over a map showing the publisher's office. The telemarketing-warning contact and
// sharing open in the pane, and the back button closes them before it leaves the screen; the
// service's pages open in the browser. GUI thread only.

#include <QPointer>

#include "app/BaseController.h"
#include "app/more/MoreChoicesView.h"
#include "app/more/MoreChoicesViewDelegate.h"
#include "app/tablet/TabletView.h"
#include "app/tablet/TabletViewDelegate.h"
#include "maps/MapManagerDelegate.h"
#include "platform/ui/Label.h"

class MoreChoicesTabletController : public BaseController,
                                    public MoreChoicesViewDelegate,
                                    public TabletViewDelegate,
                                    public MapManagerDelegate {
    Q_OBJECT

public:
    static constexpr double kListMargin = 10;
    static constexpr double kListHeight = 336;
    static constexpr double kVersionLabelGap = 20;
    static constexpr double kVersionLabelHeight = 30;

    TabletView* tabletView() const { return m_tabletView; }
    MoreChoicesView* moreChoicesView() const { return m_moreChoicesView; }
    ui::Label* versionLabel() const { return m_versionLabel; }

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void onChoiceSelected(int choice) override;
    // Closes the screen in the pane first; with none, leaves the more-choices screen.
    void onBackButton() override;
    void mapManager(MapManager* manager, const MapEntry& entry) override;

protected:
    void loadView() override;

private:
    void configureTabletView();
    void setMapAnnotation();
    void showMarketingContactController();
    void showShareController();

    QPointer<TabletView> m_tabletView;
    QPointer<MoreChoicesView> m_moreChoicesView;
    QPointer<ui::Label> m_versionLabel;
};
