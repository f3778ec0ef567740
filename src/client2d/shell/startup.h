// From the command line to the exit code, and the reasons for which the program refuses to start.
#pragma once

#include <string>
#include <vector>

#include "platform/instance_lock.h"
#include "platform/window.h"

/// `arguments` is without the program's own path.
int RunClient(const std::vector<std::string>& arguments);

/// Thrown by the checks below. `RunClient` shows it in a message box.
struct StartRefused {
    std::string text;
    std::string caption;
    int exitCode = 1;
};

/// The checks that come before anything is loaded. Holds our marks for as long as it lives.
class FirstInstanceCheck {
public:
    FirstInstanceCheck();

private:
    InstanceLock report_{"report"};
    InstanceLock window_{"Kestral Online"};
};

/// The checks that come between loading the data and opening the window.
class SecondInstanceCheck {
public:
    explicit SecondInstanceCheck(const DisplayInfo& display);

private:
    InstanceLock game_{"RuRezeroVid"};
};
