/*
 * Loads, saves and runs macros, and compares the lists, the packets sent and the calls to the user
 * interface. Run parses lines under an F2 heading, starts that macro by its key and calls
 * StepMacro as often as asked, so the test itself decides how much time a macro gets. The effects
 * show in TakeSentPackets, which hands over what has been sent since its last call, and in
 * FakeMacroUi. The last test works on the list through a MacroDraft instead.
 */
#include <gtest/gtest.h>

#include "session/macros/macro_draft.h"
#include "session/macros/macro_file.h"
#include "support/core/fake_desktop_ui.h"
#include "support/core/test_session.h"

namespace {

using enum MacroActionType;

struct MacroTest : testing::Test, TestSession {
    MacroTest()
    {
        EnterAt({100, 100, 0});
        // Rope Work has index 1, the number that the UseSkill cases below expect.
        data.skillNames.skills = {{"Mining"}, {"Rope Work", true}};
        data.skillNames.alphabetical = {1, 0};
        // Drops what entering the world has sent, so that a test sees only its own packets.
        TakeSentPackets();
    }

    /// Starts a macro of these lines and runs so many steps.
    void Run(const std::string& lines, int steps)
    {
        // The zeros switch the modifiers off, to fit the empty ones passed below; scan code 60 is
        // F2.
        session.macros.list = ParseMacroFile("F2 0 0 0\n" + lines);
        ASSERT_TRUE(StartMacroForKey(GetKeyOfScanCode(60), {}));
        Step(steps);
    }

    static void Step(int steps)
    {
        while (steps-- > 0)
            StepMacro();
    }

