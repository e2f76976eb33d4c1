#pragma once

// The installation id and the user's settings, kept in the standard user defaults. The app reads
// the settings only; absent means on. Safe from any thread.

#include <QString>

class Settings {
public:
    // The installation id, made (upper-case UUID text) and stored at once when there is none.
    static QString uuid();
    static bool isSearchHistoryEnabled();
    static bool isAnonymousDataEnabled();
};
