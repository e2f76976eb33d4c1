#pragma once

// The device the app runs as: idiom (phone or tablet), system version, model name and screen
// size in points. Set once at start (--tablet gives a tablet) and by tests. GUI thread only.

#include <QSizeF>
#include <QString>
#include <QStringList>

namespace ui {

enum class Idiom { Unspecified = -1, Phone = 0, Pad = 1 };

class Device {
public:
    static Device& current();
    // Phone or tablet from the command line; the other values follow the idiom.
    static void configureFromArguments(const QStringList& arguments);

    Idiom idiom() const { return m_idiom; }
    QString systemVersion() const { return m_systemVersion; }
    QString model() const { return m_model; }
    // The screen in points, in the orientation the app uses (phones portrait, tablets landscape).
    QSizeF screenSize() const { return m_screenSize; }

    // Makes this a phone or a tablet with that idiom's defaults.
    void setIdiom(Idiom idiom);
    void setSystemVersion(const QString& version) { m_systemVersion = version; }
    void setModel(const QString& model) { m_model = model; }
    void setScreenSize(const QSizeF& size) { m_screenSize = size; }

private:
    Idiom m_idiom = Idiom::Phone;
    QString m_systemVersion = QStringLiteral("7.1");
    QString m_model = QStringLiteral("iPhone");
    QSizeF m_screenSize{320, 568};
};

} // namespace ui
