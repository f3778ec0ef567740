/*
 * Finishes a patch by carrying out the instructions that the patcher left in a file.
 * `RunPatchHandOff` reads and deletes that file, waits for the launcher to end, passes the text
 * line by line to `CarryOut` and starts the launcher again. The order matters: the text must be in
 * memory before the file goes, and the launcher must have ended before files are replaced.
 */
#include "session/startup/patch_hand_off.h"

#include <cstdio>

#include "base/report.h"
#include "base/text.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/instance_lock.h"
#include "platform/process.h"

namespace {

constexpr const char* kHandOffFile = "patpat.def";
constexpr const char* kVersionFile = "verinfo";
constexpr const char* kLauncherMark = "ZoDezovezEru";
constexpr std::uint64_t kTooLargeFile = 1 << 20;
constexpr std::string_view kBlanks = " \t\r\n\f\v";

// Looks once more after the last sleep, so 15 checks at 1000 ms wait up to 15 seconds. True means
// that no such process is left.
bool AwaitEnd(const std::string& program, int checks, Ticks interval)
{
    for (; !FindProcessesRunning(program).empty(); --checks) {
        if (checks == 0)
            return false;
        SleepMs(interval);
    }
    return true;
}

void ReplaceFile(std::string_view target, std::string_view source)
{
    // The patcher replaces the game's own files. Anything elsewhere is not for it to move, nor to overwrite.
    const std::string folder = GetCurrentFolder();
    const auto to = JoinOutsidePath(folder, target);
    const auto from = JoinOutsidePath(folder, source);
    // Both paths must resolve inside the folder before either is touched. The target must also
    // exist already, so an instruction can replace a file but not add one.
    if (!to || !from)
        ReportError("Will not move %s to %s outside the game's folder.", std::string(source).c_str(),
                    std::string(target).c_str());
    else if (!FileExists(*to) || !RenameFile(*from, *to))
        ReportError("Cannot replace %s.", std::string(target).c_str());
}

// Reads the file as names, each followed by one number, except that the name "0" is followed by
// seven words. With "abc" wanted and 6 given, "abc 5" becomes "abc 6". The rest is copied word for
// word, one record to a line.
void ChangePatchNumber(std::string_view wanted, long number)
{
    constexpr int kWordsAfterZero = 7;
    const std::string file = ReadTextFile(kVersionFile).value_or("");
    std::string_view rest = file;
    std::string rewritten;
    bool matched = false;
    for (std::string_view name; !(name = TakeToken(rest, kBlanks)).empty(); rewritten += '\n') {
        // The name "0" is never matched, since that would overwrite all seven of its words.
        const bool matches = name != "0" && EqualsNoCase(name, wanted);
        matched |= matches;
        rewritten += name;
        for (int words = name == "0" ? kWordsAfterZero : 1; words > 0; --words) {
            // The old word is taken even when it is replaced; otherwise it would be read as the
            // next name.
            const std::string word(TakeToken(rest, kBlanks));
            rewritten += ' ' + (matches ? std::to_string(number) : word);
        }
    }
    // Without a match nothing is written, so an unknown name leaves the file as it was.
    if (matched && !WritePlayerFile(OwnPathOf(kVersionFile), AsBytes(rewritten)))
        ReportError("Cannot write %s.", kVersionFile);
}

void CarryOut(std::string_view line)
{
    const std::string_view command = TakeToken(line, kBlanks);
    const std::string_view first = TakeToken(line, kBlanks);
    const std::string second(TakeToken(line, kBlanks));
    long number = 0;
    // The target comes first: "moveandreplacefile a b" renames b to a. Unknown commands and lines
    // with too few words are passed over.
    if (EqualsNoCase(command, "moveandreplacefile") && !second.empty())
        ReplaceFile(first, second);
    else if (EqualsNoCase(command, "changepatchnumber") && std::sscanf(second.c_str(), "%ld", &number) == 1)
        ChangePatchNumber(first, number);
}

} // namespace

void CarryOutPatchInstructions(std::string_view text)
{
    for (std::string_view rest = text; !rest.empty();)
        CarryOut(TakeToken(rest, "\r\n"));
}

bool IsPatchHandOffPending()
{
    return FileExists(kHandOffFile);
}

bool RunPatchHandOff()
{
    const auto size = GetFileSize(kHandOffFile);
    if (!size)
        return false;
    // A file of 1 MiB or more counts as empty: it is still deleted, but nothing in it is carried
    // out.
    const std::string text = *size < kTooLargeFile ? ReadTextFile(kHandOffFile).value_or("") : "";
    // A file that stayed would send the launcher and us round in circles.
    if (!RemoveFile(OwnPathOf(kHandOffFile)))
        return false;
    if (!WaitForStarter())
        ReportFatal("The launcher is still running, so the patch cannot be finished.");
    if (text.empty())
        return false;

    CarryOutPatchInstructions(text);

    const std::string launcher = GetProgramPath("StartExePath");
    // The current folder changes only now, because the instructions work on files in the old one.
    if (!SetCurrentFolder(GetFolderOf(launcher)) || !StartProcess({ResolvePath(launcher)}))
        ReportError("Cannot start %s.", launcher.c_str());
    return true;
}

std::string GetProgramPath(std::string_view key)
{
    // Once a patch has replaced our own file, only the folder part of this is still true.
    std::string self = GetExecutablePath();
    if (key == "ExePath")
        return self;
    // A key that is none of the three gives the folder with a slash at its end.
    return GetFolderOf(self) + (key == "StartExePath" ? "/kr.exe" : key == "PatchExePath" ? "/krpatch.exe" : "/");
}

bool WaitForStarter()
{
    const std::string launcher = GetProgramPath("StartExePath");
    if (FindProcessesRunning(launcher).empty())
        return true;
    if (!AwaitEnd(launcher, 15, 1000)) {
        for (const int process : FindProcessesRunning(launcher))
            KillProcess(process);
        // Processes may take a moment to go after being killed, so this allows another 9.9
        // seconds.
        AwaitEnd(launcher, 99, 100);
    }
    // The launcher's mark can still be held when its process is no longer found. That costs one
    // pause of five seconds, but the result depends on the processes alone.
    if (InstanceLock::IsHeld(kLauncherMark))
        SleepMs(5000);
    return FindProcessesRunning(launcher).empty();
}
