#pragma once

// One asynchronous HTTP exchange on the thread that starts it, with a time-out on the wait for
// the response headers, the transfer limits on the rest (see foundation::HttpTransfer) and the
// network-activity count held while it runs. The thread that calls
// start() must run an event loop and is the only one to call cancel(). The delegate is not owned;
// it hears once, when the exchange finishes, and never after cancel().

#include <memory>

#include <QObject>
#include <QPointer>

#include "platform/foundation/Clock.h"
#include "platform/foundation/HttpTransfer.h"

#include "AsyncHttpRequestDelegate.h"
#include "QVHttpResponse.h"
#include "QVUrlRequest.h"
#include "QVWeakDelegate.h"

class QVAsyncHttpRequest : public QObject {
    Q_OBJECT

public:
    enum State { kWaitingForResponse = 0, kGotResponse = 1, kFinished = 2, kCancelled = 3 };

    QVAsyncHttpRequest(QVUrlRequest request, QVWeakDelegate<AsyncHttpRequestDelegate> delegate,
                       QObject* parent = nullptr);
    // Cancels an exchange that is still running.
    ~QVAsyncHttpRequest() override;

    // The state's name for diagnostics; a null text for a value that is no state.
    static QString stringForState(int state);

    // Sends the request. Called once per object.
    void start();
    // Stops a running exchange without telling the delegate.
    void cancel();

    State state() const { return m_state; }
    const QVUrlRequest& request() const { return m_request; }
    const QVHttpResponse& response() const { return m_response; }
    void setDelegate(QVWeakDelegate<AsyncHttpRequestDelegate> delegate) { m_delegate = delegate; }

private:
    void startConnection();
    void scheduleTimeout();
    double getTimeoutInSeconds() const;
    void didTimeout();
    bool canCancel() const;
    void doCancel();
    void stopConnection();

    void didReceiveResponse();
    void didFinishOrFail();
    void didFailWithError(const foundation::Error& error);
    void didFailOrFinish();
    void notifyDelegate();

    State m_state = kWaitingForResponse;
    QVUrlRequest m_request;
    QVWeakDelegate<AsyncHttpRequestDelegate> m_delegate;
    QPointer<foundation::HttpTransfer> m_connection;
    QVHttpResponse m_response;
    foundation::DelayedCall m_timeout;
};
