// Why the program will not start or go on: shown in a box, and on standard error.
#pragma once

#include <string>

struct KretdRefusal {
    std::string text;
    std::string caption;
    int exitCode = 1;
};
