#include "FrameSizeGuard.h"

#include <QByteArray>
#include <QSize>

#include <optional>

#include <gst/gst.h>

namespace media {

namespace {
// libav's decoders decode one frame at a time with this, spreading its slices over the threads.
constexpr const char* kThreadTypeProperty = "thread-type";
constexpr int kSliceThreads = 2;

// What the element's factory says it is, such as "Codec/Decoder/Video" or "Codec/Demuxer".
QByteArray kindOf(GstElement* element) {
    GstElementFactory* factory = gst_element_get_factory(element);
    return factory ? QByteArray(gst_element_factory_get_metadata(factory, GST_ELEMENT_METADATA_KLASS))
                   : QByteArray();
}

bool isVideoDecoder(GstElement* element) {
    const QByteArray kind = kindOf(element);
    return kind.contains("Decoder") && (kind.contains("Video") || kind.contains("Image"));
}

bool isDemuxer(GstElement* element) {
    return kindOf(element).contains("Demuxer");
}

// The frame size the caps name; none when they name no fixed size.
std::optional<QSize> frameSize(const GstCaps* caps) {
    if (!caps || gst_caps_get_size(caps) == 0)
        return std::nullopt;
    const GstStructure* structure = gst_caps_get_structure(caps, 0);
    int width = 0;
    int height = 0;
    if (!gst_structure_get_int(structure, "width", &width) ||
        !gst_structure_get_int(structure, "height", &height))
        return std::nullopt;
    return QSize(width, height);
}

void postRefusal(GstPad* pad, const QSize& size) {
    GstElement* element = gst_pad_get_parent_element(pad);
    if (!element)
        return;
    GError* error = g_error_new_literal(GST_STREAM_ERROR, GST_STREAM_ERROR_DECODE, FrameSizeGuard::kRefusal);
    const QByteArray detail = QByteArray::number(size.width()) + 'x' + QByteArray::number(size.height()) +
                              " frames on " + GST_OBJECT_NAME(pad);
    gst_element_post_message(element, gst_message_new_error(GST_OBJECT(element), error, detail.constData()));
    g_error_free(error);
    gst_object_unref(element);
}

// Fails the caps of frames beyond the bound, so that nothing is negotiated or allocated for them.
GstPadProbeReturn refuseLargeFrames(GstPad* pad, GstPadProbeInfo* info, gpointer /*data*/) {
    GstEvent* event = GST_PAD_PROBE_INFO_EVENT(info);
    if (GST_EVENT_TYPE(event) != GST_EVENT_CAPS)
        return GST_PAD_PROBE_OK;
    GstCaps* caps = nullptr;
    gst_event_parse_caps(event, &caps);
    const std::optional<QSize> size = frameSize(caps);
    if (!size || FrameSizeGuard::admits(size->width(), size->height()))
        return GST_PAD_PROBE_OK;
    postRefusal(pad, *size);
    gst_event_unref(event);
    GST_PAD_PROBE_INFO_DATA(info) = nullptr;
    GST_PAD_PROBE_INFO_FLOW_RETURN(info) = GST_FLOW_NOT_NEGOTIATED;
    return GST_PAD_PROBE_HANDLED;
}

void watchCaps(GstPad* pad) {
    gst_pad_add_probe(pad, GST_PAD_PROBE_TYPE_EVENT_DOWNSTREAM, refuseLargeFrames, nullptr, nullptr);
}

void watchCaps(GstElement* decoder, const char* padName) {
    GstPad* pad = gst_element_get_static_pad(decoder, padName);
    if (!pad)
        return;
    watchCaps(pad);
    gst_object_unref(pad);
}

void decodeOneFrameAtATime(GstElement* decoder) {
    if (g_object_class_find_property(G_OBJECT_GET_CLASS(decoder), kThreadTypeProperty))
        g_object_set(decoder, kThreadTypeProperty, kSliceThreads, nullptr);
}

// The tracing hook "element-new": runs on whichever thread makes the element.
void guardNewDecoder(GObject* /*tracer*/, GstClockTime /*time*/, GstElement* element) {
    if (!isVideoDecoder(element))
        return;
    decodeOneFrameAtATime(element);
    watchCaps(element, "sink");
    watchCaps(element, "src");
}

// The tracing hook "element-add-pad": runs on whichever thread adds the pad. A demuxer adds a pad for
// each stream it finds, and raw video goes from there to the screen with no decoder on its way.
void guardNewDemuxerPad(GObject* /*tracer*/, GstClockTime /*time*/, GstElement* element, GstPad* pad) {
    if (GST_PAD_IS_SRC(pad) && isDemuxer(element))
        watchCaps(pad);
}
} // namespace

bool FrameSizeGuard::admits(int width, int height) {
    return width <= kMaxSide && height <= kMaxSide && qint64(width) * height <= kMaxPixels;
}

void FrameSizeGuard::install() {
    static const bool installed = [] {
        const GType type =
            g_type_register_static_simple(GST_TYPE_TRACER, "FrameSizeGuard", sizeof(GstTracerClass), nullptr,
                                          sizeof(GstTracer), nullptr, GTypeFlags{});
        auto* tracer = static_cast<GstTracer*>(g_object_new(type, nullptr));
        gst_object_ref_sink(tracer);
        // The hooks keep the tracer for the rest of the process.
        gst_tracing_register_hook(tracer, "element-new", G_CALLBACK(guardNewDecoder));
        gst_tracing_register_hook(tracer, "element-add-pad", G_CALLBACK(guardNewDemuxerPad));
        gst_object_unref(tracer);
        return true;
    }();
    Q_UNUSED(installed);
}

} // namespace media
