#include <gtest/gtest.h>

#include <csignal>

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QProcess>

#include "CrashReport.pb-c.h"
#include "devserver/DevServer.h"
#include "platform/kits/CrashReporter.h"
#include "support/EventLoop.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"

namespace {

// The child's way of saying that a sanitizer keeps the signal in this build.
constexpr int kSignalNotHandled = 77;
const QString kUserName = QStringLiteral("8E1B2C3D-0000-4000-8000-5775ABCDEF01");
using OptOutStatus = kits::CrashReporter::OptOutStatus;

struct DecodedReport {
    QString appId;
    QString appVersion;
    QString userName;
    int signal = 0;
    qsizetype stackDepth = 0;
    qint64 crashedAt = 0;
};

std::optional<DecodedReport> decode(const QByteArray& bytes) {
    Kits__CrashReport* report = kits__crash_report__unpack(
        nullptr, size_t(bytes.size()), reinterpret_cast<const uint8_t*>(bytes.constData()));
    if (!report)
        return std::nullopt;
    const DecodedReport decoded{QString::fromUtf8(report->app_id),    QString::fromUtf8(report->app_version),
                                QString::fromUtf8(report->user_name), report->signal,
                                qsizetype(report->n_stack_addresses), report->crashed_at};
    kits__crash_report__free_unpacked(report, nullptr);
    return decoded;
}

class CrashReporterTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_server.listen(0));
        kits::CrashReporter::setEndpoint(m_server.baseUrl().resolved(QUrl(QStringLiteral("crashes"))));
    }
    void TearDown() override {
        // The handler of this process writes nothing once the test's folder is gone.
        kits::CrashReporter::setOptOutStatus(OptOutStatus::OptedOut);
        kits::CrashReporter::setEndpoint({});
    }

    // Runs the crashing program; false when it did not die by the signal (or the build keeps it).
    bool crashChild(int signalNumber) {
        QProcess child;
        child.start(QStringLiteral(CRASHING_CHILD),
                    {m_environment.documentsDirectory(), QString::number(signalNumber), kUserName});
        EXPECT_TRUE(child.waitForFinished(30000));
        if (child.exitStatus() == QProcess::NormalExit && child.exitCode() == kSignalNotHandled)
            return false;
        EXPECT_EQ(child.exitStatus(), QProcess::CrashExit) << child.readAllStandardError().toStdString();
        return child.exitStatus() == QProcess::CrashExit;
    }

    // A start of the app: enabled, then told the opt-out status, as at launch.
    void start(OptOutStatus status) {
        kits::CrashReporter::enableWithAppId(QStringLiteral("0123456789abcdef01234567"));
        kits::CrashReporter::setOptOutStatus(status);
        kits::CrashReporter::setUsername(kUserName);
    }

    // The start's look at the reports left, queued after the current event, has run, and it started no
    // upload that is still under way.
    static void expectTheUploadDecided() {
        QCoreApplication::processEvents();
        EXPECT_FALSE(kits::CrashReporter::isSending());
    }

    QList<QByteArray> uploadedReports() const {
        QList<QByteArray> bodies;
        for (const devserver::RecordedRequest& request : m_server.requests()) {
            if (request.path == QLatin1String("/crashes"))
                bodies.append(request.body);
        }
        return bodies;
    }

    TestEnvironment m_environment;
    devserver::DevServer m_server;
};

class CrashedChildTest : public CrashReporterTest, public testing::WithParamInterface<int> {};

TEST_P(CrashedChildTest, TheReportLeftByACrashIsUploadedOnceOnTheNextStartAndRemoved) {
    const qint64 crashedAfter = QDateTime::currentSecsSinceEpoch();
    if (!crashChild(GetParam()))
        GTEST_SKIP() << "a sanitizer handles signal " << GetParam() << " in this build";
    ASSERT_EQ(kits::CrashReporter::pendingReports().size(), 1);

    start(OptOutStatus::OptedIn);
    ASSERT_TRUE(processEventsUntil([] { return kits::CrashReporter::pendingReports().isEmpty(); }));
    start(OptOutStatus::OptedIn);
    expectTheUploadDecided();

    const QList<QByteArray> uploaded = uploadedReports();
    ASSERT_EQ(uploaded.size(), 1);
    EXPECT_EQ(m_server.requests().first().headers.value("content-type"), "application/x-protobuf");
    const std::optional<DecodedReport> report = decode(uploaded.first());
    ASSERT_TRUE(report);
    EXPECT_EQ(report->appId, QStringLiteral("0123456789abcdef01234567"));
    EXPECT_EQ(report->appVersion, QStringLiteral("3.2"));
    EXPECT_EQ(report->userName, kUserName);
    EXPECT_EQ(report->signal, GetParam());
    EXPECT_GT(report->stackDepth, 0);
    EXPECT_GE(report->crashedAt, crashedAfter);
}

