// Resident memory of playing videos on the video screen, each run in a process of its own (so that one
// clip's peak does not hide the next one's). First the peak of playing one video, beside a process
// that shows the screen over a window and plays nothing: the stand-in service's company video
// (320x180), the largest frames the player takes (3840x2160, on the tablet's window) and two clips
// beyond them, the 1 MB clip of 8176x8176 frames and the 255 KB one of 4096x4096, and the former once
// more in a container that says its frames are 320x180. Then the company video and the 3840x2160 clip
// played 20 times in one process, each play closed and its screen taken away as the app does: what a
// closed video keeps shows as growth from one play to the next, in the heap's bytes in use as well.
// The clips are ten black frames of MPEG-4 video in MP4, as the stand-in's video is, made here with
// GStreamer's encoders.

#include <cstdio>

#include <malloc.h>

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
constexpr int kRepeatedPlays = 20;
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

QString clipPath(const QTemporaryDir& folder, const Clip& clip) {
    return folder.filePath(QString::fromLatin1(clip.name) + QStringLiteral(".mp4"));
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

// The heap's bytes in use, in every arena and in chunks of their own.
long heapKilobytes() {
    const struct mallinfo2 heap = mallinfo2();
    return long((heap.uordblks + heap.hblkhd) / 1024);
}

// Plays the video over the screen until it ends or fails, then closes it and lets its screen go, as
// the app does; what the screen showed.
QString playOnce(media::ScreenMoviePlayer& player, ui::ViewController* screen, const QUrl& video) {
    bool finished = false;
    const QMetaObject::Connection ending =
        QObject::connect(&player, &media::MoviePlayer::finished, screen, [&finished] { finished = true; });
    player.play(video, screen);
    const ui::Label* error = player.controller()->errorLabel();
    const QDeadlineTimer limit(kPlayLimitMs);
    while (!finished && error->isHidden() && !limit.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    const QString shown = finished            ? QStringLiteral("played to the end")
                          : error->isHidden() ? QStringLiteral("still playing")
                                              : error->text();
    QObject::disconnect(ending);
    player.close();
    while (screen->presentedViewController() && !limit.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return shown;
}

// In the child process: shows the video screen over a tablet's window and plays the clip (kSampleVideo:
// the stand-in's own; kNoVideo: none) that many times. Prints, for each play, the resident memory and
// the heap's bytes in use once its screen has gone and what the screen showed; then the peak resident
// memory.
int play(int argc, char** argv, const QString& clipPath, int plays) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QStandardPaths::setTestModeEnabled(true);
    QApplication application(argc, argv);
    ui::Device::current().setIdiom(ui::Idiom::Pad);
    devserver::DevServer server;
    if (!server.listen())
        return 1;
    const QByteArray clip =
        clipPath == kSampleVideo || clipPath == kNoVideo ? QByteArray() : fileBytes(clipPath);
    const QUrl video = server.baseUrl().resolved(QUrl(QStringLiteral("media/videos/5200009.mp4")));
    ui::Window window;
    auto* screen = new ui::ViewController;
    window.setRootViewController(screen);
    window.makeKeyAndVisible();
    media::ScreenMoviePlayer player;
    for (int played = 0; clipPath != kNoVideo && played < plays; ++played) {
        if (!clip.isEmpty())
            server.pushFault({.body = clip, .pathPrefix = QStringLiteral("/media/videos/")});
        const QString shown = playOnce(player, screen, video);
        server.clearRequests();
        std::printf("%ld\t%ld\t%s\n", ProcessStatus::kilobytes("VmRSS"), heapKilobytes(), qPrintable(shown));
    }
    std::printf("%ld\n", ProcessStatus::kilobytes("VmHWM"));
    return 0;
}

// What a child process printed: a row of fields for each play, then the peak.
QList<QList<QByteArray>> runChild(const QString& clipPath, int plays) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(), {kPlayArgument, clipPath, QString::number(plays)});
    child.waitForFinished(kPlayLimitMs * (plays + 1));
    QList<QList<QByteArray>> rows;
    for (const QByteArray& line : child.readAllStandardOutput().trimmed().split('\n'))
        rows.append(line.split('\t'));
    return rows;
}

double megabytes(const QByteArray& kilobytes) {
    return kilobytes.toDouble() / 1024;
}

void measurePeak(const char* name, const QString& clipPath) {
    const QList<QList<QByteArray>> rows = runChild(clipPath, 1);
    const QByteArray shown = rows.size() > 1 ? rows.first().value(2) : QByteArrayLiteral("nothing");
    std::printf("%-22s %10.1f MB   %s\n", name, megabytes(rows.last().value(0)), shown.constData());
    std::fflush(stdout);
}

void measureRepeated(const char* name, const QString& clipPath) {
    const QList<QList<QByteArray>> rows = runChild(clipPath, kRepeatedPlays);
    if (rows.size() != kRepeatedPlays + 1) {
        std::printf("%-22s the plays stopped after %lld\n", name, qlonglong(rows.size()) - 1);
        return;
    }
    const QList<QByteArray>& first = rows.first();
    const QList<QByteArray>& last = rows[kRepeatedPlays - 1];
    std::printf("%-22s %9.1f %9.1f %9.1f %9.1f %9.1f MB   %s\n", name, megabytes(first.value(0)),
                megabytes(last.value(0)), megabytes(first.value(1)), megabytes(last.value(1)),
                megabytes(rows.last().value(0)), last.value(2).constData());
    std::fflush(stdout);
}

} // namespace

int main(int argc, char** argv) {
    if (argc == 4 && QString::fromLocal8Bit(argv[1]) == kPlayArgument)
        return play(argc, argv, QString::fromLocal8Bit(argv[2]), QByteArray(argv[3]).toInt());
    QCoreApplication application(argc, argv);
    gst_init(nullptr, nullptr);
    QTemporaryDir folder;
    std::printf("One play, each in a process of its own\n%-22s %13s   %s\n", "clip", "peak resident",
                "the screen showed");
    measurePeak("no video (floor)", kNoVideo);
    measurePeak("320x180 (company)", kSampleVideo);
    for (const Clip& clip : kMadeClips) {
        const QString path = clipPath(folder, clip);
        if (!makeClip(clip, path)) {
            std::printf("could not make the %s clip\n", clip.name);
            return 1;
        }
        measurePeak(clip.name, path);
    }
    const QString understated = folder.filePath(QStringLiteral("understated.mp4"));
    if (!writeFile(understated,
                   withUnderstatedFrameSize(fileBytes(clipPath(folder, std::end(kMadeClips)[-1])))))
        return 1;
    measurePeak("8176x8176 said 320x180", understated);

    std::printf("\n%d plays in one process, each closed and its screen gone: resident and heap in use after\n"
                "the first and the last, and the peak resident\n%-22s %9s %9s %9s %9s %9s\n",
                kRepeatedPlays, "clip", "res. 1st", "res. last", "heap 1st", "heap last", "peak");
    measureRepeated("320x180 (company)", kSampleVideo);
    measureRepeated(kMadeClips[0].name, clipPath(folder, kMadeClips[0]));
    return 0;
}
