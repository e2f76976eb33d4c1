#pragma once

// A company's video: its thumbnail and the address of the video itself.

#include <QString>

struct Video {
    QString thumbnailUri;
    QString videoUri;
};
