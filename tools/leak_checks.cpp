// Part of every program of the sanitize build, so that the leak check reports our own leaks only.

// Unloading a graphics driver would orphan all that its globals still hold, so libraries stay loaded.
extern "C" int dlclose(void*) { return 0; }

// SDL asks the desktop's message bus for its settings, and that library keeps a buffer for good.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

// The sanitizer keeps its own record of the thread-local blocks that late-loaded libraries ask for, and
// guesses at each block's bounds from the words in front of it. A block that happens to begin 16 bytes into a
// page gives it a wild range, which the leak check at exit then reads and crashes on, after every test has
// passed. Where the heap lies decides it, so one test crashed on every run on one machine and never on
// another. Unrecorded, those blocks are scanned as the heap they were taken from.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
