#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>

#include "platform/compose/MessageComposeViewController.h"
#include "platform/compose/RecordingMessageSender.h"
#include "platform/compose/SmsMessageSender.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TouchRouter.h"
#include "platform/ui/UrlOpener.h"
#include "support/HookScope.h"

namespace compose {
namespace {

class RecordingComposeDelegate : public QObject, public MessageComposeViewControllerDelegate {
    Q_OBJECT

public:
    void messageComposeViewController(MessageComposeViewController* /*controller*/,
                                      MessageComposeResult result) override {
        results.append(result);
    }
    QList<MessageComposeResult> results;
};

class MessageComposeViewControllerTest : public testing::Test {
protected:
    MessageComposeViewControllerTest() {
        MessageComposeViewController::setMessageSender(&m_sender);
        m_composer.setRecipients({QStringLiteral("+4791234567")});
        m_composer.setBody(QStringLiteral("Hei & hå"));
        m_composer.setMessageComposeDelegate(&m_delegate);
    }
    ~MessageComposeViewControllerTest() override { MessageComposeViewController::setMessageSender(nullptr); }

    void tapButton(ui::Button* button) {
        ui::TouchRouter::shared().tap(m_composer.view(), button->frame().center());
    }

    RecordingMessageSender m_sender;
    MessageComposeViewController m_composer;
    RecordingComposeDelegate m_delegate;
};

TEST_F(MessageComposeViewControllerTest, SendHandsTheMessageOnAndReportsSentOrFailed) {
    m_composer.view();
    tapButton(m_composer.sendButton());
    m_sender.setSendSucceeds(false);
    tapButton(m_composer.sendButton());
    ASSERT_EQ(m_sender.sent().size(), 2);
    EXPECT_EQ(m_sender.sent().first().recipients, QStringList({"+4791234567"}));
    EXPECT_EQ(m_sender.sent().first().body, QStringLiteral("Hei & hå"));
    EXPECT_EQ(m_delegate.results,
              (QList<MessageComposeResult>{MessageComposeResult::Sent, MessageComposeResult::Failed}));
}

TEST_F(MessageComposeViewControllerTest, TypedRecipientsGoApartAtCommasAndSemicolons) {
    m_composer.view();
    ui::TextField* field = m_composer.recipientsField();
    EXPECT_EQ(field->text(), QStringLiteral("+4791234567"));

    field->becomeFirstResponder();
    for (const QChar c : QStringLiteral(", 22 33 44 55 ;; 5775 ")) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(field->lineEdit(), &press);
    }
    tapButton(m_composer.sendButton());

    ASSERT_EQ(m_sender.sent().size(), 1);
    EXPECT_EQ(m_sender.sent().first().recipients, QStringList({"+4791234567", "22 33 44 55", "5775"}));
}

TEST_F(MessageComposeViewControllerTest, CancelSendsNothing) {
    m_composer.view();
    tapButton(m_composer.cancelButton());
    EXPECT_TRUE(m_sender.sent().isEmpty());
    EXPECT_EQ(m_delegate.results, (QList<MessageComposeResult>{MessageComposeResult::Cancelled}));
}

TEST_F(MessageComposeViewControllerTest, CanSendTextAsTheSenderSays) {
    EXPECT_TRUE(MessageComposeViewController::canSendText());
    m_sender.setCanSendText(false);
    EXPECT_FALSE(MessageComposeViewController::canSendText());
}

TEST(SmsMessageSenderTest, HandsTheMessageToTheSmsHandlerWithEachPartEncoded) {
    ui::RecordingUrlOpener opener({QStringLiteral("sms")});
    const HookScope<&ui::Application::setUrlOpener> openerScope(&opener);
    SmsMessageSender sender;
    EXPECT_TRUE(sender.canSendText());
    EXPECT_TRUE(
        sender.send({QStringLiteral("+47 912"), QStringLiteral("22&33")}, QStringLiteral("a=b #1\nny")));
    EXPECT_EQ(opener.opened(),
              QList<QUrl>({QUrl(QStringLiteral("sms:+47%20912,22%2633?body=a%3Db%20%231%0Any"))}));
    opener.setSchemes({});
    EXPECT_FALSE(sender.canSendText());
}

} // namespace
} // namespace compose

#include "MessageComposeViewControllerTest.moc"
