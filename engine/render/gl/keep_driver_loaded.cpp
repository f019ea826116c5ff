// The graphics driver keeps a few blocks in its globals. Were it unloaded with the context, the leak checker would take
// them for lost, and could not name the library.
#ifdef MIRELAKE_SANITIZED
extern "C" __attribute__((visibility("default"))) int dlclose(void*) { return 0; }
#endif
