/*
 * Makes white canvases sized to a view and draws one window frame into them, then drains posted
 * events so that deferred deletions finish before the next frame.
 */
#include "WindowFrame.h"

#include <QCoreApplication>

#include "platform/ui/Window.h"

QImage WindowFrame::canvasFor(const ui::View* view) {
    QImage image(view->bounds().size().toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    return image;
}

void WindowFrame::draw(ui::Window* window, QImage& image) {
    window->layoutIfNeeded();
    window->render(&image);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();
}
