/*
 * Checks the share screen, reached from the main menu's settings icon through entry 5 of the
 * more-choices menu. The fixture installs a store link full of URL-reserved characters into the
 * bundle before the app is built, so tests can check that the link survives encoding exactly once.
 * Text messages go through the message composer into a recording sender. Facebook, Twitter and
 * e-mail go to the app's URL opener, and the tests decode the opened URL to check it. A second
 * fixture, with a parameter, runs on a desktop with no application for any address, either with
 * the handset URL opener or with no opener.
 */
#include <gtest/gtest.h>

#include <QUrlQuery>

#include "../RunningApp.h"
#include "app/menu/BaseMainMenuController.h"
#include "app/more/ChoiceHelper.h"
#include "app/more/MoreChoicesPhoneController.h"
#include "app/share/SharePhoneController.h"
#include "client/config/Constants.h"
#include "app/lists/BaseCell.h"
#include "details/rows/ActionDetailCell.h"
#include "platform/compose/MessageComposeViewController.h"
#include "platform/compose/RecordingMessageSender.h"
#include "platform/foundation/Strings.h"
#include "platform/ui/HandsetUrlOpener.h"
#include "platform/ui/ImageView.h"
#include "support/BareDesktop.h"

using foundation::Strings;

namespace {

// A store link with every character that means something in a URL's query.
const QString kStoreLink = QStringLiteral("https://store.example/app/5775?land=no&kilde=del+app#anm. 100% ø");

// Replaces every "%@" in the localized text with kStoreLink.
QString withLink(const char* key) {
    return Strings::localized(key).replace(QStringLiteral("%@"), kStoreLink);
}

// A bundle whose store link is kStoreLink, made before the app copies the bundle.
struct StoreLinkBundle {
    StoreLinkBundle() { environment.useBundleWithConstants({{QStringLiteral("AppStoreURL"), kStoreLink}}); }
    TestEnvironment environment;
};

// Row values index both the action view's subviews and kRowTitles, so all three must keep the same
// order.
enum Row { Sms, Facebook, Twitter, Email };
const char* const kRowTitles[] = {"ShareSms", "ShareFacebook", "ShareTwitter", "ShareEmail"};

// The share screen, reached from the main menu through the more-choices menu.
SharePhoneController* openShareScreen(RunningApp& app) {
    // qobject_cast yields nullptr if the front screen is not a main menu.
    app.tap(qobject_cast<BaseMainMenuController*>(app.front())->settingsIcon());
    auto* moreChoices = app.frontAs<MoreChoicesPhoneController>();
    app.tap(moreChoices->moreChoicesView()->entryViewAtIndex(5));
    // Can be nullptr if the share screen is not in front; the tests assert on share first.
    return app.frontAs<SharePhoneController>();
}

class ShareTest : public testing::Test {
protected:
    ShareTest() {
        // The recording sender is installed before the share screen opens. The destructor clears
        // it because messages is destroyed with the fixture.
        compose::MessageComposeViewController::setMessageSender(&messages);
        share = openShareScreen(app);
    }
    ~ShareTest() override { compose::MessageComposeViewController::setMessageSender(nullptr); }

    ActionDetailCell* row(Row index) const {
        // value() returns nullptr past the end, and qobject_cast returns nullptr for a view that
        // is not an ActionDetailCell.
        return qobject_cast<ActionDetailCell*>(share->shareView()->actionView()->subviews().value(index));
    }
    static void expectReservedCharacters(const QString& value) {
        // Fails once for each reserved character the value lacks, so a check of encoding is never
        // run on text that has nothing to encode.
        for (const QChar reserved : QStringLiteral("&?#%+ ø"))
            EXPECT_TRUE(value.contains(reserved)) << qPrintable(value) << " lacks " << qPrintable(QString(reserved));
    }

    // Members are built in declaration order, so the bundle holds the store link before RunningApp
    // copies it.
    StoreLinkBundle bundle;
    RunningApp app;
    compose::RecordingMessageSender messages;
    SharePhoneController* share = nullptr;
};

} // namespace

