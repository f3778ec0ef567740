/*
 * Runs the platform layer against the real system: temporary folders, forked processes, signals,
 * pipes and shared libraries. Processes are brought into step by a stop, a pipe or waitpid, so
 * that a check finds the other process in the state it needs. Signal handlers and environment
 * variables belong to the whole test program, so a test that changes them also puts them back.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <fstream>
#include <string>

#include <dlfcn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/end_request.h"
#include "platform/files.h"
#include "platform/instance_lock.h"
#include "platform/keys.h"
#include "platform/media/mixer.h"
#include "platform/process.h"
#include "platform/registry.h"
#include "support/files/temp_folder.h"

TEST(Paths, FoldersAndFilesMatchInAnyCaseAndWithEitherSlash)
{
    const TempFolder folder;
    folder.Write("MUSIC/Digital/CONFIG.TXT", "old");
    // The folder on disk is MUSIC/Digital, so both the case and the backslashes have to be
    // resolved here.
    EXPECT_EQ(ReadTextFile(folder / "music\\digital\\Config.txt"), "old");

    ASSERT_TRUE(WritePlayerFile(OwnPathOf(folder / "music/DIGITAL/config.txt"), AsBytes("new")));
    ASSERT_TRUE(WritePlayerFile(OwnPathOf(folder / "music/More/Song.mid"), {}));
    // A single entry shows that both writes went into the existing MUSIC and made no second folder
    // called music beside it.
    EXPECT_EQ(ListFolder(folder.Path()), std::vector<std::string>{"MUSIC"});
    EXPECT_EQ(ListFolder(folder / "MUSIC/Digital"), std::vector<std::string>{"CONFIG.TXT"});
    EXPECT_EQ(folder.Read("MUSIC/Digital/CONFIG.TXT"), "new");
}

TEST(Paths, OutsideNamesStayInsideTheirFolder)
{
    // Spaces, an apostrophe, a final dot and a byte that is not valid UTF-8 all pass through
    // unchanged.
    EXPECT_EQ(JoinOutsideNames("Desktop", {"Sea Shard", "O'Neil.", "Zo\xEB"}).Text(),
              "Desktop/Sea Shard/O'Neil./Zo\xEB");
    // Each outside name becomes exactly one component. Thus ".." turns into "__", the slash of
    // "/etc" into "_", and an empty name or "." into "_", so none can climb out or vanish from the
    // path.
    EXPECT_EQ(JoinOutsideNames("Desktop", {"..", "/etc", "a\\..\\b", "", ".", "x\ny"}).Text(),
              "Desktop/__/_etc/a_.._b/_/_/x_y");
}

TEST(Paths, AnOutsideNameWithFoldersIsJoinedOnlyWhenItLeadsInside)
{
    const TempFolder folder;
    folder.Write("sub/old", "old");
    EXPECT_EQ(JoinOutsidePath(folder.Path(), "sub/old")->Text(), folder / "sub/old");
    EXPECT_EQ(JoinOutsidePath(folder.Path(), "sub/new")->Text(), folder / "sub/new");
    // The second name enters sub and then climbs two levels, so looking at its start alone would
    // not catch it. "sub/.." and the empty name lead to the folder itself, which is not inside it.
    for (const std::string_view outside : {"../theirs", "sub/../../theirs", "/etc/passwd", "sub/..", ""})
        EXPECT_FALSE(JoinOutsidePath(folder.Path(), outside)) << outside;
}

TEST(Paths, AnOwnPathKeepsItsFolderAndTakesTheLastNameAsOneComponent)
{
    EXPECT_EQ(OwnPathOf("metrics.txt").Text(), "metrics.txt");
    EXPECT_EQ(OwnPathOf("../data/Desktop/common").Text(), "../data/Desktop/common");
    // Only the last name is made into a plain component. The leading ".." in the path above
    // belongs to the folder part and stays.
    EXPECT_EQ(OwnPathOf("data/..").Text(), "data/__");
    EXPECT_EQ(OwnPathOf("data/Desktop/kr.cfg").Folder().Text(), "data/Desktop");
}

TEST(Files, FailedSaveLeavesTheOldFileAndSecretsAreOwnerOnly)
{
    const TempFolder folder;
    ASSERT_TRUE(WritePlayerFile(OwnPathOf(folder / "kr.cfg"), AsBytes("old"), FileAccess::OwnerOnly));
    struct stat status {};
    stat((folder / "kr.cfg").c_str(), &status);
    // The mask drops the file type bits, leaving read and write for the owner and nothing for
    // anyone else.
    EXPECT_EQ(status.st_mode & 0777, 0600U);

    // A folder with something in it at kr.cfg.new makes the next save fail. What was saved before
    // must survive that.
    MakeFolders(OwnPathOf(folder / "kr.cfg.new/in the way"));
    EXPECT_FALSE(WritePlayerFile(OwnPathOf(folder / "kr.cfg"), AsBytes("new")));
    EXPECT_EQ(folder.Read("kr.cfg"), "old");
}

TEST(InstanceLock, IsFreedWhenItsHolderIsKilled)
{
    const PrivateUser user;
    const pid_t holder = fork();
    if (holder == 0) {
        const InstanceLock lock("game");
        // Stopping keeps the lock object alive in the child. The parent's waitpid with WUNTRACED
        // returns at the stop, so the lock has been tried by then without any sleep.
        raise(SIGSTOP);
    }
    waitpid(holder, nullptr, WUNTRACED);
    EXPECT_TRUE(InstanceLock::IsHeld("game"));
    EXPECT_EQ(InstanceLock("game").GetState(), InstanceLock::State::HeldElsewhere);

    // SIGKILL runs no destructor, so the lock can only be freed by the death of the process. The
    // waitpid that follows makes sure the death is complete before the lock is looked at.
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);
    EXPECT_FALSE(InstanceLock::IsHeld("game"));
    EXPECT_EQ(InstanceLock("game").GetState(), InstanceLock::State::Taken);
}

namespace {

// Does nothing; its address is the mark by which the test recognises that this handler is
// installed again.
void KeptHandler(int /*signal*/) {}

} // namespace

