// Linked into the media tests: Qt's PulseAudio client leaks its connection when no sound server
// answers, and GStreamer's threads keep GLib allocations past exit. LeakSanitizer leaves those
// libraries' blocks out of its report and still reports the tests' own.

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libpulse.so\n"
           "leak:libglib-2.0.so\n";
}
