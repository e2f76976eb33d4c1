/*
 * Keeps each dismisser in a static set from its creation until its composer reports a result. It
 * then dismisses the presented screen and schedules its own deletion.
 */
#include "ModalControllerDismisser.h"

ModalControllerDismisser::ModalControllerDismisser(ui::ViewController* controller)
    : m_controller(controller) {}

ModalControllerDismisser* ModalControllerDismisser::initWithViewController(ui::ViewController* controller) {
    auto* dismisser = new ModalControllerDismisser(controller);
    liveDismissers().insert(dismisser);
    return dismisser;
}

QSet<ModalControllerDismisser*>& ModalControllerDismisser::liveDismissers() {
    static QSet<ModalControllerDismisser*> dismissers;
    return dismissers;
}

const QSet<ModalControllerDismisser*>& ModalControllerDismisser::garbageBin() {
    return liveDismissers();
}

void ModalControllerDismisser::messageComposeViewController(
    compose::MessageComposeViewController* /*composer*/, compose::MessageComposeResult /*result*/) {
    // The guarded pointer is null once the presenting controller is gone, and then nothing is
    // dismissed.
    if (m_controller)
        m_controller->dismissViewController(true);
    liveDismissers().remove(this);
    deleteLater();
}
