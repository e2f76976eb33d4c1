/*
 * Routes a stack's pushes and pops so that, once an animated pop has finished showing, the screen
 * now on top gets viewControllerPopped with the screen that left. The popped screen is held from
 * popViewController until the navigationControllerDidShowViewController callback. A push clears
 * it, so the show that follows a push reports nothing. The swipe-back gesture is turned off during
 * a push and on again whenever a screen has been shown.
 */
#include "QVControllerResponseHandler.h"

#include "QVBaseViewController.h"
#include "QVDevice.h"

QVControllerResponseHandler::QVControllerResponseHandler(ui::NavigationController* navigationController) {
    if (navigationController)
        navigationController->setDelegate(this);
}

void QVControllerResponseHandler::pushViewController(ui::ViewController* controller,
                                                     ui::NavigationController* navigationController) {
    if (!navigationController)
        return;
    m_poppedViewController = nullptr;
    setSwipeGestureDelegate(navigationController, false);
    navigationController->pushViewController(controller, true);
    navigationController->setDelegate(this);
}

ui::ViewController* QVControllerResponseHandler::popViewController(QVBaseViewController* controller) {
    ui::NavigationController* navigationController = controller->navigationController();
    if (!navigationController)
        return nullptr;
    ui::ViewController* popped = navigationController->popViewController(true);
    // Held in a QPointer, so if the popped screen is deleted before the next show, no notice is
    // sent; a popped screen that is not a QVBaseViewController is also held as null.
    m_poppedViewController = qobject_cast<QVBaseViewController*>(popped);
    return popped;
}

void QVControllerResponseHandler::navigationControllerDidShowViewController(
    ui::NavigationController* navigationController, ui::ViewController* controller, bool /*animated*/) {
    setSwipeGestureDelegate(navigationController, true);
    if (!m_poppedViewController)
        return;
    if (auto* shown = qobject_cast<QVBaseViewController*>(controller))
        shown->viewControllerPopped(m_poppedViewController);
    // Cleared so that a later show, such as the one after a push, does not report the same pop
    // again.
    m_poppedViewController = nullptr;
}

void QVControllerResponseHandler::setSwipeGestureDelegate(ui::NavigationController* navigationController,
                                                          bool enabled) {
    if (QVDevice::isVersion7OrHigher())
        navigationController->setInteractivePopEnabled(enabled);
}
