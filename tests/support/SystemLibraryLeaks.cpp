// Linked into test programs that play videos: Qt's PulseAudio client leaks its connection when no
// sound server answers, GStreamer's threads keep GLib allocations past exit, and the SRT library that
// the decoders' container library loads keeps a block it makes at load time. LeakSanitizer leaves
// those libraries' blocks out of its report and still reports the tests' own.

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libpulse.so\n"
           "leak:libglib-2.0.so\n"
           "leak:libsrt-gnutls.so\n";
}
