#pragma once

// The phone's more-choices screen: the list of choices in a bordered box with the app's version
// below. The telemarketing-warning contact, sharing and the contact update open as screens of
// their own; the service's pages open in the browser. GUI thread only.

#include <QPointer>

#include "app/BaseController.h"
#include "app/more/MoreChoicesView.h"
#include "app/more/MoreChoicesViewDelegate.h"
#include "platform/ui/Label.h"

class MoreChoicesPhoneController : public BaseController, public MoreChoicesViewDelegate {
    Q_OBJECT

public:
    static constexpr double kMargin = 10;
    static constexpr double kVersionLabelHeight = 30;

    MoreChoicesView* moreChoicesView() const { return m_moreChoicesView; }
    ui::Label* versionLabel() const { return m_versionLabel; }

    void viewDidLoad() override;
    void onChoiceSelected(int choice) override;

private:
    void styleChoicesView();

    QPointer<MoreChoicesView> m_moreChoicesView;
    QPointer<ui::Label> m_versionLabel;
};
