#pragma once

// The installation id and the user's settings, kept in the standard user defaults. Absent means on. While
// the person's choices are not known, the app acts on the most private ones: both settings count as off,
// but nothing that would follow from the person switching them off is done. They are not known while the
// defaults file exists but cannot be read, nor in a start whose defaults file was found damaged and moved
// aside: a choice lost with it is stored as off, so later starts find it off until the person switches it
// on; one the earlier INI file gives is kept. Safe from any thread.

#include <QString>

class Settings {
public:
    // The installation id, made (upper-case UUID text) and stored at once when there is none.
    static QString uuid();
    static bool isSearchHistoryEnabled();
    // Only where the person's choice is known to be off: what was kept may then be cleared.
    static bool isSearchHistorySwitchedOff();
    static bool isAnonymousDataEnabled();
    // Only where the person's choice is known to be off: crash reports left may then be thrown away.
    static bool isAnonymousDataSwitchedOff();
};
