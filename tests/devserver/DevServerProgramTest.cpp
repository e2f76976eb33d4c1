/*
 * Starts the real devserver program as a child process and talks to it over HTTP. Setup strips the
 * display variables from its environment, asks for port 0, and reads the base URL from the first
 * line the program prints. The test then fetches a map tile and a banner, expects both to decode
 * as PNG, and expects the process to still be running afterwards.
 */
#include "DevServerTestSupport.h"

#include <QImage>
#include <QProcess>
#include <QRegularExpression>

#include "support/EventLoop.h"

namespace {

// The devserver program as scripts start it, on an ephemeral port, with no display to draw on.
class DevServerProgramTest : public DevServerTest {
protected:
    void SetUp() override {
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"})
            environment.remove(QString::fromLatin1(name));
        m_program.setProcessEnvironment(environment);
        // Port 0 lets the system choose a free port. The chosen port is known only from the
        // printed line.
        m_program.start(QStringLiteral(DEVSERVER_PROGRAM), {QStringLiteral("--port"), QStringLiteral("0")});
        // Stops waiting if the program exits before printing, so a crash fails the setup instead
        // of hanging.
        ASSERT_TRUE(processEventsUntil(
            [this] { return m_program.canReadLine() || m_program.state() == QProcess::NotRunning; }));
        const QString firstLine = QString::fromUtf8(m_program.readLine()).trimmed();
        const QRegularExpressionMatch served =
            QRegularExpression(QStringLiteral(" on (\\S+)$")).match(firstLine);
        ASSERT_TRUE(served.hasMatch()) << firstLine.toStdString();
        m_baseUrl = QUrl(served.captured(1));
    }
    // Terminates the process and waits for it, so the next test never meets a program still
    // holding a port.
    void TearDown() override {
        m_program.terminate();
        m_program.waitForFinished();
    }

    QProcess m_program;
};

TEST_F(DevServerProgramTest, DrawsTheImagesWithTextAndGoesOnServing) {
    for (const char* path : {"tiles/5775/0/6/33/18.png", "ads/banner/main-screen-slot.png"}) {
        const Exchange reply = get(QString::fromLatin1(path));
        EXPECT_EQ(reply.status, 200) << path;
        EXPECT_FALSE(QImage::fromData(reply.body, "PNG").isNull()) << path;
    }
    EXPECT_EQ(m_program.state(), QProcess::Running);
}

} // namespace
