/*
 * Checks AddressBookAccessValidator under a simulated system version and a stored address-book
 * authorisation, both set up per case by scoped objects that last only until the test body
 * returns. hasAccess is compared directly with the expected result. requestAccess is checked for
 * an answer that arrives only after the call has returned, through the event loop. The number of
 * times the prompt hook runs is also checked. Under 5.1 the stored state does not count, and
 * access is reported as granted.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include "support/DeviceScope.h"
#include "support/EventLoop.h"
#include "app/alerts/AddressBookAccessValidator.h"
#include "platform/addressbook/AddressBookStore.h"
#include "platform/addressbook/TemporaryStore.h"
#include "support/HookScope.h"

namespace {

using Access = addressbook::TemporaryStore::Access;

// One row per case: name becomes the test-name suffix, version is the simulated system version,
// access is what the store reports, and hasAccess is the expected answer.
struct AccessCase {
    const char* name;
    const char* version;
    Access access;
    bool hasAccess;
};

class AddressBookAccessTest : public testing::TestWithParam<AccessCase> {};

TEST_P(AddressBookAccessTest, AccessNeedsAuthorisationFromIos6On) {
    const AccessCase& c = GetParam();
    DeviceScope device(QString::fromLatin1(c.version));
    addressbook::TemporaryStore store(c.access);
    EXPECT_EQ(AddressBookAccessValidator::hasAccess(), c.hasAccess);
}

// "notAsked" shows that NotDetermined counts as no access. "beforeIos6" pairs Denied with true
// because under 5.1 the stored refusal is not consulted.
INSTANTIATE_TEST_SUITE_P(Cases, AddressBookAccessTest,
                         testing::Values(AccessCase{"granted", "7.1", Access::Granted, true},
                                         AccessCase{"denied", "7.1", Access::Denied, false},
                                         AccessCase{"notAsked", "6.0", Access::NotDetermined, false},
                                         AccessCase{"beforeIos6", "5.1", Access::Denied, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct RequestCase {
    const char* name;
    const char* version;
    Access access;
    std::optional<bool> promptAnswer; // nothing: no prompt is expected
    bool granted;
};

class AddressBookRequestTest : public testing::TestWithParam<RequestCase> {};

TEST_P(AddressBookRequestTest, TheAnswerArrivesLaterOnTheMainThread) {
    const RequestCase& c = GetParam();
    DeviceScope device(QString::fromLatin1(c.version));
    addressbook::TemporaryStore store(c.access);
    int prompts = 0;
    // For this scope the hook stands in for the system prompt and answers at once. When no prompt
    // is expected it answers false, so a prompt that should not happen still completes but shows
    // up in the count.
    const HookScope<&addressbook::AddressBookStore::setAccessPrompt> prompt(
        [&](const addressbook::AddressBookStore::AccessAnswer& answer) {
            ++prompts;
            answer(c.promptAnswer.value_or(false));
        });
    std::optional<bool> answer;

    AddressBookAccessValidator::requestAccess([&answer](bool granted) { answer = granted; });

    // Even when the store already says Granted, the callback must not have run yet.
    EXPECT_FALSE(answer.has_value()) << "never within the call";
    // Pumps events until the callback has stored its answer. ASSERT stops the test if the helper
    // reports failure, so the dereference below always has a value.
    ASSERT_TRUE(processEventsUntil([&answer] { return answer.has_value(); }));
    EXPECT_EQ(*answer, c.granted);
    // Only the NotDetermined cases prompt, once each; remembered, refused and pre-6 answers come
    // without asking.
    EXPECT_EQ(prompts, c.promptAnswer ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, AddressBookRequestTest,
    testing::Values(RequestCase{"remembered", "7.1", Access::Granted, {}, true},
                    RequestCase{"refused", "7.1", Access::Denied, {}, false},
                    RequestCase{"askedAndGranted", "7.1", Access::NotDetermined, true, true},
                    RequestCase{"askedAndRefused", "7.1", Access::NotDetermined, false, false},
                    RequestCase{"beforeIos6", "5.1", Access::Denied, {}, true}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
