/*
 * Installs one handler for the fatal signals nobody else has claimed and, when it fires while
 * armed, writes a single protobuf-c encoded crash report from buffers filled in advance. install
 * primes backtrace, sets up an alternate stack and stores each taken signal's earlier action in
 * state.previous. setFields copies the paths and text fields into fixed arrays while the handler
 * is disarmed, and setArmed switches writing on and off. On a signal, only the first arrival
 * writes: it takes the stack with backtrace, packs it into a stack buffer, writes a temporary file
 * and renames it over the report path, then restores the earlier action and raises the signal
 * again.
 */
#include "CrashSignalHandler.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdint>
#include <ctime>

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include "CrashReport.pb-c.h"

namespace kits {

namespace {

// Only these signals are considered; handledSignals reports the ones install actually took, in
// this order.
constexpr int kFatalSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS};
constexpr int kMaxFrames = 64;
constexpr size_t kMaxPathLength = 4096;
constexpr size_t kMaxFieldLength = 256;
// Upper bound on a packed report: four text fields at full capacity (4 × 256), eleven bytes per
// frame (64 × 11) and 64 for the rest, 1792 bytes in all.
constexpr size_t kMaxReportSize = 4 * kMaxFieldLength + kMaxFrames * 11 + 64;
constexpr size_t kAlternateStackSize = 64 * 1024;
const char kTemporarySuffix[] = ".tmp";

// Everything the handler reads is made before the signal comes: it allocates nothing.
struct HandlerState {
    std::atomic<bool> armed{false};
    // Set by the first signal that writes and never cleared, so a second fatal signal, on this or
    // another thread, writes no second report.
    std::atomic_flag writing = ATOMIC_FLAG_INIT;
    char reportPath[kMaxPathLength] = {};
    // Sized for the longest kept path plus the suffix: a 4095-byte path plus ".tmp" is 4099 bytes,
    // and the terminating NUL makes 4100, which is exactly the size of this array.
    char temporaryPath[kMaxPathLength + sizeof kTemporarySuffix] = {};
    char appId[kMaxFieldLength] = {};
    char appVersion[kMaxFieldLength] = {};
    char userName[kMaxFieldLength] = {};
    // Indexed by signal number: previous holds the action to restore before re-raising, and taken
    // marks the signals install claimed.
    struct sigaction previous[NSIG] = {};
    bool taken[NSIG] = {};
};

HandlerState state;
alignas(16) char alternateStack[kAlternateStackSize];

// Truncates to capacity - 1 bytes and always terminates, so the handler can read every field as a
// C string; a 300-byte user name keeps its first 255 bytes.
void copyField(char* target, size_t capacity, const QByteArray& value) {
    const size_t length = std::min(size_t(value.size()), capacity - 1);
    std::copy_n(value.constData(), length, target);
    target[length] = '\0';
}

// Loops over partial writes and retries calls interrupted by EINTR; an error or a zero-byte write
// returns false.
bool writeAll(int fd, const uint8_t* bytes, size_t size) {
    while (size > 0) {
        const ssize_t written = write(fd, bytes, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        bytes += written;
        size -= size_t(written);
    }
    return true;
}

// Written beside the report and renamed into place, so an upload never reads half a report.
void writeReport(int signalNumber) {
    void* frames[kMaxFrames];
    // backtrace may return fewer than kMaxFrames; only that many addresses are filled in and
    // reported.
    const int frameCount = backtrace(frames, kMaxFrames);
    uint64_t addresses[kMaxFrames];
    for (int i = 0; i < frameCount; ++i)
        addresses[i] = reinterpret_cast<uintptr_t>(frames[i]);

    Kits__CrashReport report;
    kits__crash_report__init(&report);
    report.app_id = state.appId;
    report.app_version = state.appVersion;
    report.user_name = state.userName;
    report.signal = signalNumber;
    report.n_stack_addresses = size_t(std::max(frameCount, 0));
    report.stack_addresses = addresses;
    report.crashed_at = int64_t(time(nullptr));

    uint8_t encoded[kMaxReportSize];
    // The size is checked before packing, so pack never writes past the stack buffer; an oversized
    // report is dropped rather than cut short.
    if (kits__crash_report__get_packed_size(&report) > sizeof encoded)
        return;
    const size_t size = kits__crash_report__pack(&report, encoded);
    const int fd = open(state.temporaryPath, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    if (fd < 0)
        return;
    const bool written = writeAll(fd, encoded, size);
    close(fd);
    // A failed or short write leaves only the temporary file, so no partial report ever sits at
    // the report path.
    if (written)
        rename(state.temporaryPath, state.reportPath);
}

void handleFatalSignal(int signalNumber, siginfo_t* /*info*/, void* /*context*/) {
    // armed is tested first, so a signal that comes while disarmed neither writes nor claims the
    // writing flag.
    if (state.armed.load() && !state.writing.test_and_set())
        writeReport(signalNumber);
    // The signal is blocked while this runs: raised again, it reaches the earlier handler on return.
    sigaction(signalNumber, &state.previous[signalNumber], nullptr);
    raise(signalNumber);
}

bool isFree(const struct sigaction& action) {
    // Only the default disposition counts as free; an ignored signal (SIG_IGN) or any installed
    // handler is left alone.
    return (action.sa_flags & SA_SIGINFO) == 0 && action.sa_handler == SIG_DFL;
}

// A stack of its own, so a stack overflow can still be reported; one set by others is kept.
void useAlternateStack() {
    stack_t current = {};
    // Returns when the query fails or when a stack is already enabled.
    if (sigaltstack(nullptr, &current) != 0 || (current.ss_flags & SS_DISABLE) == 0)
        return;
    stack_t stack = {};
    stack.ss_sp = alternateStack;
    stack.ss_size = sizeof alternateStack;
    sigaltstack(&stack, nullptr);
}

} // namespace

void CrashSignalHandler::install() {
    static bool installed = false;
    // Repeated calls do nothing.
    if (installed)
        return;
    installed = true;
    // glibc loads the unwinder on the first backtrace, which allocates: done here, not in the handler.
    void* frame = nullptr;
    backtrace(&frame, 1);
    useAlternateStack();
    for (const int signalNumber : kFatalSignals) {
        struct sigaction current = {};
        if (sigaction(signalNumber, nullptr, &current) != 0 || !isFree(current))
            continue;
        struct sigaction action = {};
        action.sa_sigaction = handleFatalSignal;
        // SA_ONSTACK runs the handler on the alternate stack set up above; SA_SIGINFO matches the
        // three-argument handler.
        action.sa_flags = SA_SIGINFO | SA_ONSTACK;
        sigemptyset(&action.sa_mask);
        // The earlier action is stored here so the handler can hand the signal back to it.
        if (sigaction(signalNumber, &action, &state.previous[signalNumber]) == 0)
            state.taken[signalNumber] = true;
    }
}

QList<int> CrashSignalHandler::handledSignals() {
    QList<int> handled;
    for (const int signalNumber : kFatalSignals) {
        if (state.taken[signalNumber])
            handled.append(signalNumber);
    }
    return handled;
}

// A report path too long to keep whole is dropped: the handler then writes nothing.
void CrashSignalHandler::setFields(const Fields& fields) {
    // Disarms while the arrays are half-written, then restores the earlier armed state, so
    // setFields never arms a handler that was disarmed.
    const bool armed = state.armed.exchange(false);
    const QByteArray reportPath =
        size_t(fields.reportPath.size()) < kMaxPathLength ? fields.reportPath : QByteArray();
    copyField(state.reportPath, sizeof state.reportPath, reportPath);
    copyField(state.temporaryPath, sizeof state.temporaryPath,
              reportPath.isEmpty() ? QByteArray() : reportPath + kTemporarySuffix);
    copyField(state.appId, sizeof state.appId, fields.appId);
    copyField(state.appVersion, sizeof state.appVersion, fields.appVersion);
    copyField(state.userName, sizeof state.userName, fields.userName);
    state.armed.store(armed);
}

void CrashSignalHandler::setArmed(bool armed) {
    state.armed.store(armed);
}

} // namespace kits
