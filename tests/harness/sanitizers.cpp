// What the sanitizers must know about the libraries that tests load.

// GCC 12's runtime can misjudge where a loaded library's thread-local data lies, and its leak check then crashes.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

// A Java VM does not free all that it has, even when it is destroyed.
extern "C" const char* __lsan_default_suppressions() {
    return "leak:libjvm.so\n"
           "leak:libjava.so\n"
           "leak:libjimage.so\n";
}
