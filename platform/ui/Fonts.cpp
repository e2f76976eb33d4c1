/*
 * Makes the app's fonts from three font files, each registered once with Qt's font database. The
 * first call to loadedFamilies() registers every file and keeps the family name Qt reports for it,
 * keyed by weight. font() then builds a QFont of that family with the matching Qt weight and a
 * pixel size, and weightOf() maps a Qt weight back to the three weights.
 */
#include "Fonts.h"

#include <QFontDatabase>
#include <QHash>
#include <QStringList>

namespace ui {
namespace {

// Ends in a slash because each file name is appended to it directly.
const char* const kFontDirectory = "/usr/share/fonts/truetype/open-sans/";

struct FontFile {
    Fonts::Weight weight;
    const char* file;
    QFont::Weight qtWeight;
};

const FontFile kFontFiles[] = {
    {Fonts::Weight::Regular, "OpenSans-Regular.ttf", QFont::Normal},
    {Fonts::Weight::Semibold, "OpenSans-Semibold.ttf", QFont::DemiBold},
    {Fonts::Weight::Bold, "OpenSans-Bold.ttf", QFont::Bold},
};

// The family name each weight's file registers (the semibold file may name a family of its own).
const QHash<Fonts::Weight, QString>& loadedFamilies() {
    // A function-local static, so the files are registered only on the first call and the map is
    // then reused.
    static const QHash<Fonts::Weight, QString> families = [] {
        QHash<Fonts::Weight, QString> result;
        for (const FontFile& entry : kFontFiles) {
            const int id = QFontDatabase::addApplicationFont(QString::fromLatin1(kFontDirectory) +
                                                             QString::fromLatin1(entry.file));
            const QStringList names = QFontDatabase::applicationFontFamilies(id);
            // A file that fails to load gives id -1 and an empty family list, so that weight falls
            // back to the plain family name instead of an empty one.
            result.insert(entry.weight, names.isEmpty() ? QStringLiteral("Open Sans") : names.first());
        }
        return result;
    }();
    return families;
}

} // namespace

QFont Fonts::font(Weight weight, qreal pointSize) {
    QFont font(loadedFamilies().value(weight));
    for (const FontFile& entry : kFontFiles) {
        if (entry.weight == weight)
            font.setWeight(entry.qtWeight);
    }
    // The size is set in pixels so that one point is one pixel. It is rounded and kept at least 1,
    // so 0.3 gives 1 and 12.6 gives 13.
    font.setPixelSize(qMax(1, qRound(pointSize)));
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

Fonts::Weight Fonts::weightOf(const QFont& font) {
    if (font.weight() >= QFont::Bold)
        return Weight::Bold;
    // Weights between the steps round down. QFont::Medium lies below DemiBold, so it counts as
    // Regular.
    return font.weight() >= QFont::DemiBold ? Weight::Semibold : Weight::Regular;
}

} // namespace ui
