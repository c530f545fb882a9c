// Built into every program of a sanitized build (QUAVELIN_SANITIZE): the sanitizers stop at
// the first fault and show its stack, in the tests, in their listing at build time and in
// the program run by hand alike. ASAN_OPTIONS, UBSAN_OPTIONS and LSAN_OPTIONS in the
// environment still add to these or override them.

#define QUAVELIN_SANITIZER_HOOK extern "C" __attribute__((visibility("default"), used))

QUAVELIN_SANITIZER_HOOK const char* __asan_default_options()
{
    return "halt_on_error=1:detect_leaks=1";
}

QUAVELIN_SANITIZER_HOOK const char* __ubsan_default_options()
{
    return "halt_on_error=1:print_stacktrace=1";
}

// Leaks reported in every run that are not ours; our own allocations (new, malloc, the
// standard containers) are still checked.
// - GLib keeps its old table of quarks (16 KB) when it grows, on purpose, so that readers
//   look quarks up without a lock. GLib is built without frame pointers, so the stack of
//   anything allocated through g_malloc ends there: this one cannot be told apart by its
//   caller.
// - On a desktop, Qt's session bus thread leaves libdbus's read buffer (1 KB) at exit.
QUAVELIN_SANITIZER_HOOK const char* __lsan_default_suppressions()
{
    return "leak:^g_malloc$\n"
           "leak:libdbus-1.so\n";
}
