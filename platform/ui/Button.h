#pragma once

// A push button: title, title colours, image and background image per state (a state without
// its own value shows the normal one), content, title and image edge insets. Image and title
// sit side by side, placed together by the horizontal alignment. GUI thread only.

#include <QHash>

#include "Control.h"
#include "Image.h"

namespace ui {

class ImageView;
class Label;

class Button : public Control {
    Q_OBJECT

public:
    enum class HorizontalAlignment { Center, Left, Right };

    explicit Button(const QRectF& frame = {});

    void setTitle(const QString& title, unsigned state = Normal);
    QString title(unsigned state) const { return valueFor(m_titles, state); }
    QString currentTitle() const { return title(this->state()); }
    void setTitleColor(const QColor& color, unsigned state = Normal);
    QColor titleColor(unsigned state) const { return valueFor(m_titleColors, state); }
    void setTitleShadowColor(const QColor& color, unsigned state = Normal);
    void setImage(const Image& image, unsigned state = Normal);
    Image image(unsigned state) const { return valueFor(m_images, state); }
    void setBackgroundImage(const Image& image, unsigned state = Normal);
    Image backgroundImage(unsigned state) const { return valueFor(m_backgroundImages, state); }

    Label* titleLabel() const { return m_titleLabel; }
    ImageView* imageView() const { return m_imageView; }

    void setContentEdgeInsets(const EdgeInsets& insets);
    void setTitleEdgeInsets(const EdgeInsets& insets);
    EdgeInsets titleEdgeInsets() const { return m_titleInsets; }
    void setImageEdgeInsets(const EdgeInsets& insets);
    void setContentHorizontalAlignment(HorizontalAlignment alignment);

    // Image and title side by side plus the content insets (the title and image insets only move them).
    QSizeF sizeThatFits(const QSizeF& size) const override;
    void layoutSubviews() override;

protected:
    void stateDidChange() override;
    void drawRect(QPainter& painter, const QRectF& rect) override;

private:
    template <typename T> T valueFor(const QHash<unsigned, T>& values, unsigned state) const {
        return values.value(state, values.value(Normal));
    }
    void refreshContent();

    Label* m_titleLabel = nullptr;
    ImageView* m_imageView = nullptr;
    QHash<unsigned, QString> m_titles;
    QHash<unsigned, QColor> m_titleColors;
    QHash<unsigned, QColor> m_titleShadowColors;
    QHash<unsigned, Image> m_images;
    QHash<unsigned, Image> m_backgroundImages;
    EdgeInsets m_contentInsets;
    EdgeInsets m_titleInsets;
    EdgeInsets m_imageInsets;
    HorizontalAlignment m_alignment = HorizontalAlignment::Center;
};

} // namespace ui
