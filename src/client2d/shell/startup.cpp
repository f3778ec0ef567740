#include "client2d/shell/startup.h"

#include <new>

#include "base/report.h"
#include "client2d/shell/client.h"
#include "platform/media/mixer.h"
#include "session/startup/patch_hand_off.h"

namespace {

constexpr int kMinimumColourDepth = 16;

StartRefused AlreadyRunning()
{
    return {"Another instance of KR is already running.", "ERROR"};
}

int StartAndRun(const std::vector<std::string>& arguments)
{
    if (IsPatchHandOffPending() && RunPatchHandOff())
        return 0;
    const FirstInstanceCheck firstInstance;
    const DisplayConnection display;
    return std::make_unique<Client>(FindDataFolderArgument(arguments), GetDisplayInfo(), OpenSystemWindow,
                                    OpenSystemMixer)
        ->Run();
}

void RaiseOutOfMemory()
{
    ShowMessageBox("There is not enough memory to continue execution.  If you do not have virtual memory enabled, this "
                   "could be the problem. Otherwise, you may be low on disk space, or may need to increase the amount "
                   "of space allocated for virtual memory.",
                   "Out of memory");
}

} // namespace

int RunClient(const std::vector<std::string>& arguments)
{
    // By the time a box shows, the window has gone, so the box is never hidden behind a full screen.
    try {
        return StartAndRun(arguments);
    } catch (const StartRefused& refusal) {
        ShowMessageBox(refusal.text, refusal.caption);
        return refusal.exitCode;
    } catch (const FatalError& error) {
        ShowMessageBox(error.text, "fatal: ", error.consoleNote);
    } catch (const std::bad_alloc&) {
        RaiseOutOfMemory();
    }
    return 1;
}

FirstInstanceCheck::FirstInstanceCheck()
{
    if (window_.GetState() == InstanceLock::State::HeldElsewhere)
        throw StartRefused{"Another copy of KR is already running!", "", 0};
    if (report_.GetState() == InstanceLock::State::HeldElsewhere)
        throw AlreadyRunning();
}

SecondInstanceCheck::SecondInstanceCheck(const DisplayInfo& display)
{
    if (game_.GetState() == InstanceLock::State::Failed)
        throw StartRefused{"Another instance of KR may already be running.", "ERROR"};
    if (game_.GetState() == InstanceLock::State::HeldElsewhere)
        throw AlreadyRunning();
    if (InstanceLock::IsHeld("KrPatchApp"))
        throw StartRefused{"An instance of KR Patch is already running.", "ERROR"};
    if (display.bitsPerPixel < kMinimumColourDepth) {
        throw StartRefused{"ERROR: Kestral Online requires that Windows be in 16-bit color mode in order to run.\n\n"
                           "Please go to the Windows Display Settings in the Control Panel and change the color "
                           "setting before attempting to run KR.",
                           "Error: Color Mode"};
    }
}
