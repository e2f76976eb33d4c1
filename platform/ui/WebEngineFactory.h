#pragma once

// Makes the page engine of each new WebView; tests install one that makes recording engines.

#include <memory>

#include "WebEngine.h"

namespace ui {

class WebEngineFactory {
public:
    virtual ~WebEngineFactory() = default;
    virtual std::unique_ptr<WebEngine> makeEngine() = 0;
};

} // namespace ui
