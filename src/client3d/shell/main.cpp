/*
 * Hands RunKretd the arguments after the program's name, and OpenSystemPlatform to call.
 */
#include "client3d/shell/kretd.h"
#include "client3d/shell/system_platform.h"

int main(int argc, char** argv)
{
    return RunKretd({argv + 1, argv + argc}, OpenSystemPlatform);
}
