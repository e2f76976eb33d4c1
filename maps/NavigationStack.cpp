/*
 * Filters a copy of the stack and sets it back without animation, only when the test removed at
 * least one screen.
 */
#include "NavigationStack.h"

#include "platform/ui/NavigationController.h"

void NavigationStack::removeControllers(ui::NavigationController* navigation,
                                        const std::function<bool(ui::ViewController*)>& test) {
    if (!navigation)
        return;
    QList<ui::ViewController*> stack = navigation->viewControllers();
    if (stack.removeIf(test) > 0)
        navigation->setViewControllers(stack, false);
}
