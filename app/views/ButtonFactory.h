#pragma once

// Makes the app's green buttons, 30 points high, optionally with an icon left of the title.
// GUI thread only. The buttons are new and belong to the caller.

#include <QString>

#include "platform/ui/Image.h"

class Button;

class ButtonFactory {
public:
    // A null icon gives a button without one.
    static Button* buttonWithTitle(const QString& title, const ui::Image& icon, double width, int fontSize);
    static Button* buttonWithTitle(const QString& title, double width, int fontSize);
    // With the phone icon, at 12 points.
    static Button* callButtonWithTitle(const QString& title, double width);
};
