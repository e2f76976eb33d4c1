#pragma once

// Shares the app without the system's social compose sheets: a text message through the message
// composer, the social network and the microblog through their web share pages in the browser,
// e-mail through the mail app. GUI thread only; the presenting screen is not owned, and the
// composer refers back to the source without owning it.

#include <QObject>
#include <QPointer>

#include "app/share/ShareViewActionSource.h"
#include "platform/compose/MessageComposeViewControllerDelegate.h"
#include "platform/ui/ViewController.h"

class UrlBasedShareViewActionSource : public QObject,
                                      public ShareViewActionSource,
                                      public compose::MessageComposeViewControllerDelegate {
    Q_OBJECT

public:
    explicit UrlBasedShareViewActionSource(ui::ViewController* controller);

    ui::ViewController* controller() const { return m_controller; }

    // None on a device that cannot send text messages.
    Action shareBySmsAction() override;
    Action shareByFacebookAction() override;
    Action shareByTwitterAction() override;
    Action shareByEmailAction() override;

    // Sent, failed or cancelled: the composer goes and the sharing screen stays as it was.
    void messageComposeViewController(compose::MessageComposeViewController* composer,
                                      compose::MessageComposeResult result) override;

private:
    // The texts of each channel, with the store link.
    static QString smsMessage();
    // The social network's and the microblog's message, a line break and the store link.
    static QString facebookWebMessage();
    static QString twitterWebMessage();
    static QString emailSubject();
    static QString emailBody();
    // The web share page with the message as the value of the query key, percent-encoded once.
    static QString webSharePage(const QString& page, const QString& key, const QString& message);
    void showMessageComposer();

    QPointer<ui::ViewController> m_controller;
};
