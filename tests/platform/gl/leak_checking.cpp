// Mesa's driver leaves allocations behind at exit, from a module that is unloaded by the time the leak checker looks,
// so that no suppression can name them. These tests open real contexts, so they leave leaks to the tests of the code
// above the device; addresses are still checked.
extern "C" const char* __asan_default_options()
{
    return "detect_leaks=0";
}
