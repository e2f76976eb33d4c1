#pragma once

// What each choice of the more-choices menu is called, which usage event it logs, its icon and
// the service's web page it opens. Class-level only; GUI thread.

#include <QString>

class ChoiceHelper {
public:
    enum Choice {
        MarketingContact = 0,
        ChangeYourInfo = 1,
        AboutService = 2,
        About5775 = 3,
        Help = 4,
        Share = 5,
        UpdateContacts = 6,
    };

    // The localised title; empty for a value outside the choices.
    static QString titleForValue(int choice);
    // The usage-event type; empty for a value outside the choices.
    static QString eventTypeForValue(int choice);
    static QString iconNameForValue(int choice);
    // Opens the choice's web page in the browser; false, and nothing opened, for the other choices.
    static bool openPageForValue(int choice);

private:
    // The address of the service's web page that the choice opens; empty for the other choices.
    static QString pageUrlForValue(int choice);
};
