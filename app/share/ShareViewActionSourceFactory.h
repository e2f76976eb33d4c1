#pragma once

// Chooses how the sharing view reaches the channels. The platform offers no social compose
// sheets, so the social network and the microblog are reached through their web share pages.

#include <memory>

#include "app/share/ShareViewActionSource.h"

namespace ui {
class ViewController;
}

class ShareViewActionSourceFactory {
public:
    // The screen presents the text-message composer; it is not owned.
    static std::unique_ptr<ShareViewActionSource> makeActionSource(ui::ViewController* controller);
};