TEST_F(ShareTest, ShowsTheFourChannelsWithTitlesAndIcons) {
    ASSERT_NE(share, nullptr);
    EXPECT_EQ(share->title(), Strings::localized("NavTitleShare"));
    double previousBottom = 0;
    // Rows must be stacked from top to bottom: each row's top is at or below the previous row's
    // bottom, starting from 0.
    for (const Row index : {Sms, Facebook, Twitter, Email}) {
        ActionDetailCell* cell = row(index);
        ASSERT_NE(cell, nullptr) << index;
        EXPECT_EQ(cell->title()->text(), Strings::localized(kRowTitles[index]));
        // An empty title would make the title comparison above pass without proving anything.
        EXPECT_FALSE(Strings::localized(kRowTitles[index]).isEmpty());
        EXPECT_FALSE(cell->iconView()->image().isNull()) << index;
        EXPECT_GE(cell->frame().top(), previousBottom);
        previousBottom = cell->frame().bottom();
    }
    EXPECT_EQ(share->shareView()->actionView()->subviews().size(), 4);
}

TEST_F(ShareTest, ATextMessageShowsTheComposerWithTheStoreLinkAndSendsIt) {
    const QString body = withLink("ShareSmsMessage");
    expectReservedCharacters(body);

    app.tap(row(Sms));
    auto* composer = qobject_cast<compose::MessageComposeViewController*>(share->presentedViewController());
    ASSERT_NE(composer, nullptr);
    EXPECT_EQ(composer->body(), body);
    EXPECT_EQ(composer->bodyView()->text(), body);
    // The composer starts with no recipients filled in.
    EXPECT_TRUE(composer->recipients().isEmpty());

    app.tap(composer->sendButton());
    ASSERT_EQ(messages.sent().size(), 1);
    EXPECT_EQ(messages.sent()[0].body, body);
    EXPECT_EQ(share->presentedViewController(), nullptr);
    EXPECT_EQ(app.front(), share);
}

// Sent, failed or cancelled, the composer goes and the share screen stays as it was.
TEST_F(ShareTest, TheComposerGoesWhateverTheOutcome) {
    struct Case {
        const char* name;
        bool sendSucceeds;
        bool cancel;
    };
    // Covers the two outcomes that are not a successful send: a send that fails, and a cancel.
    for (const Case& c : {Case{"failed", false, false}, Case{"cancelled", true, true}}) {
        // Set before each tap, so the failing case sends through a sender that reports failure.
        messages.setSendSucceeds(c.sendSucceeds);
        app.tap(row(Sms));
        auto* composer =
            qobject_cast<compose::MessageComposeViewController*>(share->presentedViewController());
        ASSERT_NE(composer, nullptr) << c.name;
        app.tap(c.cancel ? composer->cancelButton() : composer->sendButton());
        EXPECT_EQ(share->presentedViewController(), nullptr) << c.name;
        EXPECT_EQ(app.front(), share) << c.name;
        EXPECT_EQ(share->shareView()->actionView()->subviews().size(), 4) << c.name;
    }
}

// The message, a line break and the store link go to the service's web share page as one query
// value, percent-encoded once: nothing in it adds a parameter or cuts the address short.
TEST_F(ShareTest, TheSocialServicesOpenTheirWebSharePageWithTheMessage) {
    struct Case {
        Row row;
        QString page;
        const char* key;
        const char* messageKey;
    };
    const Case cases[] = {
        {Facebook, Constants::facebookShareUrl(), "u", "ShareFacebookMessage"},
        {Twitter, Constants::twitterShareUrl(), "text", "ShareTwitterMessage"},
    };
    for (const Case& c : cases) {
        // Cleared so each case sees only the URL its own tap opened.
        app.opener.clear();
        const QString message = Strings::localized(c.messageKey) + QLatin1Char('\n') + kStoreLink;
        expectReservedCharacters(message);

        app.tap(row(c.row));

        ASSERT_EQ(app.opener.opened().size(), 1) << c.key;
        const QUrl opened = app.opener.opened()[0];
        // With the query removed, the address is the service's share page itself.
        EXPECT_EQ(opened.adjusted(QUrl::RemoveQuery), QUrl(c.page)) << c.key;
        // No fragment means the link's '#' was encoded instead of cutting the address short.
        EXPECT_FALSE(opened.hasFragment()) << c.key;
        const QUrlQuery query(opened);
        // A single query item means the link's '&' did not start a second parameter.
        ASSERT_EQ(query.queryItems().size(), 1) << c.key;
        EXPECT_EQ(query.queryItems()[0].first, QLatin1String(c.key));
        // Decoded once, the value equals the message. Double encoding would leave "%" escapes in
        // it, and no encoding would break the checks above.
        EXPECT_EQ(query.queryItemValue(QLatin1String(c.key), QUrl::FullyDecoded), message);
    }
    EXPECT_TRUE(messages.sent().isEmpty());
}

