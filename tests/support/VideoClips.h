#pragma once

// Shapes MP4 clips for the video tests and the video memory benchmark.

#include <QByteArray>

// The clip with the frame size in its MPEG-4 sample description ("mp4v": width at byte 28 after the
// box's type, then height) set to 320x180, as a container that hides the size of the frames it holds.
inline QByteArray withUnderstatedFrameSize(QByteArray mp4) {
    const qsizetype width = mp4.indexOf("mp4v") + 28;
    mp4.replace(width, 4, QByteArray::fromHex("014000b4"));
    return mp4;
}
