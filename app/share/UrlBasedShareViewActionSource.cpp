/*
 * Each channel's action is a closure. The text-message action holds a guarded pointer back to this
 * source and presents the composer on the stored screen. The others call static helpers that build
 * their texts at tap time from localized strings and the store link. Texts are filled with
 * Format::fill, whose %@ receives the store URL. Every composer result dismisses the composer
 * through the same screen.
 */
#include "UrlBasedShareViewActionSource.h"

#include "app/AppDelegate.h"
#include "client/config/Constants.h"
#include "lib/QVString.h"
#include "lib/QVUrlHelper.h"
#include "platform/compose/MessageComposeViewController.h"
#include "platform/foundation/Format.h"
#include "platform/foundation/Strings.h"

namespace {

QString text(const char* key) {
    return foundation::Strings::localized(QString::fromLatin1(key));
}

QString withStoreLink(const QString& format) {
    return foundation::Format::fill(format, {Constants::appStoreUrl()});
}

QString webMessage(const char* key) {
    // A message "Try it" becomes "Try it", a line break, then the store link.
    return text(key) + withStoreLink(QStringLiteral("\n%@"));
}

} // namespace

UrlBasedShareViewActionSource::UrlBasedShareViewActionSource(ui::ViewController* controller)
    : m_controller(controller) {}

QString UrlBasedShareViewActionSource::smsMessage() {
    return withStoreLink(text("ShareSmsMessage"));
}

QString UrlBasedShareViewActionSource::facebookWebMessage() {
    return webMessage("ShareFacebookMessage");
}

QString UrlBasedShareViewActionSource::twitterWebMessage() {
    return webMessage("ShareTwitterMessage");
}

QString UrlBasedShareViewActionSource::emailSubject() {
    return text("ShareEmailSubject");
}

QString UrlBasedShareViewActionSource::emailBody() {
    return withStoreLink(text("ShareEmailBody"));
}

QString UrlBasedShareViewActionSource::webSharePage(const QString& page, const QString& key,
                                                    const QString& message) {
    // The page is expected without a query of its own, since '?' is appended. Key "u" gives
    // page?u= followed by the encoded message.
    return page + QLatin1Char('?') + key + QLatin1Char('=') + QVString::urlEncodeValue(message);
}

ShareViewActionSource::Action UrlBasedShareViewActionSource::shareBySmsAction() {
    // Checked when the action is asked for, at reload time, not at tap time.
    if (!compose::MessageComposeViewController::canSendText())
        return {};
    // A tap after the source is destroyed does nothing.
    return [source = QPointer(this)] {
        if (source)
            source->showMessageComposer();
    };
}

void UrlBasedShareViewActionSource::showMessageComposer() {
    // If the presenting screen is gone, nothing is presented.
    if (!m_controller)
        return;
    auto* composer = new compose::MessageComposeViewController;
    composer->setBody(smsMessage());
    // This makes the result call below come back here, which dismisses the composer.
    composer->setMessageComposeDelegate(this);
    m_controller->presentViewController(composer, true);
}

void UrlBasedShareViewActionSource::messageComposeViewController(compose::MessageComposeViewController*,
                                                                 compose::MessageComposeResult) {
    if (m_controller)
        m_controller->dismissViewController(true);
}

ShareViewActionSource::Action UrlBasedShareViewActionSource::shareByFacebookAction() {
    // Captures nothing; the text is built on each tap.
    return [] {
        AppDelegate::openUrl(
            webSharePage(Constants::facebookShareUrl(), QStringLiteral("u"), facebookWebMessage()));
    };
}

ShareViewActionSource::Action UrlBasedShareViewActionSource::shareByTwitterAction() {
    return [] {
        AppDelegate::openUrl(
            webSharePage(Constants::twitterShareUrl(), QStringLiteral("text"), twitterWebMessage()));
    };
}

ShareViewActionSource::Action UrlBasedShareViewActionSource::shareByEmailAction() {
    return [] {
        // The recipient is left empty for the user to fill in.
        QVUrlHelper::sendEmail(QString(), emailSubject(), emailBody());
    };
}
