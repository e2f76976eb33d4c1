#pragma once

// A test double of the message hand-off: records every message and answers as the test says.

#include <QList>

#include "platform/compose/MessageSender.h"

namespace compose {

class RecordingMessageSender final : public MessageSender {
public:
    struct Message {
        QStringList recipients;
        QString body;
    };

    bool canSendText() const override { return m_canSendText; }
    bool send(const QStringList& recipients, const QString& body) override {
        m_sent.append({recipients, body});
        return m_sendSucceeds;
    }

    void setCanSendText(bool canSendText) { m_canSendText = canSendText; }
    void setSendSucceeds(bool succeeds) { m_sendSucceeds = succeeds; }
    const QList<Message>& sent() const { return m_sent; }

private:
    bool m_canSendText = true;
    bool m_sendSucceeds = true;
    QList<Message> m_sent;
};

} // namespace compose
