#pragma once

// Picks the tall-screen variant of a bundle image where the device has the 568-point screen.

#include <QString>

#include "platform/ui/Image.h"

class QVImage {
public:
    // On a 568-point-high screen "name-568h@2x.ext" when it exists, else the image of the name.
    static ui::Image imageNamed_iPhone5Support(const QString& name);
    static bool runsOniPhone5();
    // The name without "@2x" and without its last extension.
    static QString stripExtension(const QString& name);
};
