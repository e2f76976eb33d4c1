/*
 * Collects titles and paths side by side in one pass. For example, photos with paths a, empty and
 * b give two titles, two paths and thumbnail a.
 */
#include "PhotoAlbumMarshaller.h"

std::optional<PhotoAlbum> PhotoAlbumMarshaller::toPhotoAlbum(const std::optional<QList<TPhoto>>& photos) {
    QStringList titles;
    QStringList urls;
    for (const TPhoto& photo : photos.value_or(QList<TPhoto>())) {
        if (photo.imagePath.isEmpty())
            continue;
        titles.append(photo.caption.isNull() ? QStringLiteral("") : photo.caption);
        urls.append(photo.imagePath);
    }
    if (urls.isEmpty())
        return std::nullopt;
    return PhotoAlbum(urls.first(), titles, urls);
}
