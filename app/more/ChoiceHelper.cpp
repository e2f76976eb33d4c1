/*
 * Maps choice values to a title key, a usage-event type and an icon name through one table indexed
 * by the value. It maps them to web-page addresses through a switch. Every table lookup goes
 * through textsForValue, which returns null outside the table, so each accessor then falls back to
 * an empty string. openPageForValue opens something only for the choices that have an address.
 */
#include "ChoiceHelper.h"

#include "app/AppDelegate.h"
#include "client/config/Constants.h"
#include "platform/foundation/Strings.h"

namespace {

// The keys are Latin-1 C strings, turned into a QString on each call.
struct ChoiceTexts {
    const char* titleKey;
    const char* eventType;
    const char* icon;
};

// By choice value.
constexpr ChoiceTexts kChoices[] = {
    {"Choice_MarketingContact", "more-marketing", "icon_alert"},
    {"Choice_ChangeYourInfo", "more-changeinfo", "icon_edit"},
    {"Choice_AboutService", "more-aboutservice", "icon_info_gray"},
    {"Choice_About5775", "more-about5775", "icon_5775_shape"},
    {"Choice_Help", "more-help", "icon_headset"},
    {"Choice_Share", "more-share", "icon_share"},
    {"Choice_UpdateContacts", "more-updatecontact", "icon_sync_gray"},
};

// The value is used directly as the index, so the rows of kChoices must stay in the order of the
// Choice enum, 0 to 6. A negative or too-large value gives null.
const ChoiceTexts* textsForValue(int choice) {
    if (choice < 0 || choice >= int(std::size(kChoices)))
        return nullptr;
    return &kChoices[choice];
}

} // namespace

QString ChoiceHelper::titleForValue(int choice) {
    const ChoiceTexts* texts = textsForValue(choice);
    return texts ? foundation::Strings::localized(QString::fromLatin1(texts->titleKey)) : QString();
}

QString ChoiceHelper::eventTypeForValue(int choice) {
    const ChoiceTexts* texts = textsForValue(choice);
    return texts ? QString::fromLatin1(texts->eventType) : QString();
}

QString ChoiceHelper::iconNameForValue(int choice) {
    const ChoiceTexts* texts = textsForValue(choice);
    return texts ? QString::fromLatin1(texts->icon) : QString();
}

QString ChoiceHelper::pageUrlForValue(int choice) {
    // Only four choices have a page. MarketingContact, Share, UpdateContacts and unknown values
    // give an empty string.
    switch (choice) {
    case ChangeYourInfo:
        return Constants::changeYourInfoUrl();
    case AboutService:
        return Constants::aboutServiceUrl();
    case About5775:
        return Constants::about5775Url();
    case Help:
        return Constants::customerServiceUrl();
    default:
        return QString();
    }
}

bool ChoiceHelper::openPageForValue(int choice) {
    const QString url = pageUrlForValue(choice);
    // An empty address opens nothing and returns false.
    if (url.isEmpty())
        return false;
    AppDelegate::openUrl(url);
    return true;
}
