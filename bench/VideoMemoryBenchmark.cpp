// Peak resident memory of playing one video on the video screen, each clip in a process of its own
// (so that one clip's peak does not hide the next one's), beside a process that shows the screen
// over a window and plays nothing: the stand-in service's company video (320x180), the largest frames
// the player takes (3840x2160, on the tablet's window) and two clips beyond them, the 1 MB clip of
// 8176x8176 frames and the 255 KB one of 4096x4096, and the former once more in a container that says
// its frames are 320x180. The clips are ten black frames of MPEG-4 video in MP4, as the stand-in's
// video is, made here with GStreamer's encoders.

#include <cstdio>

#include <QApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gst/gst.h>

#include "ProcessStatus.h"
#include "devserver/DevServer.h"
#include "platform/media/ScreenMoviePlayer.h"
#include "platform/ui/Device.h"
#include "platform/ui/Label.h"
#include "platform/ui/Window.h"
#include "support/VideoClips.h"

namespace {

constexpr int kClipFrames = 10;
constexpr int kPlayLimitMs = 60000;
const QString kPlayArgument = QStringLiteral("--play");
const QString kNoVideo = QStringLiteral("none");
const QString kSampleVideo = QStringLiteral("sample");

struct Clip {
    const char* name;
    int width;
    int height;
};

constexpr Clip kMadeClips[] = {
    {"3840x2160", 3840, 2160}, {"4096x4096", 4096, 4096}, {"8176x8176", 8176, 8176}};

bool writeFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool makeClip(const Clip& clip, const QString& path) {
    const QByteArray description =
        QStringLiteral(
            "videotestsrc pattern=black num-buffers=%1 ! video/x-raw,format=I420,width=%2,height=%3,"
            "framerate=10/1 ! avenc_mpeg4 bitrate=100000 ! mp4mux faststart=true ! filesink location=%4")
            .arg(kClipFrames)
            .arg(clip.width)
            .arg(clip.height)
            .arg(path)
            .toUtf8();
    GstElement* pipeline = gst_parse_launch(description.constData(), nullptr);
    if (!pipeline)
        return false;
    gst_element_set_state(pipeline, GST_STATE_PLAYING);
    GstBus* bus = gst_element_get_bus(pipeline);
    GstMessage* end = gst_bus_timed_pop_filtered(bus, GST_CLOCK_TIME_NONE,
                                                 GstMessageType(GST_MESSAGE_EOS | GST_MESSAGE_ERROR));
    const bool made = GST_MESSAGE_TYPE(end) == GST_MESSAGE_EOS;
    gst_message_unref(end);
    gst_object_unref(bus);
    gst_element_set_state(pipeline, GST_STATE_NULL);
    gst_object_unref(pipeline);
    return made;
}

// In the child process: shows the video screen over a tablet's window, plays the clip (kSampleVideo:
// the stand-in's own; kNoVideo: none) until it ends or fails, and prints what the screen showed and
// the peak resident memory.
int play(int argc, char** argv, const QString& clipPath) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    ui::Device::current().setIdiom(ui::Idiom::Pad);
    devserver::DevServer server;
    if (!server.listen())
        return 1;
    if (clipPath != kSampleVideo && clipPath != kNoVideo)
        server.pushFault({.body = fileBytes(clipPath), .pathPrefix = QStringLiteral("/media/videos/")});
    ui::Window window;
    auto* screen = new ui::ViewController;
    window.setRootViewController(screen);
    window.makeKeyAndVisible();
    QString shown = QStringLiteral("nothing");
    if (clipPath != kNoVideo) {
        media::ScreenMoviePlayer player;
        bool finished = false;
        QObject::connect(&player, &media::MoviePlayer::finished, &window, [&finished] { finished = true; });
        player.play(server.baseUrl().resolved(QUrl(QStringLiteral("media/videos/5200009.mp4"))), screen);
        const ui::Label* error = player.controller()->errorLabel();
        const QDeadlineTimer limit(kPlayLimitMs);
        while (!finished && error->isHidden() && !limit.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        shown = finished            ? QStringLiteral("played to the end")
                : error->isHidden() ? QStringLiteral("still playing")
                                    : error->text();
    }
    std::printf("%ld\t%s\n", ProcessStatus::kilobytes("VmHWM"), qPrintable(shown));
    return 0;
}

void measure(const char* name, const QString& clipPath) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {kPlayArgument, clipPath});
    child.waitForFinished(kPlayLimitMs * 2);
    const QList<QByteArray> fields = child.readAllStandardOutput().trimmed().split('\t');
    std::printf("%-22s %10.1f MB   %s\n", name, fields.value(0).toDouble() / 1024,
                fields.value(1).constData());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 3 && QString::fromLocal8Bit(argv[1]) == kPlayArgument)
        return play(argc, argv, QString::fromLocal8Bit(argv[2]));
    QCoreApplication application(argc, argv);
    gst_init(nullptr, nullptr);
    QTemporaryDir folder;
    std::printf("%-22s %13s   %s\n", "clip", "peak resident", "the screen showed");
    measure("no video (floor)", kNoVideo);
    measure("320x180 (company)", kSampleVideo);
    for (const Clip& clip : kMadeClips) {
        const QString path = folder.filePath(QString::fromLatin1(clip.name) + QStringLiteral(".mp4"));
        if (!makeClip(clip, path)) {
            std::printf("could not make the %s clip\n", clip.name);
            return 1;
        }
        measure(clip.name, path);
    }
    const QString understated = folder.filePath(QStringLiteral("understated.mp4"));
    const QString largest =
        folder.filePath(QString::fromLatin1(std::end(kMadeClips)[-1].name) + QStringLiteral(".mp4"));
    if (!writeFile(understated, withUnderstatedFrameSize(fileBytes(largest))))
        return 1;
    measure("8176x8176 said 320x180", understated);
    return 0;
}