INSTANTIATE_TEST_SUITE_P(Signals, CrashedChildTest, testing::Values(SIGABRT, SIGSEGV, SIGILL, SIGFPE),
                         [](const auto& info) { return "signal" + std::to_string(info.param); });

struct UnsentCase {
    const char* name;
    OptOutStatus status;
    bool kept;
};

class UnsentReportTest : public CrashReporterTest, public testing::WithParamInterface<UnsentCase> {};

// Opted out, the report left is thrown away unsent; while the person's answer is not known, it waits
// unsent for a start that knows it.
TEST_P(UnsentReportTest, TheReportLeftIsNotSent) {
    ASSERT_TRUE(crashChild(SIGABRT));
    const QStringList left = kits::CrashReporter::pendingReports();
    ASSERT_EQ(left.size(), 1);

    start(GetParam().status);
    expectTheUploadDecided();

    EXPECT_EQ(kits::CrashReporter::pendingReports(), GetParam().kept ? left : QStringList());
    EXPECT_TRUE(uploadedReports().isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Answers, UnsentReportTest,
                         testing::Values(UnsentCase{"OptedOut", OptOutStatus::OptedOut, false},
                                         UnsentCase{"Unknown", OptOutStatus::Unknown, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CrashReporterTest, AReportTheEndpointRefusesWaitsForTheNextStart) {
    ASSERT_TRUE(crashChild(SIGABRT));
    m_server.pushFault({.status = 503, .pathPrefix = QStringLiteral("/crashes")});

    start(OptOutStatus::OptedIn);
    ASSERT_TRUE(processEventsUntil([this] { return uploadedReports().size() == 1; }));
    EXPECT_TRUE(processEventsUntil([] { return !kits::CrashReporter::isSending(); }));
    EXPECT_EQ(kits::CrashReporter::pendingReports().size(), 1);

    start(OptOutStatus::OptedIn);
    EXPECT_TRUE(processEventsUntil([] { return kits::CrashReporter::pendingReports().isEmpty(); }));
    EXPECT_EQ(uploadedReports().size(), 2);
}

// No crash handler writes a report that large: it is moved aside unsent rather than read whole.
TEST_F(CrashReporterTest, AFileFarLargerThanAReportIsMovedAsideUnsent) {
    QDir().mkpath(kits::CrashReporter::reportDirectory());
    const QString path =
        QDir(kits::CrashReporter::reportDirectory()).filePath(QStringLiteral("crash-1-1.pb"));
    writeFileBytes(path, QByteArray(1024 * 1024, 'r'));

    start(OptOutStatus::OptedIn);

    EXPECT_TRUE(processEventsUntil([] { return kits::CrashReporter::pendingReports().isEmpty(); }));
    expectTheUploadDecided();
    EXPECT_TRUE(uploadedReports().isEmpty());
    EXPECT_EQ(fileBytes(path + QStringLiteral(".aside")).size(), 1024 * 1024);
}

TEST_F(CrashReporterTest, NoFatalSignalOwnedByASanitizerIsTaken) {
    start(OptOutStatus::OptedOut);
    const QList<int> handled = kits::CrashReporter::handledSignals();

    // AddressSanitizer keeps these three, and the kit must not stand between it and a fault.
#if defined(__SANITIZE_ADDRESS__)
    for (const int signalNumber : {SIGSEGV, SIGBUS, SIGFPE})
        EXPECT_FALSE(handled.contains(signalNumber)) << strsignal(signalNumber);
#endif
    EXPECT_TRUE(handled.contains(SIGABRT));
}

} // namespace
