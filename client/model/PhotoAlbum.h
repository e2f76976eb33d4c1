#pragma once

// An entry's photos: a thumbnail and the titles and image paths of the photos, index-aligned.

#include <QString>
#include <QStringList>

struct PhotoAlbum {
    PhotoAlbum(QString thumbnailUrl, QStringList imageTitles, QStringList imageUrls)
        : thumbnailUrl(std::move(thumbnailUrl))
        , imageTitles(std::move(imageTitles))
        , imageUrls(std::move(imageUrls)) {}

    QString thumbnailUrl;
    QStringList imageTitles;
    QStringList imageUrls;

    bool hasMultiplePhotos() const { return imageUrls.size() > 1; }
};
