#include "PlaybackSupport.h"

#include <QStringList>

#include <gst/gst.h>

namespace media {

namespace {
// The elements Qt's GStreamer player, its video output and its audio output are made of.
constexpr const char* kPlayerElements[] = {"input-selector", "queue",      "uridecodebin", "decodebin",
                                           "videoconvert",   "videoscale", "fakesink",     "audioconvert",
                                           "audioresample",  "volume",     "autoaudiosink"};

bool usesGStreamerBackend() {
    const QByteArray backend = qgetenv("QT_MEDIA_BACKEND");
    return backend.isEmpty() || backend == "gstreamer";
}

QStringList missingElements() {
    QStringList missing;
    for (const char* name : kPlayerElements) {
        if (GstElementFactory* factory = gst_element_factory_find(name))
            gst_object_unref(factory);
        else
            missing.append(QString::fromLatin1(name));
    }
    return missing;
}
} // namespace

QString PlaybackSupport::unavailableReason() {
    if (!usesGStreamerBackend())
        return {};
    GError* error = nullptr;
    if (!gst_init_check(nullptr, nullptr, &error)) {
        const QString reason =
            QStringLiteral("GStreamer could not start: %1").arg(QString::fromUtf8(error->message));
        g_error_free(error);
        return reason;
    }
    const QStringList missing = missingElements();
    if (missing.isEmpty())
        return {};
    return QStringLiteral("This video cannot be played: GStreamer elements are missing (%1).")
        .arg(missing.join(QStringLiteral(", ")));
}

} // namespace media
