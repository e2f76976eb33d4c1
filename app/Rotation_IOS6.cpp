/*
 * Answers the root navigation controller's rotation questions from the device kind and, on a
 * phone, from the front screen.
 */
#include "Rotation_IOS6.h"

#include "app/BaseController.h"
#include "client/config/Is.h"
#include "platform/ui/NavigationController.h"

bool Rotation_IOS6::shouldAutorotate(const ui::NavigationController& navigation) {
    if (!Is::iPhone())
        return true;
    const QList<ui::ViewController*> stack = navigation.viewControllers();
    // An empty stack, or a front screen that is not a BaseController, answers false.
    const auto* front = stack.isEmpty() ? nullptr : qobject_cast<const BaseController*>(stack.last());
    return front && front->shouldAutorotate();
}

ui::InterfaceOrientation Rotation_IOS6::preferredInterfaceOrientationForPresentation() {
    return Is::iPad() ? ui::InterfaceOrientation::LandscapeLeft : ui::InterfaceOrientation::Portrait;
}
