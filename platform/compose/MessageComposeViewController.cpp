/*
 * Builds a full-screen sheet with Cancel and Send in a bar, a "To:" row with a recipients field,
 * and a body text view. Closing either way tells the delegate a MessageComposeResult. Recipients
 * and body live in members that both the setters and the user's edits update. showTexts copies
 * them into the controls once they exist, so setters called before loadView take effect when it
 * runs. Sending goes through the installed MessageSender if there is one, otherwise through a
 * shared SMS sender.
 */
#include "MessageComposeViewController.h"

#include <QRegularExpression>

#include "platform/foundation/Strings.h"
#include "platform/ui/Button.h"
#include "platform/ui/Device.h"
#include "platform/ui/Label.h"
#include "platform/ui/View.h"

using foundation::Strings;

namespace compose {
namespace {

constexpr double kMargin = 10;
constexpr double kBarHeight = 44;
constexpr double kButtonWidth = 80;
constexpr double kRecipientsHeight = 30;
constexpr double kGap = 6;

// Shared by every controller; while it is null, sender() falls back to the SMS sender.
MessageSender* installedSender = nullptr;

ui::Button* barButton(const QString& title, const QRectF& frame) {
    auto* button = new ui::Button(frame);
    button->setTitle(title);
    button->setTitleColor(QColor(0, 122, 255));
    return button;
}

} // namespace

bool MessageComposeViewController::canSendText() {
    return sender().canSendText();
}

void MessageComposeViewController::setMessageSender(MessageSender* sender) {
    installedSender = sender;
}

MessageSender& MessageComposeViewController::sender() {
    // Created on first use and shared by every controller.
    static SmsMessageSender smsSender;
    return installedSender ? *installedSender : smsSender;
}

void MessageComposeViewController::setRecipients(const QStringList& recipients) {
    m_recipients = recipients;
    showTexts();
}

void MessageComposeViewController::setBody(const QString& body) {
    m_body = body;
    showTexts();
}

void MessageComposeViewController::loadView() {
    const QSizeF size = ui::Device::current().screenSize();
    auto* sheet = new ui::View(QRectF(QPointF(0, 0), size));
    sheet->setBackgroundColor(Qt::white);
    m_cancelButton = barButton(Strings::localized("Cancel"), QRectF(kMargin, 0, kButtonWidth, kBarHeight));
    m_sendButton = barButton(Strings::localized("Send"),
                             QRectF(size.width() - kMargin - kButtonWidth, 0, kButtonWidth, kBarHeight));
    // Keeps Send at the right edge as the sheet widens.
    m_sendButton->setAutoresizingMask(ui::FlexibleLeftMargin);
    m_cancelButton->addTarget(ui::Control::Event::TouchUpInside, this, [this] { cancel(); });
    // Escape cancels and Ctrl+Return sends, just like tapping the buttons.
    m_cancelButton->setKeyEquivalent(Qt::Key_Escape);
    m_sendButton->addTarget(ui::Control::Event::TouchUpInside, this, [this] { send(); });
    m_sendButton->setKeyEquivalents({QKeyCombination(Qt::CTRL, Qt::Key_Return)});
    const double textWidth = size.width() - 2 * kMargin;
    // The body starts below the bar and the recipients row, at 44 + 30 + 6 = 80, and fills the
    // height down to the bottom margin.
    const double bodyTop = kBarHeight + kRecipientsHeight + kGap;
    m_bodyView = new ui::TextView(QRectF(kMargin, bodyTop, textWidth, size.height() - bodyTop - kMargin));
    m_bodyView->setAutoresizingMask(ui::FlexibleWidth | ui::FlexibleHeight);
    m_bodyView->addTarget(ui::Control::Event::EditingChanged, this, [this] { bodyEdited(); });
    for (ui::View* part :
         {static_cast<ui::View*>(m_cancelButton.data()), static_cast<ui::View*>(m_sendButton.data()),
          static_cast<ui::View*>(m_bodyView.data())})
        sheet->addSubview(part);
    // This must run before showTexts below, which checks only the body view yet also writes into
    // this field.
    addRecipientsField(sheet, textWidth);
    setView(sheet);
    showTexts();
}

void MessageComposeViewController::viewWillAppear(bool animated) {
    ui::ViewController::viewWillAppear(animated);
    // Typing focus starts in the recipients field.
    m_recipientsField->becomeFirstResponder();
}

// "To:" and, beside it, the field the recipients are typed into.
void MessageComposeViewController::addRecipientsField(ui::View* sheet, double width) {
    auto* title = new ui::Label(QRectF(kMargin, kBarHeight, 0, kRecipientsHeight));
    title->setText(Strings::localized("MessageComposeRecipients"));
    title->sizeToFit();
    // sizeToFit gives the label its text's width. The frame is then reset to the row's origin and
    // height, so the field starts just after the localized title.
    title->setFrame(QRectF(kMargin, kBarHeight, title->frame().width(), kRecipientsHeight));
    const double fieldX = title->frame().right() + kGap;
    m_recipientsField =
        new ui::TextField(QRectF(fieldX, kBarHeight, kMargin + width - fieldX, kRecipientsHeight));
    m_recipientsField->setAutoresizingMask(ui::FlexibleWidth);
    m_recipientsField->addTarget(ui::Control::Event::EditingChanged, this, [this] { recipientsEdited(); });
    sheet->addSubview(title);
    sheet->addSubview(m_recipientsField);
}

void MessageComposeViewController::recipientsEdited() {
    // A comma or semicolon, with any blanks around it, separates recipients. For example, " a ,
    // b;;c " trims to "a , b;;c" and splits to a, b, c; the empty part between the semicolons is
    // skipped.
    static const QRegularExpression separator(QStringLiteral("\\s*[,;]\\s*"));
    m_recipients = m_recipientsField->text().trimmed().split(separator, Qt::SkipEmptyParts);
}

void MessageComposeViewController::bodyEdited() {
    m_body = m_bodyView->text();
}

void MessageComposeViewController::showTexts() {
    // Before loadView there are no controls, and the texts wait in the members.
    if (!m_bodyView)
        return;
    // Recipients are shown joined by ", ", which recipientsEdited splits back into the same list.
    m_recipientsField->setText(m_recipients.join(QStringLiteral(", ")));
    m_bodyView->setText(m_body);
}

void MessageComposeViewController::send() {
    // A sender returning false ends as Failed.
    finish(sender().send(m_recipients, m_body) ? MessageComposeResult::Sent : MessageComposeResult::Failed);
}

void MessageComposeViewController::cancel() {
    finish(MessageComposeResult::Cancelled);
}

void MessageComposeViewController::finish(MessageComposeResult result) {
    // finish only tells the delegate, so without one, ending has no effect.
    if (m_delegate)
        m_delegate->messageComposeViewController(this, result);
}

} // namespace compose
