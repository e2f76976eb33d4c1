#pragma once

// The real app started as a child process on a profile; ended with SIGTERM, as a logout ends it, if
// it still runs at the end, and killed by the kernel if the test program dies first. GUI thread only.

#include <csignal>

#include <sys/prctl.h>

#include <gtest/gtest.h>

#include <QProcess>

#include "support/EventLoop.h"

#include "AppProfile.h"

// Long enough for the app, built with the sanitizers, to start on a loaded machine.
constexpr int kAppStartLimitMs = 60000;

class AppProcess {
public:
    explicit AppProcess(const AppProfile& profile, const QStringList& arguments = {}) {
        m_process.setProcessEnvironment(profile.environment());
        m_process.setReadChannel(QProcess::StandardError);
        // Between fork and exec: only async-signal-safe calls.
        m_process.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGKILL); });
        m_process.start(QStringLiteral(APP_PROGRAM), arguments);
        EXPECT_TRUE(m_process.waitForStarted(kAppStartLimitMs)) << m_process.errorString().toStdString();
    }
    ~AppProcess() {
        if (m_process.state() == QProcess::NotRunning)
            return;
        m_process.terminate();
        if (!m_process.waitForFinished(kAppStartLimitMs))
            m_process.kill();
        m_process.waitForFinished();
    }
    Q_DISABLE_COPY_MOVE(AppProcess)

    qint64 pid() const { return m_process.processId(); }
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }

    // What it wrote to standard error so far.
    QString log() {
        m_log += QString::fromLocal8Bit(m_process.readAllStandardError());
        return m_log;
    }
    // Runs the event loop until it has ended: true when it ended with status 0.
    bool endsWithSuccess() {
        const bool ended = processEventsUntil([this] { return !isRunning(); }, kAppStartLimitMs);
        return ended && m_process.exitStatus() == QProcess::NormalExit && m_process.exitCode() == 0;
    }
    // Waits for the line without running the event loop, as an app busy starting does not.
    bool waitForLogLineWithoutEventLoop(const QString& line) {
        while (!log().contains(line)) {
            if (!m_process.waitForReadyRead(kAppStartLimitMs))
                return false;
        }
        return true;
    }
    void sendSignal(int signalNumber) { ::kill(pid_t(pid()), signalNumber); }
    void killHard() {
        m_process.kill();
        m_process.waitForFinished(kAppStartLimitMs);
    }

private:
    QProcess m_process;
    QString m_log;
};
