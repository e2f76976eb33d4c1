#pragma once

// Hands a text message to the application that opens "sms:" URLs (the desktop's handler or the
// stand-in handset): the recipients joined by commas, the body as the "body" query value, each
// percent-encoded. GUI thread only.

#include "platform/compose/MessageSender.h"

namespace compose {

class SmsMessageSender final : public MessageSender {
public:
    bool canSendText() const override;
    bool send(const QStringList& recipients, const QString& body) override;
};

} // namespace compose
