// The patcher cannot replace files that a running program holds open, so it leaves that to us, in patpat.def.
#pragma once

#include <string>
#include <string_view>

bool IsPatchHandOffPending();

/// Waits for the launcher to end, carries the file out, deletes it and starts the launcher again. After true the
/// program must end at once. Needs nothing to have been started.
[[nodiscard]] bool RunPatchHandOff();

/// The lines of a hand-off file, in the current folder: files replaced and version numbers changed. A file name that
/// leads out of the folder is refused.
void CarryOutPatchInstructions(std::string_view text);

/// The program's own folder, and in it the file for "ExePath", "StartExePath" or "PatchExePath".
std::string GetProgramPath(std::string_view key);

/// Gives the launcher 15 seconds and then ends it. False when it is still running after that.
[[nodiscard]] bool WaitForStarter();
