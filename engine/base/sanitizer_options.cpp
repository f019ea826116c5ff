// What the sanitizers must know about the libraries that the host and its tests load. Only a sanitizer's runtime
// calls these; every program links them, so that a sanitized host leak-checks as its tests do.

// GCC 12's runtime can misjudge where a loaded library's thread-local data lies, and its leak check then crashes.
// Nothing that the host accepts is larger than 1 GiB.
extern "C" const char* __asan_default_options() {
    return "intercept_tls_get_addr=0:handle_abort=1:max_allocation_size_mb=1100";
}

extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }

// A Java VM does not free all that it has, even when it is destroyed.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\n"
           "leak:libjava.so\n"
           "leak:libjimage.so\n";
}
