#include "FontCollection.h"

#include <QFontInfo>

#include "platform/ui/Label.h"

namespace {

// Faces are resolved at the labels' default size whatever the font's own: resolving loads the face
// at that size, the face does not depend on the size, and a label's first font is seldom the one it
// shows.
constexpr int kFaceResolutionPixelSize = 17;

// The face the font resolves to, named by family and style: "Open Sans Semibold", "DejaVu Sans Bold".
QString faceName(QFont font) {
    font.setPixelSize(kFaceResolutionPixelSize);
    const QFontInfo face(font);
    return face.family() + QLatin1Char(' ') + face.styleName();
}

QFont withSizeOf(QFont font, const QFont& sizeSource) {
    if (sizeSource.pixelSize() > 0)
        font.setPixelSize(sizeSource.pixelSize());
    else
        font.setPointSizeF(sizeSource.pointSizeF());
    return font;
}

} // namespace

FontCollection::FontCollection(const QFont& regularFont, const QFont& boldFont, const QFont& semiBoldFont)
    : m_regularFont(regularFont)
    , m_boldFont(boldFont)
    , m_semiBoldFont(semiBoldFont) {}

void FontCollection::substituteToAppMainFont(ui::Label& label) const {
    const QFont current = label.font();
    label.setFont(withSizeOf(fontForFaceName(faceName(current)), current));
}

const QFont& FontCollection::fontForFaceName(const QString& faceName) const {
    if (faceName.contains(QLatin1String("semibold"), Qt::CaseInsensitive))
        return m_semiBoldFont;
    if (faceName.contains(QLatin1String("bold"), Qt::CaseInsensitive))
        return m_boldFont;
    return m_regularFont;
}
