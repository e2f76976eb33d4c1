// The set-up every fuzz target shares.

#include <QtGlobal>

namespace {

// The readers log a debug line per refused input; millions of them would bury the fuzzer's own output.
void ignoreMessage(QtMsgType, const QMessageLogContext&, const QString&) {}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qInstallMessageHandler(ignoreMessage);
    return 0;
}
