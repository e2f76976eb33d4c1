#pragma once

// Frames of the app's window as the benchmarks draw them, into an image of their own. GUI thread
// only.

#include <QImage>

namespace ui {
class View;
class Window;
} // namespace ui

class WindowFrame {
public:
    // A white image of the view's size.
    static QImage canvasFor(const ui::View* view);
    // Lays the window out and paints it, as one frame, then lets the events that posted run, as
    // the event loop does between frames (views that went are deleted there).
    static void draw(ui::Window* window, QImage& image);
};
