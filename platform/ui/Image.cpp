#include "Image.h"

#include <QFileInfo>
#include <QPainter>
#include <QPixmap>
#include <qdrawutil.h>

#include "platform/foundation/Bundle.h"

namespace ui {

Image Image::named(const QString& name) {
    const QString file = QFileInfo(name).suffix().isEmpty() ? name + QStringLiteral(".png") : name;
    const QString images = foundation::Bundle::resourceDirectory() + QStringLiteral("/images/");
    if (QFileInfo::exists(images + file))
        return Image(QImage(images + file));
    // Icons drawn as vector images stand under the same name with the .svg suffix.
    return Image(QImage(images + QFileInfo(file).completeBaseName() + QStringLiteral(".svg")));
}

Image Image::stretchable(int leftCapWidth, int topCapHeight) const {
    EdgeInsets caps;
    if (leftCapWidth > 0) {
        caps.left = leftCapWidth;
        caps.right = qMax(0, m_image.width() - leftCapWidth - 1);
    }
    if (topCapHeight > 0) {
        caps.top = topCapHeight;
        caps.bottom = qMax(0, m_image.height() - topCapHeight - 1);
    }
    return resizable(caps);
}

Image Image::resizable(const EdgeInsets& capInsets) const {
    Image result = *this;
    result.m_capInsets = capInsets;
    return result;
}

void Image::draw(QPainter& painter, const QRectF& target) const {
    if (m_image.isNull())
        return;
    if (m_capInsets == EdgeInsets{}) {
        painter.drawImage(target, m_image);
        return;
    }
    const QMargins margins(qRound(m_capInsets.left), qRound(m_capInsets.top), qRound(m_capInsets.right),
                           qRound(m_capInsets.bottom));
    qDrawBorderPixmap(&painter, target.toRect(), margins, QPixmap::fromImage(m_image));
}

} // namespace ui
