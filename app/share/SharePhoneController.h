#pragma once

// The screen that recommends the app to others by text message, on the social network, on the
// microblog or by e-mail, each message with the link to the app's store page. On tablets it opens
// in the more-choices screen's left pane. GUI thread only.

#include <QPointer>

#include "app/BaseController.h"
#include "app/share/ShareView.h"

class SharePhoneController : public BaseController {
    Q_OBJECT

public:
    ShareView* shareView() const { return m_shareView; }

    void viewDidLoad() override;

private:
    QPointer<ShareView> m_shareView;
};
