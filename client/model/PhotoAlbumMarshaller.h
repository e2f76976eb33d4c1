#pragma once

// Turns the photos of a directory hit into an album.

#include <optional>

#include <QList>

#include "client/model/PhotoAlbum.h"
#include "client/wire/TPhoto.h"

class PhotoAlbumMarshaller {
public:
    // No album for no photos. A photo without an image path is left out, so titles and image paths stay
    // index-aligned; a missing caption becomes an empty title. The thumbnail is the first image path.
    static std::optional<PhotoAlbum> toPhotoAlbum(const std::optional<QList<TPhoto>>& photos);
};
