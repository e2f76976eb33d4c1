#pragma once

// A rectangle on screen as the app's screens see it: a floating-point frame in its superview's
// coordinates, bounds whose origin shifts the content (scrolling), autoresizing, layout passes,
// drawing, touches with hit-testing and gesture recognisers. The QWidget underneath follows
// the drawn values, rounded to pixels. GUI thread only. A view owns its subviews and its gesture
// recognisers; removeFromSuperview() hands the view to the caller.

#include <optional>

#include <QColor>
#include <QList>
#include <QPointer>
#include <QWidget>

#include "Geometry.h"
#include "ViewController.h"

class QPainter;
class QPainterPath;

namespace ui {

class GestureRecognizer;
class Touch;

class View : public QWidget {
    Q_OBJECT

public:
    explicit View(const QRectF& frame = {});
    ~View() override;

    // Geometry
    QRectF frame() const { return m_frame; }
    virtual void setFrame(const QRectF& frame);
    QRectF bounds() const { return QRectF(m_boundsOrigin, m_frame.size()); }
    void setBounds(const QRectF& bounds);
    QPointF center() const { return m_frame.center(); }
    void setCenter(const QPointF& center);
    unsigned autoresizingMask() const { return m_autoresizingMask; }
    void setAutoresizingMask(unsigned mask) { m_autoresizingMask = mask; }
    bool autoresizesSubviews() const { return m_autoresizesSubviews; }
    void setAutoresizesSubviews(bool autoresizes) { m_autoresizesSubviews = autoresizes; }

    // Appearance. These shadow QWidget's own hidden state: the model is kept here.
    bool isHidden() const { return m_hidden; }
    void setHidden(bool hidden);
    qreal alpha() const { return m_alpha; }
    void setAlpha(qreal alpha);
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }
    // An invalid colour is clear.
    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor& color);
    // The border is drawn above the subviews.
    void setBorder(const QColor& color, qreal width);
    qreal cornerRadius() const { return m_cornerRadius; }
    void setCornerRadius(qreal radius);
    // Subviews always stay inside the bounds' rectangle; clipping also cuts them at the rounded corners.
    bool clipsToBounds() const { return m_clipsToBounds; }
    void setClipsToBounds(bool clips);
    // Drawn by the superview under this view; opacity 0 draws none.
    void setShadow(const QColor& color, const QPointF& offset, qreal opacity, qreal radius);
    qreal shadowOpacity() const { return m_shadow.opacity; }
    bool isUserInteractionEnabled() const { return m_userInteractionEnabled; }
    void setUserInteractionEnabled(bool enabled);

    // Hierarchy. Subviews are listed back to front.
    View* superview() const;
    QList<View*> subviews() const;
    virtual void addSubview(View* view);
    void insertSubview(View* view, int index);
    void insertSubviewAbove(View* view, View* sibling);
    void insertSubviewBelow(View* view, View* sibling);
    void bringSubviewToFront(View* view);
    void sendSubviewToBack(View* view);
    void removeFromSuperview();
    bool isDescendantOfView(const View* view) const;
    View* viewWithTag(int tag);
    // The topmost view of this one's hierarchy (the window, once it is in one).
    View* rootView();
    // Ends the editing of the text field in this view's hierarchy that is the first responder;
    // answers whether one was. Fields cannot refuse, so force changes nothing.
    bool endEditing(bool force);

    // Layout
    void setNeedsLayout();
    bool needsLayout() const { return m_needsLayout; }
    void layoutIfNeeded();
    virtual void layoutSubviews() {}
    virtual QSizeF sizeThatFits(const QSizeF& size) const;
    void sizeToFit();

    // Coordinates; nullptr means the root view (the window).
    QPointF convertPoint(const QPointF& point, const View* toView) const;
    QPointF convertPointFrom(const QPointF& point, const View* fromView) const;
    QRectF convertRect(const QRectF& rect, const View* toView) const;
    QRectF convertRectFrom(const QRectF& rect, const View* fromView) const;

    // Touches: the deepest visible, interactive view under the point (in this view's coordinates).
    virtual View* hitTest(const QPointF& point);
    virtual bool pointInside(const QPointF& point) const;
    // The default passes the touch on to the superview.
    virtual void touchesBegan(const Touch& touch);
    virtual void touchesMoved(const Touch& touch);
    virtual void touchesEnded(const Touch& touch);
    virtual void touchesCancelled(const Touch& touch);
    // Takes ownership of the recogniser.
    void addGestureRecognizer(GestureRecognizer* recognizer);
    void removeGestureRecognizer(GestureRecognizer* recognizer);
    QList<GestureRecognizer*> gestureRecognizers() const;

    // What is drawn now: the model values, or on their way there during an animation.
    QRectF presentationFrame() const;
    QPointF presentationBoundsOrigin() const;
    qreal presentationAlpha() const;
    // Moves the drawing on to the clock's present time; false once it has reached the model.
    bool advancePresentation();

    // The controller whose view this is (set by ViewController), told of layout passes.
    ViewController* viewController() const { return m_viewController; }
    void setViewController(ViewController* controller) { m_viewController = controller; }

protected:
    // Draws the content in bounds coordinates, after the background and before the subviews.
    virtual void drawRect(QPainter& painter, const QRectF& rect);
    virtual void willMoveToSuperview(View* /*superview*/) {}
    virtual void didMoveToSuperview() {}

    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    struct Shadow {
        QColor color = Qt::black;
        QPointF offset{0, -3};
        qreal opacity = 0;
        qreal radius = 3;
    };
    struct Presentation {
        QRectF fromFrame;
        QPointF fromBoundsOrigin;
        qreal fromAlpha = 1;
        qint64 startMs = 0;
        qint64 durationMs = 0;
    };

    void attachSubview(View* view);
    void markAncestorsNeedLayout();
    void autoresizeSubviews(const QSizeF& oldSize);
    void autoresize(const QSizeF& oldSuperSize, const QSizeF& newSuperSize);
    void beginModelChange();
    qreal presentationProgress() const;
    void applyGeometry();
    void applyVisibility();
    void applySubviewGeometry();
    QPointF windowPoint(const QMouseEvent* event) const;
    QPainterPath outline() const;
    void drawBackground(QPainter& painter) const;
    void drawBorder(QPainter& painter) const;
    void keepBorderOnTop();
    void updateOpaqueness();
    void applyClipping();
    void drawSubviewShadows(QPainter& painter) const;

    QRectF m_frame;
    QPointF m_boundsOrigin;
    unsigned m_autoresizingMask = AutoresizingNone;
    bool m_autoresizesSubviews = true;
    bool m_hidden = false;
    qreal m_alpha = 1;
    int m_tag = 0;
    QColor m_backgroundColor;
    QColor m_borderColor = Qt::black;
    qreal m_borderWidth = 0;
    qreal m_cornerRadius = 0;
    bool m_clipsToBounds = false;
    QWidget* m_borderOverlay = nullptr; // a child above the subviews, drawn by drawBorder
    Shadow m_shadow;
    bool m_userInteractionEnabled = true;
    bool m_needsLayout = false;
    bool m_subtreeNeedsLayout = false; // some view below this one needs layout
    bool m_layoutPosted = false;
    std::optional<Presentation> m_presentation;
    QList<GestureRecognizer*> m_recognizers;
    QPointer<ViewController> m_viewController;
};

} // namespace ui
