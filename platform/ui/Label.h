#pragma once

// Read-only text: font, colour, number of lines (0 for as many as it takes), line-break mode,
// alignment and an optional shadow. The text is centred vertically in the bounds, and
// sizeThatFits measures it with the same line breaking as drawing does. Line breaks in the text
// are kept; word wrap breaks a word only when it alone is wider than the line. GUI thread only.

#include <array>
#include <functional>
#include <optional>

#include <QFont>
#include <QStaticText>

#include "View.h"

namespace ui {

enum class LineBreakMode { WordWrap, CharWrap, Clip, TruncateHead, TruncateTail, TruncateMiddle };

class Label : public View {
    Q_OBJECT

public:
    // What every label gets when it is added to a view, whoever made it (the app sets its own
    // fonts this way at start); an empty hook changes nothing.
    using AppearanceHook = std::function<void(Label&)>;
    static void setAppearanceHook(AppearanceHook hook);

    explicit Label(const QRectF& frame = {});

    QString text() const { return m_text; }
    void setText(const QString& text);
    QFont font() const { return m_font; }
    void setFont(const QFont& font);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor& color);
    int numberOfLines() const { return m_numberOfLines; }
    void setNumberOfLines(int lines);
    LineBreakMode lineBreakMode() const { return m_lineBreakMode; }
    void setLineBreakMode(LineBreakMode mode);
    // Qt::AlignLeft, Qt::AlignHCenter or Qt::AlignRight.
    Qt::Alignment textAlignment() const { return m_alignment; }
    void setTextAlignment(Qt::Alignment alignment);
    // An invalid colour draws no shadow.
    void setShadow(const QColor& color, const QPointF& offset);
    QColor shadowColor() const { return m_shadowColor; }
    QPointF shadowOffset() const { return m_shadowOffset; }
    // A one-line label that adjusts draws a text too wide for its bounds in a smaller font, down to
    // the minimum scale factor times the font's size (0: as small as it takes), and truncates only
    // what is still too wide. sizeThatFits measures at the full size.
    bool adjustsFontSizeToFitWidth() const { return m_adjustsFontSizeToFitWidth; }
    void setAdjustsFontSizeToFitWidth(bool adjusts);
    qreal minimumScaleFactor() const { return m_minimumScaleFactor; }
    void setMinimumScaleFactor(qreal factor);
    // What is drawn in the bounds: the lines (truncated where they must be) and their font.
    QStringList drawnLines() const;
    QFont drawnFont() const;

    QSizeF sizeThatFits(const QSizeF& size) const override;

protected:
    void drawRect(QPainter& painter, const QRectF& rect) override;
    void didMoveToSuperview() override;

private:
    struct Line {
        QString text;
        qreal width = 0;
        QStaticText shaped; // drawn without shaping the text again on every paint
    };
    struct LaidOut {
        qreal width = 0;
        QFont font;
        QList<Line> lines;
    };
    // The lines the text breaks into at that width (0: no limit) and the font they are drawn in, the
    // last line truncated when needed. What was laid out at the last two widths is kept (a label is
    // often measured without a limit and drawn at its width) until the text or its style changes.
    const LaidOut& laidOut(qreal width) const;
    LaidOut layOut(qreal width) const;
    QFont fontFittingWidth(qreal width) const;
    void textChanged();

    QString m_text;
    QFont m_font;
    QColor m_textColor = Qt::black;
    int m_numberOfLines = 1;
    LineBreakMode m_lineBreakMode = LineBreakMode::TruncateTail;
    Qt::Alignment m_alignment = Qt::AlignLeft;
    QColor m_shadowColor;
    QPointF m_shadowOffset{0, -1};
    bool m_adjustsFontSizeToFitWidth = false;
    qreal m_minimumScaleFactor = 0;
    // The most recently used first.
    mutable std::array<std::optional<LaidOut>, 2> m_laidOut;
};

} // namespace ui
