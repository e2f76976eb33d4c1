#pragma once

// A panel that shows a view controller over the window next to a rectangle, on tablets.
// Tapping outside the panel closes it and tells the delegate; dismiss() closes it without telling.
// Owns its content controller; the owner holds the popover. GUI thread only.

#include <QPointer>

#include "WeakDelegate.h"

#include <QObject>
#include <QSizeF>

namespace ui {

class PopoverController;
class View;
class ViewController;

class PopoverControllerDelegate {
public:
    virtual ~PopoverControllerDelegate() = default;
    virtual void popoverControllerDidDismissPopover(PopoverController* popover) = 0;
};

class PopoverController : public QObject {
    Q_OBJECT

public:
    // Takes ownership of the content.
    explicit PopoverController(ViewController* content);
    ~PopoverController() override;

    ViewController* contentViewController() const { return m_content; }
    QSizeF popoverContentSize() const { return m_contentSize; }
    void setPopoverContentSize(const QSizeF& size) { m_contentSize = size; }
    void setDelegate(PopoverControllerDelegate* delegate) { m_delegate = delegate; }

    // The rectangle is in the view's coordinates; the panel stands below it, or above when there
    // is no room below, kept inside the window.
    void presentFromRect(const QRectF& rect, View* view, bool animated);
    void dismiss(bool animated);
    bool isPopoverVisible() const { return m_overlay != nullptr; }
    // A tap outside the panel, for tests and code that drive the screen.
    void tapOutside();

private:
    void close(bool animated);

    ViewController* m_content = nullptr;
    QSizeF m_contentSize{320, 480};
    QPointer<View> m_overlay;
    WeakDelegate<PopoverControllerDelegate> m_delegate;
};

} // namespace ui
