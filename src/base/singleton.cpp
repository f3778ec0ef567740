/*
 * Prints the misuse to stderr and aborts, without unwinding the stack.
 */
#include "base/singleton.h"

#include <cstdio>
#include <cstdlib>

void AbortOnSingletonMisuse(const char* type, const char* problem)
{
    std::fprintf(stderr, "internal error: %s %s\n", type, problem);
    std::abort();
}
