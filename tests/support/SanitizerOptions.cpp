// Linked into every test program that has no sanitizer options of its own. LeakSanitizer misreads the
// thread-local blocks that libraries loaded at run time (image readers' libjpeg) allocate through
// AddressSanitizer's malloc, and crashes at exit when it walks them; without the interception of
// __tls_get_addr it leaves those blocks alone and still reports the tests' leaks.

extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0";
}
