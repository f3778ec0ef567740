/*
 * Runs the client and lets `RunShowingRefusals` deal with a refused start. The patch hand-off
 * comes first, then the instance check, the display connection and the client.
 */
#include "client2d/shell/startup.h"

#include "client2d/shell/client.h"
#include "platform/media/mixer.h"
#include "session/startup/patch_hand_off.h"
#include "session/startup/start_refusal.h"

namespace {

int StartAndRun(const std::vector<std::string>& arguments)
{
    // A hand-off that returns true ends this run before any instance marks are made.
    if (IsPatchHandOffPending() && RunPatchHandOff())
        return 0;
    // Holds our marks for as long as the program runs.
    InstanceChecks firstInstance(kClientInstanceMarks);
    firstInstance.CheckFirstInstance();
    // Outlives the client, which is a temporary of the return statement below.
    const DisplayConnection display;
    return std::make_unique<Client>(FindDataFolderArgument(arguments), GetDisplayInfo(), OpenSystemWindow,
                                    OpenSystemMixer)
        ->Run();
}

} // namespace

int RunClient(const std::vector<std::string>& arguments)
{
    return RunShowingRefusals([&] { return StartAndRun(arguments); });
}
