#pragma once

// The app's three font faces, regular, bold and semibold, and the substitution that gives a
// label the face of its own weight at its own size. GUI thread only.

#include <QFont>

namespace ui {
class Label;
}

class FontCollection {
public:
    FontCollection(const QFont& regularFont, const QFont& boldFont, const QFont& semiBoldFont);

    QFont regularFont() const { return m_regularFont; }
    QFont boldFont() const { return m_boldFont; }
    QFont semiBoldFont() const { return m_semiBoldFont; }

    // The label's face name decides: "semibold" takes the semibold font, else "bold" the bold one,
    // else the regular one (ignoring case); the label keeps its point size.
    void substituteToAppMainFont(ui::Label& label) const;

private:
    const QFont& fontForFaceName(const QString& faceName) const;

    QFont m_regularFont;
    QFont m_boldFont;
    QFont m_semiBoldFont;
};
