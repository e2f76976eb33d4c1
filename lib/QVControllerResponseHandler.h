#pragma once

// Carries response codes between the screens of one navigation stack: pushes and pops go
// through it, and once a pop has been shown it tells the screen now on top which screen was
// popped above it. It is the navigation controller's delegate (not owned by it); the lowest
// library screen of the stack owns it. GUI thread only.

#include <QObject>
#include <QPointer>

#include "platform/ui/NavigationController.h"

class QVBaseViewController;

class QVControllerResponseHandler : public QObject, public ui::NavigationControllerDelegate {
    Q_OBJECT

public:
    // Makes itself the navigation controller's delegate.
    explicit QVControllerResponseHandler(ui::NavigationController* navigationController);

    void pushViewController(ui::ViewController* controller, ui::NavigationController* navigationController);
    // Pops the top of the screen's stack, animated, and remembers it until the next screen is shown.
    ui::ViewController* popViewController(QVBaseViewController* controller);
    void navigationControllerDidShowViewController(ui::NavigationController* navigationController,
                                                   ui::ViewController* controller, bool animated) override;
    // Turns the swipe back on or off (from system version 7 on; nothing before).
    void setSwipeGestureDelegate(ui::NavigationController* navigationController, bool enabled);

    QVBaseViewController* poppedViewController() const { return m_poppedViewController; }
    void setPoppedViewController(QVBaseViewController* controller) { m_poppedViewController = controller; }

private:
    QPointer<QVBaseViewController> m_poppedViewController;
};