TEST(EndRequest, CtrlCOrTermEndsTheProcessWaitedOnAndIsToldAsAnEnd)
{
    for (const int signal : {SIGINT, SIGTERM}) {
        struct sigaction kept {};
        kept.sa_handler = KeptHandler;
        struct sigaction before {};
        sigaction(signal, &kept, &before);
        int status = 0;
        // The box's process waits for ever; the signal comes to the program, as from a terminal or `kill`.
        const bool answered = WaitUnlessEndIsAsked([&] {
            // The child never ends by itself. The waitpid below therefore returns only once
            // something has killed it, and the test would hang if the end request did not.
            const pid_t box = fork();
            if (box == 0) {
                for (;;)
                    pause();
            }
            kill(getpid(), signal);
            waitpid(box, &status, 0);
        });
        EXPECT_FALSE(answered) << signal;
        // SIGKILL in the status shows that the child was ended by force and did not die of the
        // signal sent to the program.
        EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << signal;
        struct sigaction after {};
        // One call both puts the earlier handler back and reads out the one that was in place.
        sigaction(signal, &before, &after);
        EXPECT_EQ(after.sa_handler, &KeptHandler) << "the program's own handler is back";
    }
    // With no signal, the work runs to its end and the answer is true.
    EXPECT_TRUE(WaitUnlessEndIsAsked([] {}));
}

TEST(EndRequest, AnEndLeavesAProcessThatTheChildStartedToOutliveTheProgram)
{
    struct sigaction kept {};
    kept.sa_handler = KeptHandler;
    struct sigaction before {};
    sigaction(SIGTERM, &kept, &before);
    // Carries the process id of the grandchild, which fork reports only to the child and not to
    // this process.
    int told[2] = {-1, -1};
    ASSERT_EQ(pipe(told), 0);
    pid_t detached = 0;
    const bool answered = WaitUnlessEndIsAsked([&] {
        // As a program is started: the child's own child is left to the system.
        const pid_t child = fork();
        if (child == 0) {
            if (fork() == 0) {
                const pid_t self = getpid();
                (void)write(told[1], &self, sizeof self);
                for (;;)
                    pause();
            }
            for (;;)
                pause();
        }
        // The read blocks until the grandchild has written, so the signal is sent only when both
        // processes exist.
        ASSERT_EQ(read(told[0], &detached, sizeof detached), static_cast<ssize_t>(sizeof detached));
        kill(getpid(), SIGTERM);
        waitpid(child, nullptr, 0);
    });
    // Restored before the assertion below, which may leave the test early.
    sigaction(SIGTERM, &before, nullptr);
    close(told[0]);
    close(told[1]);
    EXPECT_FALSE(answered);
    // With an id of 0, the kill below would hit the whole process group, the test program
    // included.
    ASSERT_GT(detached, 0);
    // A killed one goes a little after its signal, and may stay a while as a dead process that nobody has reaped.
    const auto alive = [detached] {
        std::ifstream stat("/proc/" + std::to_string(detached) + "/stat");
        std::string state;
        std::getline(stat, state);
        // The line reads like "812 (name) S 811". The name may itself contain ") ", so the last
        // one is searched for, and the state letter stands two characters after it. If the process
        // is gone the file cannot be read, the line stays empty and nothing is found; Z marks a
        // dead process not yet reaped.
        const std::size_t shown = state.rfind(") ");
        return shown != std::string::npos && state.compare(shown + 2, 1, "Z") != 0;
    };
    bool lived = true;
    // Looks for about a tenth of a second in all and stops at the first look that finds the
    // process dead.
    for (int look = 0; look < 20 && lived; ++look) {
        lived = alive();
        usleep(5000);
    }
    kill(detached, SIGKILL);
    EXPECT_TRUE(lived) << "the started program lives on";
}