    FakeMacroUi ui;
};

TEST_F(MacroTest, EveryActionAndEveryKeyComesBackFromTheFile)
{
    // This list swaps two names and lacks the rest.
    smallFolder.Write("keynames.txt", "\r\n1\r\nEsc\r\n");
    LoadMacros();
    std::vector<Macro> macros;
    macros.reserve(256);
    // Divisibility by 2, 3 and 5 gives every one of the eight modifier combinations within the
    // first 30 codes.
    for (int code = 0; code < 256; ++code)
        macros.push_back({static_cast<Key>(code), {code % 2 == 0, code % 3 == 0, code % 5 == 0}});
    for (const MacroActionInfo& info : session.macros.actions) {
        const std::vector<MacroChoice> choices = GetMacroChoices(info.argument);
        // Each of these characters has 0A or 0D among its bytes, so a reader that looked for line
        // ends byte by byte would cut the text.
        const CUnicodeString text = info.argument == MacroArgument::Text ? u"\u040A\u0D1A\u0D0A x" : u"";
        macros[static_cast<int>(info.type)].actions.assign(2,
                                                           {info.type, choices.empty() ? 0 : choices.back().id, text});
    }
    // A name given in the 3D editor is kept with its macro, and one too long comes back cut.
    macros[65].name = u"Greet \u040A\u0D0A";
    macros[66].name = CUnicodeString(40, u'n');
    session.macros.list = macros;
    SaveMacros();
    LoadMacros();
    // The list to save was copied before this cut and held all 40 letters; the cut makes the
    // expected name fit what comes back.
    macros[66].name.resize(kMaxMacroNameLength);
    EXPECT_TRUE(session.macros.list == macros);
}

TEST_F(MacroTest, BadLinesCostNoMoreThanTheirOwnMacro)
{
    std::string eleven;
    for (int i = 0; i < 11; ++i)
        eleven += "Bow\r\n";
    smallFolder.Write("macros.txt",
                      "Nokey 0 0 0\r\nBow\r\n########\r\nF1 0\r\nBow\r\n########\r\n"
                      "F1 0 1 0\r\nWalk N\r\nUseSkill Rope  Work\r\nWresStun\r\nDance\r\nBow\r\n########\r\n"
                      "A 0 0 0\r\n+odd\r\n########\r\n"
                      "\r\nB 1 0 0\r\n+O p e n   S p e l l b o o k \r\n########\r\nC 0 0 0\r\n" +
                          eleven);
    LoadMacros();
    // Nokey and the F1 with one number give no macro. The second F1 ends at Dance, so the Bow
    // after it is missing too, and WresStun comes back as SecondaryAbility. "+odd" leaves A
    // without actions, and C keeps ten of its eleven lines.
    const std::vector<Macro> expected = {
        {Key::F1, {.alt = true}, {{Walk, 1}, {UseSkill, 1}, {SecondaryAbility}}},
        {Key{'A'}},
        {Key{'B'}, {.ctrl = true}, {{Open, 5}}},
        {Key{'C'}, {}, std::vector<MacroAction>(10, {Bow})},
    };
    EXPECT_TRUE(session.macros.list == expected);
    EXPECT_EQ(smallFolder.Read("macros2d.txt"), smallFolder.Read("macros.txt"));
}

TEST_F(MacroTest, ActionsSendWhatTheServerExpects)
{
    // The order matters: LastSkill repeats the skill that the row before it used.
    const std::pair<const char*, const char*> cases[] = {
        {"OpenDoor", "12 0005 58 00"},
        {"Salute", "12 000B C7 'salute' 00"},
        {"UseSkill Rope Work", "12 0008 24 '1 0' 00"},
        {"LastSkill", "12 0008 24 '1 0' 00"},
        {"InvokeVirtue valor", "12 0006 F4 '3' 00"},
        {"Open Paperdoll", "06 80000001"},
        {"Open PaladinSpellbook", "12 0006 43 '3' 00"},
        {"Open QuestLog", "D7 000A 00000001 0032 0A"},
        {"PrimaryAbility", "BF 0005 0009"},
        {"AllNames", "09 00000002"},
    };
    // AllNames asks for this mobile by its serial, 2.
    AddMobile(2, {101, 100, 0});
    TakeSentPackets();
    for (const auto& [line, packet] : cases) {
        Run(line, 1);
        EXPECT_EQ(TakeSentPackets(), std::vector<Bytes>{Hex(packet)}) << line;
    }
}

TEST_F(MacroTest, DelayEndsByItselfOrWithASecondPress)
{
    Run("Delay 3\nPaste\nDelay 1000\nQuitGame", 5);
    EXPECT_EQ(ui.Count("PasteClipboard"), 0);
    Step(20);
    EXPECT_EQ(ui.calls, std::vector<std::string>{"PasteClipboard"});
    // The list holds one macro, so 99 is none of them, yet the start cuts the long delay short and
    // the next step reaches QuitGame.
    StartMacro(99);
    Step(1);
    EXPECT_EQ(ui.Count("AskToQuit"), 1);
}

TEST_F(MacroTest, LastTargetWaitsForACursorButNotForEver)
{
    TargetMode::Get().lastTarget = {2, {101, 100, 0}, 400};
    Run("WaitForTarg\nLastTarget", 50);
    EnterTargetMode([](CDrawable&) {});
    TargetMode::Get().cursorId = 7;
    Step(2);
    // The stored target in hexadecimal: serial 2, x 101 = 0065, y 100 = 0064, graphic 400 = 0190,
    // with the cursor's 7 in front.
    EXPECT_EQ(TakeSentPackets(), std::vector<Bytes>{Hex("6C 00 00000007 00 00000002 0065 0064 0000 0190")});
    EXPECT_FALSE(IsTargetMode());

    // Eleven steps without a cursor exhaust the wait. The whole macro ends with it: the cursor
    // that comes later is not used, and Paste does not run.
    Run("LastTarget\nPaste", 11);
    EnterTargetMode([](CDrawable&) {});
    Step(5);
    EXPECT_TRUE(TakeSentPackets().empty() && ui.calls.empty());
}

TEST_F(MacroTest, DisarmedWeaponIsTakenUpAgainAfterAPause)
{
    CreateItem(0x40000001, 1).AttachToMobile(GetPlayer(), kLayerBackpack);
    CreateItem(0x40000002, 2).AttachToMobile(GetPlayer(), kLayerOneHanded);
    Run("Arm/Disarm RightHand", 1);
    EXPECT_EQ(TakeSentPackets().at(1), Hex("08 40000002 FFFF FFFF 00 40000001"));

    // The macro only sent packets, so the weapon is taken out of the hand here.
    FindObjectBySerial(0x40000002)->Release();
    // Nothing goes out during these 21 steps. The pause carries over into a new start, whose first
    // step takes the weapon up.
    Run("Arm/Disarm RightHand", 21);
    EXPECT_TRUE(TakeSentPackets().empty());
    Run("Arm/Disarm RightHand", 1);
    EXPECT_EQ(TakeSentPackets().at(1), Hex("13 40000002 01 00000001"));
}

TEST_F(MacroTest, DraftMovesToANeighbourOfADeletedMacro)
{
    session.macros.list = {{Key{'A'}}, {Key{'B'}}, {Key{'C'}}};
    MacroDraft draft;
    draft.Next();
    // From B the draft moves on to C; C is the last, so deleting it moves back to A.
    for (const char next : {'C', 'A'}) {
        draft.Delete();
        EXPECT_EQ(draft.Current()->key, static_cast<Key>(next));
    }
    draft.Delete();
    // One deletion more than there are macros, which must do no harm.
    draft.Delete();
    EXPECT_EQ(draft.Current(), nullptr);
    // The draft works on a copy, so the session's list still has all three.
    EXPECT_EQ(session.macros.list.size(), 3U);
}

} // namespace
