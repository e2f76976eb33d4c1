/*
 * Static helpers over ui::View: building a view from a registered name, wrapping one in margins,
 * rendering one to an image, copying placement from a placeholder, and logging a view tree one
 * line per view.
 */
#include "QVView.h"

#include "platform/foundation/Format.h"
#include "platform/foundation/Log.h"
#include "platform/ui/Label.h"
#include "platform/ui/NibRegistry.h"
#include "platform/ui/View.h"

ui::View* QVView::loadFromNibNamed(const QString& name) {
    return ui::NibRegistry::loadFromNibNamed(name);
}

ui::View* QVView::containerForView(ui::View* view, double top, double right, double bottom, double left) {
    const QSizeF size = view->frame().size();
    view->setFrame(QRectF(QPointF(left, top), size));
    // A 100 by 40 view with margins 10, 5, 10, 5 (top, right, bottom, left) lands at (5, 10) in a
    // 110 by 60 container.
    auto* container = new ui::View(QRectF(0, 0, size.width() + left + right, size.height() + top + bottom));
    container->addSubview(view);
    return container;
}

QImage QVView::imageFromView(ui::View* view) {
    // Pending layout is applied first so that the image shows the current arrangement.
    view->layoutIfNeeded();
    return view->grab().toImage();
}

QString QVView::debugDescription(const ui::View* view) {
    const QRectF frame = view->frame();
    // The class name comes from the meta-object, so it is the view's most derived class that
    // declares Q_OBJECT, not simply ui::View.
    QString description = foundation::Format::fill(QStringLiteral(" %@ @x=%.1f,y=%.1f w=%.1f h=%.1f"),
                                                   {QString::fromLatin1(view->metaObject()->className()),
                                                    frame.x(), frame.y(), frame.width(), frame.height()});
    if (const auto* label = qobject_cast<const ui::Label*>(view))
        description += QStringLiteral(", \"%1\"").arg(label->text());
    return description;
}

void QVView::debugPrintView(const ui::View* view, int depth, int maxDepth) {
    foundation::Log::debug(QStringLiteral("..").repeated(depth) + debugDescription(view));
    // Depth 0 with maxDepth 1 logs the root and its direct children only.
    if (depth == maxDepth)
        return;
    // Only direct children are visited, so each view appears once at its own level. A child that
    // is not a ui::View is skipped along with everything below it.
    for (const ui::View* subview : view->findChildren<const ui::View*>(QString(), Qt::FindDirectChildrenOnly))
        debugPrintView(subview, depth + 1, maxDepth);
}

void QVView::copyPlacement(const ui::View& from, ui::View& to) {
    to.setFrame(from.frame());
    to.setAutoresizingMask(from.autoresizingMask());
    to.setAlpha(from.alpha());
}
