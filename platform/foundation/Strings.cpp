/*
 * Looks up localised texts in one shared translator table. The table is loaded from the bundle on
 * the first look-up, under a mutex. reload() drops it, so the next look-up loads it again.
 */
#include "Strings.h"

#include <memory>

#include <QMutex>
#include <QTranslator>

#include "Bundle.h"

namespace foundation {
namespace {

QMutex s_tableMutex;
std::unique_ptr<QTranslator> s_table;

} // namespace

QString Strings::localized(const QString& key) {
    QMutexLocker lock(&s_tableMutex);
    if (!s_table) {
        s_table = std::make_unique<QTranslator>();
        const QString path =
            Bundle::pathForResource(QStringLiteral("translations/Localizable"), QStringLiteral("qm"));
        // When the resource is not found, or fails to load, the table stays empty and every key
        // reads back as "".
        if (!path.isEmpty() && !s_table->load(path))
            qWarning("Could not read the string table %s", qPrintable(path));
    }
    const QString text = s_table->translate(nullptr, key.toUtf8().constData());
    return text.isNull() ? QStringLiteral("") : text;
}

void Strings::reload() {
    QMutexLocker lock(&s_tableMutex);
    s_table.reset();
}

} // namespace foundation
