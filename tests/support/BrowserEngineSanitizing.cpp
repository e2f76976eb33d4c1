// Linked into test programs that run the real browser engine. The engine's Chromium frees some
// objects with a sized delete of another size, which AddressSanitizer would stop the program for,
// and keeps allocations of its own (and of fontconfig, which it drives) past exit. The check for
// mismatched deletes is off in these programs only; LeakSanitizer leaves those two libraries'
// blocks out of its report and still reports the tests' own. As in every test program
// (SanitizerOptions.cpp), __tls_get_addr is not intercepted.

extern "C" const char* __asan_default_options() {
    return "new_delete_type_mismatch=0:intercept_tls_get_addr=0";
}

extern "C" const char* __lsan_default_suppressions() {
    return "leak:libQt6WebEngineCore.so\n"
           "leak:libfontconfig.so\n";
}
