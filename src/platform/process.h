// Starting and finding other programs. No shell is ever involved.
#pragma once

#include <string>
#include <string_view>
#include <vector>

/// Starts the program named by the first argument (a path, or a name on $PATH) and does not wait for it. It is not
/// left as our child, so there is nothing to reap. False when it could not be started.
bool StartProcess(const std::vector<std::string>& arguments);

/// The ids of this user's other processes that run that very file.
std::vector<int> FindProcessesRunning(std::string_view path);
void KillProcess(int id);

enum class OpenUrlResult { Opened, Refused, NoBrowser };

/// The one way to open an address: http or https only, without control characters, as a single argument of the
/// desktop's opener.
OpenUrlResult OpenUrlInBrowser(std::string_view address);
