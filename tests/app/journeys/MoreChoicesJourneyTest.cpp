#include <gtest/gtest.h>

#include "../RunningApp.h"
#include "app/lists/BaseCell.h"
#include "app/menu/BaseMainMenuController.h"
#include "app/more/ChoiceHelper.h"
#include "app/more/MoreChoicesPhoneController.h"
#include "app/more/MoreChoicesTabletController.h"
#include "app/share/SharePhoneController.h"
#include "client/config/Constants.h"
#include "details/rows/ActionDetailCell.h"
#include "details/telemarketing/MarketingContactController.h"
#include "platform/addressbook/TemporaryStore.h"
#include "platform/compose/MessageComposeViewController.h"
#include "platform/compose/RecordingMessageSender.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/NavigationItem.h"
#include "platform/ui/TextField.h"
#include "platform/ui/TextView.h"

namespace {

// A person opens the more-choices menu, shares the app by text message, goes back and opens the
// telemarketing-warning contact: every step a tap on the screens.
class MoreChoicesJourneyTest : public testing::TestWithParam<ui::Idiom> {
protected:
    MoreChoicesJourneyTest()
        : app(GetParam()) {
        compose::MessageComposeViewController::setMessageSender(&messages);
    }
    ~MoreChoicesJourneyTest() override { compose::MessageComposeViewController::setMessageSender(nullptr); }

    bool isPhone() const { return GetParam() == ui::Idiom::Phone; }
    MoreChoicesView* moreChoicesView() const {
        if (auto* phone = app.frontAs<MoreChoicesPhoneController>())
            return phone->moreChoicesView();
        auto* tablet = app.frontAs<MoreChoicesTabletController>();
        return tablet ? tablet->moreChoicesView() : nullptr;
    }
    // The screen that a choice opened: in front on phones, the top of the pane on tablets.
    template <typename Screen> Screen* opened() const {
        if (isPhone())
            return app.frontAs<Screen>();
        auto* tablet = app.frontAs<MoreChoicesTabletController>();
        const QList<ui::ViewController*> pane =
            tablet ? tablet->childViewControllers() : QList<ui::ViewController*>();
        return pane.isEmpty() ? nullptr : qobject_cast<Screen*>(pane.last());
    }
    // The back button of the navigation bar.
    void tapBack() {
        ui::BarButtonItem* back = app.front()->navigationItem()->leftBarButtonItems().value(1);
        ASSERT_NE(back, nullptr);
        app.tap(back->customView());
    }

    // The explanation takes every line it needs at the width it is shown at (the pane's on a
    // tablet), and the button stands below it, both inside the screen.
    void expectTextAndButtonFitTheScreen(MarketingContactController* warning) {
        app.waitFor([warning] { return !warning->addButton()->isHidden(); });
        const QRectF screen = warning->view()->bounds();
        const ui::Label* text = warning->label();
        EXPECT_EQ(text->frame().height(), text->sizeThatFits(QSizeF(text->frame().width(), 0)).height());
        EXPECT_TRUE(screen.contains(text->frame())) << text->frame().width() << " in " << screen.width();
        const QRectF button = warning->addButton()->frame();
        EXPECT_TRUE(screen.contains(button));
        EXPECT_GT(button.top(), text->frame().bottom());
    }

    // The text-message composer of the share screen, opened by taps from the main menu; its share
    // screen goes to share.
    compose::MessageComposeViewController* openTheShareComposer(SharePhoneController*& share) {
        app.tap(app.menu()->settingsIcon());
        if (!moreChoicesView())
            return nullptr;
        app.tap(moreChoicesView()->entryViewAtIndex(ChoiceHelper::Share));
        share = opened<SharePhoneController>();
        if (!share)
            return nullptr;
        app.tap(share->shareView()->actionView()->subviews().value(0));
        return qobject_cast<compose::MessageComposeViewController*>(share->presentedViewController());
    }

    // The telemarketing-warning screen finds the address book open to it.
    addressbook::TemporaryStore addressBook;
    RunningApp app;
    compose::RecordingMessageSender messages;
};

} // namespace

