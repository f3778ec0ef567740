/*
 * Hands the arguments after the program's path to `RunClient`.
 */
#include "client2d/shell/startup.h"

int main(int argc, char** argv)
{
    return RunClient({argv + 1, argv + argc});
}
