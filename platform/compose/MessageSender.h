#pragma once

// Sends a composed text message on: to the messages app, or to a test's record. GUI thread only.

#include <QString>
#include <QStringList>

namespace compose {

class MessageSender {
public:
    virtual ~MessageSender() = default;

    // Whether a message can go anywhere at all.
    virtual bool canSendText() const = 0;
    // True when the message was handed on.
    virtual bool send(const QStringList& recipients, const QString& body) = 0;
};

} // namespace compose
