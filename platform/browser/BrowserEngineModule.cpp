// The entry point of the browser engine module, which the app loads when it makes its first web view.

#include "BrowserEngine.h"

extern "C" Q_DECL_EXPORT ui::WebEngine* createBrowserEngine() {
    return new ui::BrowserEngine;
}
