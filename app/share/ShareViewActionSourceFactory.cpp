/*
 * Returns the URL-based source, tied to the given screen, on every device.
 */
#include "ShareViewActionSourceFactory.h"

#include "app/share/UrlBasedShareViewActionSource.h"

std::unique_ptr<ShareViewActionSource>
ShareViewActionSourceFactory::makeActionSource(ui::ViewController* controller) {
    return std::make_unique<UrlBasedShareViewActionSource>(controller);
}
