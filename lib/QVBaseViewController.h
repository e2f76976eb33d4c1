#pragma once

// The base of every screen: created with a request code and parameter, it leaves a response
// code and parameter for the screen below it to read when it is popped. Pushes and pops go
// through the stack's one response handler, which tells the screen that becomes visible which
// screen was popped above it (viewControllerPopped). GUI thread only; a screen owns the response
// handler it made.

#include <limits>

#include <QVariant>

#include "platform/ui/ViewController.h"

class QVControllerResponseHandler;

class QVBaseViewController : public ui::ViewController {
    Q_OBJECT

public:
    // The response code of a screen that gave none.
    static constexpr qint64 kNoResponseCode = std::numeric_limits<qint64>::max();

    QVBaseViewController(qint64 requestCode, const QVariant& requestParameter);
    QVBaseViewController();

    qint64 requestCode() const { return m_requestCode; }
    void setRequestCode(qint64 code) { m_requestCode = code; }
    qint64 responseCode() const { return m_responseCode; }
    void setResponseCode(qint64 code) { m_responseCode = code; }
    QVariant requestParameter() const { return m_requestParameter; }
    void setRequestParameter(const QVariant& parameter) { m_requestParameter = parameter; }
    QVariant responseParameter() const { return m_responseParameter; }
    void setResponseParameter(const QVariant& parameter) { m_responseParameter = parameter; }
    QVControllerResponseHandler* responseHandler() const { return m_responseHandler; }
    // Takes ownership.
    void setResponseHandler(QVControllerResponseHandler* handler);

    // Pushes, animated, through the stack's response handler.
    void pushViewController(ui::ViewController* controller);
    // Pops this screen's stack, animated, through the response handler; returns the popped screen.
    ui::ViewController* popViewController();
    // The handler of the lowest library screen of the unbroken run of them at the bottom of the
    // stack, made here when this screen is that one and has none yet.
    QVControllerResponseHandler* rootResponseHandler();
    QVBaseViewController* findPreviousQVController() const;
    bool isTopmostController() const;

    // Hooks for subclasses.
    virtual void viewControllerPopped(QVBaseViewController* /*popped*/) {}
    virtual void willEnterForeground() {}
    virtual void backButtonTapped();
    // Hides the back button behind an empty left item.
    void hideBackButton();

private:
    qint64 m_requestCode = 0;
    qint64 m_responseCode = kNoResponseCode;
    QVariant m_requestParameter;
    QVariant m_responseParameter;
    QVControllerResponseHandler* m_responseHandler = nullptr;
};
