#pragma once

// Opens a web address typed as text in the system's browser: what the application delegate does
// for its openUrl. GUI thread only.

#include <QString>

class AppUrlOpener {
public:
    // Nothing opens for an empty text or one that is no valid URL.
    static void openUrl(const QString& text);
};