TEST_P(MoreChoicesJourneyTest, ShareByTextMessageThenTheTelemarketingWarning) {
    app.tap(app.menu()->settingsIcon());
    ASSERT_NE(moreChoicesView(), nullptr);
    ui::ViewController* moreChoices = app.front();

    app.tap(moreChoicesView()->entryViewAtIndex(ChoiceHelper::Share));
    auto* share = opened<SharePhoneController>();
    ASSERT_NE(share, nullptr);
    EXPECT_EQ(app.eventsOfType(QStringLiteral("more-share")).size(), 1);

    app.tap(share->shareView()->actionView()->subviews().value(0));
    auto* composer = qobject_cast<compose::MessageComposeViewController*>(share->presentedViewController());
    ASSERT_NE(composer, nullptr);
    EXPECT_TRUE(composer->bodyView()->text().endsWith(Constants::appStoreUrl()));
    EXPECT_FALSE(composer->view()->isHidden());
    app.tap(composer->cancelButton());
    EXPECT_EQ(share->presentedViewController(), nullptr);
    EXPECT_TRUE(messages.sent().isEmpty());

    tapBack();
    EXPECT_EQ(app.front(), moreChoices);
    EXPECT_EQ(opened<SharePhoneController>(), nullptr);

    app.tap(moreChoicesView()->entryViewAtIndex(ChoiceHelper::MarketingContact));
    auto* warning = opened<MarketingContactController>();
    ASSERT_NE(warning, nullptr);
    EXPECT_FALSE(warning->label()->text().isEmpty());
    EXPECT_EQ(app.eventsOfType(QStringLiteral("more-marketing")).size(), 1);
    expectTextAndButtonFitTheScreen(warning);

    tapBack();
    EXPECT_EQ(app.front(), moreChoices);
    tapBack();
    EXPECT_NE(app.frontAs<BaseMainMenuController>(), nullptr);
}

// Escape leaves the composer as its Cancel button does, back on the share screen.
TEST_P(MoreChoicesJourneyTest, EscapeCancelsTheTextMessage) {
    SharePhoneController* share = nullptr;
    ASSERT_NE(openTheShareComposer(share), nullptr);

    app.press(Qt::Key_Escape);
    EXPECT_EQ(share->presentedViewController(), nullptr);
    EXPECT_TRUE(messages.sent().isEmpty());
    EXPECT_EQ(opened<SharePhoneController>(), share);
}

// The composer opens with the keys in "Til:", so the number typed at once goes there; a click on the
// body puts the cursor in it, and what is typed then goes into the message.
TEST_P(MoreChoicesJourneyTest, TheNumberTypedAtOnceIsTheRecipientAndAClickOnTheBodyEditsIt) {
    SharePhoneController* share = nullptr;
    compose::MessageComposeViewController* composer = openTheShareComposer(share);
    ASSERT_NE(composer, nullptr);
    const QString body = composer->body();

    app.typeKeys(QStringLiteral("41234567"));
    EXPECT_EQ(composer->recipientsField()->text(), QStringLiteral("41234567"));
    app.click(composer->bodyView());
    EXPECT_TRUE(composer->bodyView()->isEditing());
    app.press(Qt::Key_End, Qt::ControlModifier);
    app.typeKeys(QStringLiteral(" Hilsen Kari"));
    app.click(composer->sendButton());

    ASSERT_EQ(messages.sent().size(), 1);
    EXPECT_EQ(messages.sent().first().recipients, QStringList{QStringLiteral("41234567")});
    EXPECT_EQ(messages.sent().first().body, body + QStringLiteral(" Hilsen Kari"));
}

// Ctrl+Return sends the message as "Send" does, with the keyboard in "Til:" or, after a click,
// in the message, which gets no new line from it.
TEST_P(MoreChoicesJourneyTest, CtrlReturnSendsTheMessageWhereverTheKeyboardIs) {
    for (const bool inTheMessage : {false, true}) {
        SCOPED_TRACE(inTheMessage ? "in the message" : "in Til:");
        const qsizetype sentBefore = messages.sent().size();
        SharePhoneController* share = nullptr;
        compose::MessageComposeViewController* composer = openTheShareComposer(share);
        ASSERT_NE(composer, nullptr);
        const QString body = composer->body();
        app.typeKeys(QStringLiteral("41234567"));
        if (inTheMessage)
            app.click(composer->bodyView());

        app.press(Qt::Key_Return, Qt::ControlModifier);

        EXPECT_EQ(share->presentedViewController(), nullptr);
        ASSERT_EQ(messages.sent().size(), sentBefore + 1);
        EXPECT_EQ(messages.sent().last().recipients, QStringList{QStringLiteral("41234567")});
        EXPECT_EQ(messages.sent().last().body, body);
        app.backToMenu();
    }
}

INSTANTIATE_TEST_SUITE_P(Idioms, MoreChoicesJourneyTest, testing::Values(ui::Idiom::Phone, ui::Idiom::Pad),
                         idiomName);
