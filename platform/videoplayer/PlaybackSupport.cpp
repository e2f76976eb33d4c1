/*
 * Answers, before any player exists, whether playback can work and which Qt media backend to use.
 * unavailableReason starts GStreamer and checks each element factory the player is built from.
 * playThroughGStreamer sets the variable that picks the backend. An empty string is the answer
 * that playback can go ahead.
 */
#include "PlaybackSupport.h"

#include <QStringList>

#include <gst/gst.h>

#include "platform/foundation/Log.h"

namespace media {

namespace {
constexpr const char* kBackendVariable = "QT_MEDIA_BACKEND";
constexpr const char* kGStreamerBackend = "gstreamer";

// The elements Qt's GStreamer player, its video output and its audio output are made of.
constexpr const char* kPlayerElements[] = {"input-selector", "queue",      "uridecodebin", "decodebin",
                                           "videoconvert",   "videoscale", "fakesink",     "audioconvert",
                                           "audioresample",  "volume",     "autoaudiosink"};

// Looks each name up in GStreamer's registry. A found factory comes back with a reference that is
// dropped at once, since only its presence counts. Missing names keep the array's order, so a
// machine lacking "queue" and "volume" reports "queue, volume".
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
    GError* error = nullptr;
    // On failure gst_init_check fills error. The message is copied into the reason first, because
    // g_error_free releases it.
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

void PlaybackSupport::playThroughGStreamer() {
    // qgetenv gives an empty array when the variable is unset. That case is overwritten without a
    // log line; any other backend name is logged before it is replaced.
    const QByteArray named = qgetenv(kBackendVariable);
    if (named == kGStreamerBackend)
        return;
    if (!named.isEmpty())
        foundation::Log::debug(
            QStringLiteral("Videos play through GStreamer, not the media backend %1 names: %2")
                .arg(QLatin1String(kBackendVariable), QString::fromLocal8Bit(named)));
    qputenv(kBackendVariable, kGStreamerBackend);
}

} // namespace media