TEST(Registry, KeepsOtherValuesWhenOneIsReplaced)
{
    const PrivateUser user;
    WriteRegistryValue("Stage", "1");
    WriteRegistryValue("StageTime", "2");
    // Differs from the first name only in case, so it replaces that value. StageTime merely begins
    // with the same letters and must keep its own.
    WriteRegistryValue("STAGE", "3");
    EXPECT_EQ(ReadRegistryValue("Stage"), "3");
    EXPECT_EQ(ReadRegistryValue("StageTime"), "2");
    EXPECT_EQ(ReadRegistryValue("Other"), std::nullopt);
}

namespace {

/// The system's mixer, opened on ALSA with only `configuration`; what it printed goes to `said`.
std::shared_ptr<Mixer> OpenMixerOnAlsa(std::string_view configuration, std::string& said)
{
    // Locals are destroyed in reverse order, so both variables go before the folder that one of
    // them points into.
    const TempFolder folder;
    folder.Write("asound.conf", configuration);
    const ScopedVariable driver("SDL_AUDIODRIVER", "alsa");
    const ScopedVariable path("ALSA_CONFIG_PATH", folder / "asound.conf");
    testing::internal::CaptureStderr();
    std::shared_ptr<Mixer> mixer = OpenSystemMixer();
    said = testing::internal::GetCapturedStderr();
    return mixer;
}

} // namespace

TEST(Mixer, WithoutASoundDeviceOneLineSaysSo)
{
    // An empty configuration has no default device, whatever the machine's sound cards.
    std::string said;
    EXPECT_EQ(OpenMixerOnAlsa("", said), nullptr);
    EXPECT_TRUE(said.starts_with("There is no sound device (")) << said;
    EXPECT_TRUE(said.ends_with("): the game plays without sound.\n")) << said;
    // Exactly one newline means that ALSA's own complaints about the missing device were not
    // printed beside the line.
    EXPECT_EQ(std::ranges::count(said, '\n'), 1) << said;
}

TEST(Mixer, ADeviceThatOpensSaysNothingAndLeavesAlsasOwnMessagesAsTheyWere)
{
    // A device that takes everything and plays nowhere, on any machine.
    std::string said;
    const std::shared_ptr<Mixer> mixer = OpenMixerOnAlsa("pcm.default { type null }\n", said);
    ASSERT_NE(mixer, nullptr);
    EXPECT_EQ(said, "");

    void* const alsa = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(alsa, nullptr);
    using Open = int (*)(void**, const char*, int, int);
    const auto open = reinterpret_cast<Open>(dlsym(alsa, "snd_pcm_open"));
    ASSERT_NE(open, nullptr);
    void* pcm = nullptr;
    testing::internal::CaptureStderr();
    // ALSA reports an unknown device on standard error through its error handler. If opening the
    // mixer had left that handler silenced, the text looked for below would be missing.
    EXPECT_NE(open(&pcm, "nosuch", 0, 0), 0);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Unknown PCM nosuch"), std::string::npos);
    dlclose(alsa);
}

TEST(Opener, TakesOnlyWebAddressesAndHandsThemOverAsOneArgument)
{
    const TempFolder folder;
    // With nothing but the temporary folder on the search path, no browser of the machine can be
    // found or started.
    const ScopedVariable path("PATH", folder.Path());
    for (const char* address : {"file:///etc/passwd", "--help", "javascript:x", "http://a\nb", ""})
        EXPECT_EQ(OpenUrlInBrowser(address), OpenUrlResult::Refused) << address;
    EXPECT_EQ(OpenUrlInBrowser("https://example.invalid/"), OpenUrlResult::NoBrowser);

    const std::string pipe = folder / "seen";
    // Opening a named pipe for reading waits until the script opens it for writing, so the test
    // needs no delay.
    mkfifo(pipe.c_str(), 0600);
    // Prints the number of arguments and the first one. echo is built into the shell, so the
    // narrowed PATH does not matter.
    folder.Write("xdg-open", "#!/bin/sh\necho \"$#:$1\" > " + pipe);
    chmod((folder / "xdg-open").c_str(), 0700);
    // Has to stop the test on failure: without a writer, the fopen below would wait for ever.
    ASSERT_EQ(OpenUrlInBrowser("http://example.invalid/a b;$(c)"), OpenUrlResult::Opened);
    char line[80] = {};
    std::FILE* seen = std::fopen(pipe.c_str(), "r");
    // The count of 1 shows that neither the space nor the semicolon split the address, and "$(c)"
    // arrives as text and was not run.
    EXPECT_STREQ(std::fgets(line, sizeof line, seen), "1:http://example.invalid/a b;$(c)\n");
    std::fclose(seen);
}

TEST(Keys, ScanCodesLieWhereTheKeyboardHasThem)
{
    EXPECT_EQ(GetKeyOfScanCode(0x1E), Key{'A'});
    EXPECT_EQ(GetScanCodeOfKey(Key::F1), 0x3B);
    EXPECT_EQ(GetScanCodeOfKey(Key::Num0), 0x52);
    EXPECT_EQ(GetScanCodeName(0x58), "F12");
    // The count is one past the last valid code, so it must give no key.
    EXPECT_EQ(GetKeyOfScanCode(kScanCodeCount), Key::None);
}
