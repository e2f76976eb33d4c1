#pragma once

// The installation id and the user's settings, kept in the standard user defaults. The app reads
// the settings only; absent means on. While the defaults file exists but cannot be read, the person's
// choices are not known and the app acts on the most private ones: both settings count as off, but
// nothing that would follow from the person switching them off is done. Safe from any thread.

#include <QString>

class Settings {
public:
    // The installation id, made (upper-case UUID text) and stored at once when there is none.
    static QString uuid();
    static bool isSearchHistoryEnabled();
    // Only where the person's choice is known to be off: what was kept may then be cleared.
    static bool isSearchHistorySwitchedOff();
    static bool isAnonymousDataEnabled();
};
