// Part of every program of the sanitize build, so that the leak check reports our own leaks only.

// Unloading a graphics driver would orphan all that its globals still hold, so libraries stay loaded.
extern "C" int dlclose(void*) { return 0; }

// SDL asks the desktop's message bus for its settings, and that library keeps a buffer for good.
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1\n"; }
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
