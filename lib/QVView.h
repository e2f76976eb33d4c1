#pragma once

// Utilities on views: loading a view built under an interface file's name, wrapping a view in a
// margin, rendering a view to an image, and describing a view tree for diagnostics. GUI thread only.

#include <QImage>
#include <QString>

namespace ui {
class View;
}

class QVView {
public:
    // The view (or cell) registered under that name, newly made; the caller owns it.
    static ui::View* loadFromNibNamed(const QString& name);
    // Gives a view loaded from its interface file the place of the empty placeholder it replaces:
    // the placeholder's frame, resizing and alpha. Returns the loaded view.
    template <typename View> static View* takePlaceOf(View* loaded, const ui::View& placeholder) {
        copyPlacement(placeholder, *loaded);
        return loaded;
    }

    // Moves the view to (left, top) inside a new view that is larger by the margins.
    static ui::View* containerForView(ui::View* view, double top, double right, double bottom, double left);

    // The view's bounds drawn into an image at scale 1.
    static QImage imageFromView(ui::View* view);

    // " ClassName @x=…,y=… w=… h=…", followed by the text in double quotes for a label.
    static QString debugDescription(const ui::View* view);
    // Logs the tree from this view down to maxDepth, each line indented with ".." per level.
    static void debugPrintView(const ui::View* view, int depth, int maxDepth);

private:
    static void copyPlacement(const ui::View& from, ui::View& to);
};
