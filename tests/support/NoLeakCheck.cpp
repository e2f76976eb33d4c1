// Linked into test programs that abort HTTP exchanges just before they exit: turns off
// LeakSanitizer's report at exit, which Qt's network thread would otherwise trip now and then.

extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0";
}
