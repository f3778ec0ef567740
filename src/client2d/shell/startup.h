// From the command line to the exit code.
#pragma once

#include <string>
#include <vector>

#include "session/startup/instance_checks.h"

/// `arguments` is without the program's own path.
int RunClient(const std::vector<std::string>& arguments);

/// How copies of this program find each other.
inline constexpr InstanceMarks kClientInstanceMarks{"Kestral Online"};
