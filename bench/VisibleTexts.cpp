/*
 * Walks a view tree once to record each visible label's text, style, rectangle in root coordinates
 * and the clip that enclosing scroll views impose. paint later replays those records with bare
 * QPainter calls, so painting needs no view tree.
 */
#include "VisibleTexts.h"

#include <QPainter>

#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/View.h"

VisibleTexts VisibleTexts::of(const ui::View* root) {
    VisibleTexts texts;
    texts.collect(root, root, root->bounds());
    return texts;
}

// A hidden view, or a clip already narrowed to nothing, prunes its whole subtree.
void VisibleTexts::collect(const ui::View* view, const ui::View* root, const QRectF& clip) {
    if (view->isHidden() || clip.isEmpty())
        return;
    const QRectF rect = view->convertRect(view->bounds(), root);
    if (const auto* label = qobject_cast<const ui::Label*>(view)) {
        if (rect.intersects(clip) && !label->text().isEmpty())
            m_texts.append({label->text(), label->font(), label->textColor(), rect, clip, label->textAlignment()});
    }
    // Only scroll views narrow the clip handed to children. For example, under a scroll view at y
    // 100 to 300, a label spanning y 280 to 320 keeps clip bottom 300, so its lower 20 points are
    // cut when painted.
    const QRectF inner = qobject_cast<const ui::ScrollView*>(view) ? clip.intersected(rect) : clip;
    for (const ui::View* child : view->subviews())
        collect(child, root, inner);
}

void VisibleTexts::paint(QImage& image) const {
    QPainter painter(&image);
    for (const Text& text : m_texts) {
        painter.setClipRect(text.clip);
        painter.setFont(text.font);
        painter.setPen(text.color);
        painter.drawText(text.rect, int(text.alignment | Qt::TextWordWrap), text.text);
    }
}