TEST_F(ShareTest, EmailOpensTheMailAppWithSubjectAndBodyEncodedOnce) {
    const QString subject = Strings::localized("ShareEmailSubject");
    const QString body = withLink("ShareEmailBody");
    expectReservedCharacters(subject);
    expectReservedCharacters(body);

    app.tap(row(Email));

    ASSERT_EQ(app.opener.opened().size(), 1);
    const QUrl opened = app.opener.opened()[0];
    EXPECT_EQ(opened.scheme(), QStringLiteral("mailto"));
    // An empty path means the mailto address names no recipient.
    EXPECT_TRUE(opened.path().isEmpty());
    EXPECT_FALSE(opened.hasFragment());
    const QList<QPair<QString, QString>> items = QUrlQuery(opened).queryItems(QUrl::FullyDecoded);
    // Exactly two items, subject first and then body, each decoded back to its localized text.
    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0], qMakePair(QStringLiteral("subject"), subject));
    EXPECT_EQ(items[1], qMakePair(QStringLiteral("body"), body));
}

namespace {

// The app as main() starts it on a desktop with no application for any address, with --handset
// (true) or without it, its share screen open.
class ShareOnBareDesktopTest : public testing::TestWithParam<bool> {
protected:
    ShareOnBareDesktopTest() {
        // True installs the handset opener. False sets no opener, so the bare desktop has nothing
        // to open addresses with.
        ui::Application::shared().setUrlOpener(GetParam() ? &handset : nullptr);
        share = openShareScreen(app);
    }

    // Rows are found by title because the text-message row may be missing, which shifts the
    // indices.
    ActionDetailCell* rowTitled(const char* titleKey) const {
        for (ui::View* view : share->shareView()->actionView()->subviews()) {
            auto* cell = qobject_cast<ActionDetailCell*>(view);
            if (cell && cell->title()->text() == Strings::localized(titleKey))
                return cell;
        }
        return nullptr;
    }

    BareDesktop desktop;
    ui::HandsetUrlOpener handset;
    RunningApp app;
    SharePhoneController* share = nullptr;
};

} // namespace

// Texts can be sent from the handset, and not from a desktop without an application for them:
// there the text-message row is not offered, as no call row is.
TEST_P(ShareOnBareDesktopTest, OffersTextMessagesOnlyWhereTheyCanBeSent) {
    ASSERT_NE(share, nullptr);
    QStringList titles;
    for (ui::View* view : share->shareView()->actionView()->subviews()) {
        if (auto* cell = qobject_cast<ActionDetailCell*>(view))
            titles.append(cell->title()->text());
    }
    QStringList expected;
    for (const char* key : kRowTitles)
        expected.append(Strings::localized(key));
    // The text-message title is first in kRowTitles and is not offered on the bare desktop.
    if (!GetParam())
        expected.removeFirst();
    EXPECT_EQ(titles, expected);
}

// The handset takes the e-mail and the web share page; a desktop with no mail application or
// browser refuses them, and the user reads so.
TEST_P(ShareOnBareDesktopTest, MailAndWebPagesThatNothingTakesAreAlerted) {
    ASSERT_NE(share, nullptr);
    const std::pair<const char*, const char*> channels[] = {{"ShareEmail", "HandOffRefusedEmail"},
                                                            {"ShareFacebook", "HandOffRefusedWebPage"}};
    for (const auto& [titleKey, message] : channels) {
        ActionDetailCell* row = rowTitled(titleKey);
        ASSERT_NE(row, nullptr) << titleKey;
        const qsizetype handOffsBefore = handset.handOffs().size();
        app.tap(row);
        const QList<ui::DialogView*> dialogs = ui::DialogView::shownDialogs();
        // The handset records one hand-off per tap; the desktop records none.
        EXPECT_EQ(handset.handOffs().size(), handOffsBefore + (GetParam() ? 1 : 0)) << titleKey;
        // The desktop shows one refusal dialog; the handset shows none.
        ASSERT_EQ(dialogs.size(), GetParam() ? 0 : 1) << titleKey;
        if (dialogs.isEmpty())
            continue;
        EXPECT_EQ(dialogs.first()->message(), Strings::localized(message)) << titleKey;
        // Tapping the dialog's first button must dismiss it before the next channel is tried.
        app.tap(dialogs.first()->buttonAtIndex(0));
        EXPECT_TRUE(ui::DialogView::shownDialogs().isEmpty()) << titleKey;
    }
}

// Test names end in Handset or Desktop after the parameter.
INSTANTIATE_TEST_SUITE_P(HandsetOrNot, ShareOnBareDesktopTest, testing::Values(true, false),
                         [](const auto& info) { return std::string(info.param ? "Handset" : "Desktop"); });
