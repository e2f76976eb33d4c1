/*
 * Holds one process-wide device whose idiom chooses the model name and screen size. setIdiom
 * overwrites any model or size set earlier, and any idiom but Pad, Unspecified included, takes the
 * phone's values.
 */
#include "Device.h"

namespace ui {

Device& Device::current() {
    static Device device;
    return device;
}

void Device::configureFromArguments(const QStringList& arguments) {
    current().setIdiom(arguments.contains(QStringLiteral("--tablet")) ? Idiom::Pad : Idiom::Phone);
}

void Device::setIdiom(Idiom idiom) {
    m_idiom = idiom;
    if (idiom == Idiom::Pad) {
        m_model = QStringLiteral("iPad");
        m_screenSize = QSizeF(1024, 768);
    } else {
        m_model = QStringLiteral("iPhone");
        m_screenSize = QSizeF(320, 568);
    }
}

} // namespace ui
