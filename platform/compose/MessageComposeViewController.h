#pragma once

// The text-message composer: a sheet, presented modally, with a field for the recipients (apart
// by commas or semicolons), which takes the keys as the sheet opens, and the body, which a click or
// a tap edits; it sends the message on (its Send button or Ctrl+Return, through MessageSender) or
// is cancelled (its Cancel button or Escape), telling its delegate how it ended. GUI thread only;
// the delegate is not owned, the installed sender neither.

#include <QPointer>
#include <QStringList>

#include "platform/compose/MessageComposeViewControllerDelegate.h"
#include "platform/compose/SmsMessageSender.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"
#include "platform/ui/ViewController.h"
#include "platform/ui/WeakDelegate.h"

namespace compose {

class MessageComposeViewController : public ui::ViewController {
    Q_OBJECT

public:
    // Whether the device can send text messages at all.
    static bool canSendText();
    // Installs a sender (not owned), such as a RecordingMessageSender in tests; nullptr restores
    // the hand-off to the "sms:" handler.
    static void setMessageSender(MessageSender* sender);

    QStringList recipients() const { return m_recipients; }
    void setRecipients(const QStringList& recipients);
    QString body() const { return m_body; }
    void setBody(const QString& body);
    MessageComposeViewControllerDelegate* messageComposeDelegate() const { return m_delegate.get(); }
    void setMessageComposeDelegate(MessageComposeViewControllerDelegate* delegate) { m_delegate = delegate; }

    ui::Button* sendButton() const { return m_sendButton; }
    ui::Button* cancelButton() const { return m_cancelButton; }
    ui::TextField* recipientsField() const { return m_recipientsField; }
    ui::TextView* bodyView() const { return m_bodyView; }

    // Sends the message on: the delegate hears sent, or failed when it could not be handed on.
    void send();
    void cancel();

protected:
    void loadView() override;
    void viewWillAppear(bool animated) override;

private:
    static MessageSender& sender();
    void finish(MessageComposeResult result);
    void addRecipientsField(ui::View* sheet, double width);
    void recipientsEdited();
    void bodyEdited();
    void showTexts();

    QStringList m_recipients;
    QString m_body;
    ui::WeakDelegate<MessageComposeViewControllerDelegate> m_delegate;
    QPointer<ui::Button> m_sendButton;
    QPointer<ui::Button> m_cancelButton;
    QPointer<ui::TextField> m_recipientsField;
    QPointer<ui::TextView> m_bodyView;
};

} // namespace compose
