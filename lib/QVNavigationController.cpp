/*
 * Tells the delegate, when it is a response handler, which controller a pop removes.
 */
#include "QVNavigationController.h"

#include "QVBaseViewController.h"
#include "QVControllerResponseHandler.h"

ui::ViewController* QVNavigationController::popViewController(bool animated) {
    auto* handler = dynamic_cast<QVControllerResponseHandler*>(delegate());
    auto* visible = qobject_cast<QVBaseViewController*>(topViewController());
    // This runs before the base pop, while topViewController is still the one leaving; a top that
    // is no QVBaseViewController goes unreported.
    if (handler && visible)
        handler->setPoppedViewController(visible);
    return ui::NavigationController::popViewController(animated);
}
