/*
 * Runs the two start-up checks next to a lock held under a chosen name and compares how the start
 * ends. StartBeside turns either ending into an Outcome: a thrown StartRefusal gives its exit code
 * and texts, a start that goes through gives -1 and "runs", and both carry the instance number.
 * The table test feeds it pairs of marks and held names. The other test looks at the locks
 * themselves, while the checks live and after they are gone.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/paths.h"
#include "session/startup/instance_checks.h"
#include "session/startup/start_refusal.h"
#include "support/files/temp_folder.h"

namespace {

constexpr InstanceMarks k2D{"Kestral Online"};
constexpr InstanceMarks k3D{"Kestral Online Ember Tide", true};

/// A mark that nobody can take, as when the system will not make it.
constexpr std::string_view kUnusable = "unusable:";

struct Outcome {
    int exitCode;
    std::string text;
    int instance = 0;
    bool operator==(const Outcome&) const = default;
};

// Lets a failed EXPECT_EQ print the outcome as words instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Outcome& outcome)
{
    return out << outcome.exitCode << " " << outcome.text << " #" << outcome.instance;
}

/// Both checks, as a program makes them, beside another program that holds `mark`.
Outcome StartBeside(InstanceMarks marks, std::string_view mark, int bitsPerPixel)
{
    // Declared first and so destroyed last: the lock and the checks are made and released while
    // this user is in place.
    const PrivateUser user;
    std::optional<InstanceLock> other;
    // For "unusable:RuRezeroVid" this puts a directory at RuRezeroVid.lock, and a directory cannot
    // be opened for writing as a file.
    if (mark.starts_with(kUnusable))
        std::filesystem::create_directories(GetUserRuntimeFolder() + "/" + std::string(mark.substr(kUnusable.size())) +
                                            ".lock");
    else if (!mark.empty())
        other.emplace(mark);
    InstanceChecks checks(marks);
    try {
        checks.CheckFirstInstance();
        checks.CheckSecondInstance(bitsPerPixel);
    } catch (const StartRefusal& refusal) {
        // The number is read after a refusal too; the 2D program beside "report" is refused and
        // still shows instance 1.
        return {refusal.exitCode, refusal.caption + ": " + refusal.text, checks.Instance()};
    }
    return {-1, "runs", checks.Instance()};
}

} // namespace

TEST(InstanceChecks, EachProgramRefusesAsItsOwnMarksSay)
{
    const std::string colour = "Error: Color Mode: ERROR: Kestral Online requires that Windows be in 16-bit color mode "
                               "in order to run.\n\nPlease go to the Windows Display Settings in the Control Panel "
                               "and change the color setting before attempting to run KR.";
    const std::string running = "ERROR: Another instance of KR is already running.";
    const std::string patching = "ERROR: An instance of KR Patch is already running.";
    const std::string unsure = "ERROR: Another instance of KR may already be running.";
    // A row names an instance only where it is not 0. A text that begins with ": " comes from a
    // refusal with an empty caption.
    const struct {
        InstanceMarks marks;
        std::string_view mark;
        int bitsPerPixel;
        Outcome outcome;
    } cases[] = {
        {k2D, "", 16, {-1, "runs"}},
        {k3D, "", 16, {-1, "runs"}},
        {k2D, "Kestral Online", 16, {0, ": Another copy of KR is already running!"}},
        {k3D, "Kestral Online Ember Tide", 16, {0, ": Another copy of KR is already running!"}},
        // Each program looks only for a window of its own.
        {k2D, "Kestral Online Ember Tide", 16, {-1, "runs"}},
        {k3D, "Kestral Online", 16, {-1, "runs"}},
        // Only the 3D program runs as the machine's second copy.
        {k2D, "report", 16, {1, running, 1}},
        {k3D, "report", 16, {-1, "runs", 1}},
        {k2D, "RuRezeroVid", 16, {1, running}},
        {k3D, "RuRezeroVid", 16, {1, running}},
        {k2D, "unusable:RuRezeroVid", 16, {1, unsure}},
        {k3D, "unusable:RuRezeroVid", 16, {1, unsure}},
        {k2D, "KrPatchApp", 16, {1, patching}},
        {k3D, "KrPatchApp", 16, {1, patching}},
        {k2D, "", 15, {1, colour}},
        {k3D, "", 15, {1, colour}},
    };
    for (const auto& [marks, mark, bitsPerPixel, outcome] : cases)
        EXPECT_EQ(StartBeside(marks, mark, bitsPerPixel), outcome) << marks.windowClass << " beside " << mark;
}

TEST(InstanceChecks, MarksAreHeldUntilTheChecksGoAndTheReportMarkIsTakenOnce)
{
    const PrivateUser user;
    {
        // The inner scope ends the checks while the user lives on, so the second loop sees what
        // their destructor released.
        InstanceChecks checks(k3D);
        // Taken before CheckSecondInstance, which for these marks counts a report mark held by
        // another program as instance 1.
        EXPECT_EQ(checks.TakeReportMark(), 0);
        checks.CheckFirstInstance();
        checks.CheckSecondInstance(32);
        EXPECT_EQ(checks.Instance(), 0) << "the report mark is ours, not another's";
        for (const char* mark : {"report", "Kestral Online Ember Tide", "RuRezeroVid"})
            EXPECT_TRUE(InstanceLock::IsHeld(mark)) << mark;
    }
    for (const char* mark : {"report", "Kestral Online Ember Tide", "RuRezeroVid"})
        EXPECT_FALSE(InstanceLock::IsHeld(mark)) << mark;
}
