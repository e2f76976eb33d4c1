#pragma once

// The alert that tells the user that nothing opened what the app handed over: a web page, an
// e-mail, or anything else, by the URL's scheme. GUI thread only.

#include <QString>

namespace ui {

class HandOffRefusedAlert {
public:
    static void show(const QString& scheme);
};

} // namespace ui
