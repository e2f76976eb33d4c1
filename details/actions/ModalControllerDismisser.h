#pragma once

// Closes a text-message composer when it finishes: the screen that presented it dismisses it.
// A dismisser keeps itself alive in a process-wide set from its creation until its composer
// finishes. GUI thread only.

#include <QObject>
#include <QPointer>
#include <QSet>

#include "platform/compose/MessageComposeViewControllerDelegate.h"
#include "platform/ui/ViewController.h"

class ModalControllerDismisser : public QObject, public compose::MessageComposeViewControllerDelegate {
    Q_OBJECT

public:
    // Joins the set of live dismissers, which owns it.
    static ModalControllerDismisser* initWithViewController(ui::ViewController* controller);
    static const QSet<ModalControllerDismisser*>& garbageBin();

    ui::ViewController* controller() const { return m_controller; }

    // Dismisses the presented composer, animated, and leaves the set.
    void messageComposeViewController(compose::MessageComposeViewController* composer,
                                      compose::MessageComposeResult result) override;

private:
    explicit ModalControllerDismisser(ui::ViewController* controller);
    static QSet<ModalControllerDismisser*>& liveDismissers();

    QPointer<ui::ViewController> m_controller;
};
