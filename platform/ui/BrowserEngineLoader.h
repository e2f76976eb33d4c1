#pragma once

// Makes the page engines of web views from the browser engine module, loaded with the first one.
// Where the module cannot be loaded, a web view gets an engine that draws nothing and fails every
// load with the loader's reason. GUI thread only.

#include <memory>

#include "WebEngine.h"

namespace ui {

class BrowserEngineLoader {
public:
    static inline const QString kErrorDomain = QStringLiteral("BrowserEngineLoaderErrorDomain");

    // Prepares the process for the engine; called before the application object is made. The
    // engine's sandbox cannot run as root, and without a display it draws in software.
    static void configureProcess();
    static std::unique_ptr<WebEngine> makeEngine();
};

} // namespace ui
