// Some of these tests draw the town and particle effects on a real context. Mesa's driver leaves allocations behind
// at exit, from a module that is unloaded by the time the leak checker looks, so that no suppression can name them;
// addresses are still checked.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer's own name for its settings
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0";
}
