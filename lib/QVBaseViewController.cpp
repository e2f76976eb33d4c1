/*
 * Base for screens on a navigation stack that share one response handler for pushing and popping.
 * rootResponseHandler uses the controller's own handler. Failing that, it uses the handler of the
 * nearest controller of this type below it on the stack. Failing both, it creates a handler owned
 * by this controller. The back-button handling and push and pop all go through that shared
 * handler.
 */
#include "QVBaseViewController.h"

#include "platform/ui/BarButtonItem.h"
#include "platform/ui/NavigationController.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/View.h"

#include "QVControllerResponseHandler.h"

QVBaseViewController::QVBaseViewController(qint64 requestCode, const QVariant& requestParameter)
    : m_requestCode(requestCode)
    , m_requestParameter(requestParameter) {}

QVBaseViewController::QVBaseViewController()
    : QVBaseViewController(0, QVariant()) {}

void QVBaseViewController::setResponseHandler(QVControllerResponseHandler* handler) {
    // Setting the same handler again must not delete it.
    if (handler == m_responseHandler)
        return;
    // The old handler is owned, so replacing it deletes it.
    delete m_responseHandler;
    m_responseHandler = handler;
    if (handler)
        handler->setParent(this);
}

void QVBaseViewController::pushViewController(ui::ViewController* controller) {
    rootResponseHandler()->pushViewController(controller, navigationController());
}

ui::ViewController* QVBaseViewController::popViewController() {
    return rootResponseHandler()->popViewController(this);
}

QVControllerResponseHandler* QVBaseViewController::rootResponseHandler() {
    if (m_responseHandler)
        return m_responseHandler;
    // Recurses down the stack until a controller has a handler or none of this type is below.
    if (QVBaseViewController* previous = findPreviousQVController())
        return previous->rootResponseHandler();
    setResponseHandler(new QVControllerResponseHandler(navigationController()));
    return m_responseHandler;
}

QVBaseViewController* QVBaseViewController::findPreviousQVController() const {
    const ui::NavigationController* navigation = navigationController();
    if (!navigation)
        return nullptr;
    const QList<ui::ViewController*> stack = navigation->viewControllers();
    // Searches from the top for this controller; only the entry directly below is checked, and a
    // controller of another type there ends the search.
    for (qsizetype index = stack.size() - 1; index >= 0; --index) {
        if (stack.at(index) != this)
            continue;
        return index >= 1 ? qobject_cast<QVBaseViewController*>(stack.at(index - 1)) : nullptr;
    }
    return nullptr;
}

bool QVBaseViewController::isTopmostController() const {
    const ui::NavigationController* navigation = navigationController();
    return navigation && navigation->topViewController() == this;
}

void QVBaseViewController::backButtonTapped() {
    popViewController();
}

void QVBaseViewController::hideBackButton() {
    // An empty custom left item takes the place of the back button.
    navigationItem()->setLeftBarButtonItem(new ui::BarButtonItem(new ui::View(QRectF())));
}
