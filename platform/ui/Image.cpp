#include "Image.h"

#include <QFileInfo>
#include <QHash>
#include <QImageReader>
#include <QMutex>
#include <QPainter>
#include <QPixmap>
#include <qdrawutil.h>

#include "platform/foundation/Bundle.h"

namespace ui {

namespace {

// A bundle file's suffix names its format: reading it probes no image plugins, which would load
// every one of them.
QImage readBundleFile(const QString& path) {
    QImageReader reader(path, QFileInfo(path).suffix().toLatin1());
    reader.setAutoDetectImageFormat(false);
    return reader.read();
}

QImage loadFromFolder(const QString& images, const QString& name) {
    const QString file = QFileInfo(name).suffix().isEmpty() ? name + QStringLiteral(".png") : name;
    if (QFileInfo::exists(images + file))
        return readBundleFile(images + file);
    // Icons drawn as vector images stand under the same name with the .svg suffix.
    return readBundleFile(images + QFileInfo(file).completeBaseName() + QStringLiteral(".svg"));
}

} // namespace

// Each bundle image is read once; screens ask for the same icons again and again.
Image Image::named(const QString& name) {
    static QMutex mutex;
    static QHash<QString, QImage> loaded;
    const QString images = foundation::Bundle::resourceDirectory() + QStringLiteral("/images/");
    const QString key = images + name;
    const QMutexLocker lock(&mutex);
    auto found = loaded.constFind(key);
    if (found == loaded.constEnd())
        found = loaded.insert(key, loadFromFolder(images, name));
    return Image(*found);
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
