#pragma once

// The texts a window shows, as its labels hold them: each with its font, colour, place in the
// window and the part of the window it is clipped to. Painting them straight with QPainter is
// the floor that screen frames are measured against.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QRectF>
#include <QString>

namespace ui {
class View;
}

class VisibleTexts {
public:
    // The visible labels below root (hidden views and what scroll views clip away left out).
    static VisibleTexts of(const ui::View* root);

    bool isEmpty() const { return m_texts.isEmpty(); }
    // Paints every text into the image, as plain QPainter calls.
    void paint(QImage& image) const;

private:
    struct Text {
        QString text;
        QFont font;
        QColor color;
        QRectF rect;
        QRectF clip;
        Qt::Alignment alignment;
    };
    void collect(const ui::View* view, const ui::View* root, const QRectF& clip);

    QList<Text> m_texts;
};
