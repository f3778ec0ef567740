/*
 * Tests the options window: its tabs and pages, the controls that write options, the return to
 * defaults, the notice about a restart and the reading of the table that describes the pages. Most
 * tests open the window through the same call as the program, find it again by its id, and press
 * tabs by notifying it. Option values are set and read through the global option functions, so a
 * test can compare a control with the option behind it.
 */
#include <gtest/gtest.h>

#include "client3d/ui/lists.h"
#include "client3d/windows/login/message_boxes.h"
#include "client3d/windows/options/options_gump.h"
#include "data/language.h"
#include "session/macros/macro.h"
#include "settings/options.h"
#include "support/files/sample_folder.h"
#include "support/pixels/screenshot.h"
#include "support3d/interface_fixture.h"

namespace {

/// The window saves the options and the macros as it closes: into a folder of its own, with macros that outlive the
/// interface, as in the program.
struct OwnFolder {
    SampleFolderCopy folder;
    Macros macros;
};

struct OptionsGump : OwnFolder, InterfaceFixture, testing::Test {
    OptionsGump() : InterfaceFixture(folder.Path()) { InitLocalization("enu"); }

    // Gives null both when the page has no such list and when no row shows the option. Rows of
    // another type are passed over by the cast, and a list that is not found passes through
    // dynamic_cast as null.
    static COptionItem* Item(const CElement* page, int list, std::string_view option)
    {
        auto* rows = dynamic_cast<CBaseList*>(page->FindDescendantById(list));
        if (rows == nullptr)
            return nullptr;
        for (CElement* row : rows->Items())
            if (auto* item = dynamic_cast<COptionItem*>(row); item && UniStrToAscii(item->optionName) == option)
                return item;
        return nullptr;
    }

    CInterfaceOptionsGump* Open()
    {
        OpenOptionsGump();
        Frame();
        // The window is looked up by its id among the top-level ones; the result is null if it did
        // not open, which a test can assert.
        return dynamic_cast<CInterfaceOptionsGump*>(FindTopLevelGumpById(nullptr, {OptionsId::kGump}));
    }

    void Press(CInterfaceOptionsGump* gump, int button)
    {
        CElement* element = gump->FindChildById(button);
        ASSERT_NE(element, nullptr);
        CElementValue pressed = CElementValue::Range(0, 1, 1);
        pressed.kind = CElementValue::kSubmitted;
        gump->Notify(element, pressed, nullptr);
        Frame();
    }
};

} // namespace

TEST_F(OptionsGump, ItOpensOnTheMiscellanyWhoseItemsShowTheOptionsAndATabPressedTwiceKeepsItsPage)
{
    // Switched on before the window opens, so that the 1 read from the control below comes from
    // the option.
    SetOnOffOption("AlwaysRun", true);
    CInterfaceOptionsGump* gump = Open();
    ASSERT_NE(gump, nullptr);
    CElement* misc = gump->CurrentPage();
    ASSERT_NE(misc, nullptr);
    COptionItem* run = Item(misc, 110019, "AlwaysRun");
    ASSERT_NE(run, nullptr);
    ASSERT_NE(run->control.Get(), nullptr);
    EXPECT_EQ(UniStrToAscii(run->control->name), "AlwaysRun");
    EXPECT_EQ(run->control->GetValue(), 1);

    Press(gump, OptionsId::kFirstTab);
    CElement* sound = gump->CurrentPage();
    ASSERT_NE(sound, misc);
    // The page is only hidden when another takes its place. It keeps its rows, which is why the
    // last check still finds the same item on it.
    EXPECT_FALSE(misc->visible);
    EXPECT_NE(Item(sound, 110012, "SoundVol"), nullptr);
    Press(gump, OptionsId::kFirstTab);
    EXPECT_EQ(gump->CurrentPage(), sound);
    EXPECT_TRUE(sound->visible);

    // The sections that no list shows, and unknown tabs, stay out of every list.
    EXPECT_EQ(Item(misc, 110019, "AlwaysRun"), run);
}

TEST_F(OptionsGump, ControlsWriteTheirOptionsAndTheDefaultsLeaveChoiceListsAlone)
{
    CInterfaceOptionsGump* gump = Open();
    Press(gump, OptionsId::kFirstTab + 1);
    CElement* help = gump->CurrentPage();
    COptionItem* tips = Item(help, 110013, "UseToolTips");
    COptionItem* mode = Item(help, 110013, "ItemPropsMode");
    ASSERT_TRUE(tips && mode && tips->control && mode->control);

    // The lowest value stands for off. Setting the control comes first; ApplyOptionElement then
    // carries its value into the option.
    tips->control->SetValue(tips->control->GetMin());
    ApplyOptionElement(tips->control.Get());
    EXPECT_FALSE(GetOnOffOption("UseToolTips"));
    // A choice list counts from its entries but stores text: value 2 becomes "Follow Mouse".
    mode->control->SetValue(2);
    ApplyOptionElement(mode->control.Get());
    EXPECT_EQ(GetTextOption("ItemPropsMode"), "Follow Mouse");

    gump->RestoreDefaults();
    EXPECT_EQ(GetOnOffOption("UseToolTips"), GetOnOffOptionDefault("UseToolTips"));
    // The on/off option has gone back to its default, while the text chosen from the list stays.
    EXPECT_EQ(GetTextOption("ItemPropsMode"), "Follow Mouse");
}

TEST_F(OptionsGump, AChangeThatNeedsARestartIsToldOnClosingButNotWhenEveryWindowGoes)
{
    CInterfaceOptionsGump* gump = Open();
    // Set to the opposite of its present value, so it is a change whatever the option was before.
    SetOnOffOption("ReverseSpeakers$", !GetOnOffOption("ReverseSpeakers$"));
    CloseElement(gump);
    Frame();
    auto* box = dynamic_cast<CInterfaceMessageBox*>(state.topFront);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(UniStrToUtf8(box->textElement->GetText()), "Some of your changes take effect when the game next starts.");
    CloseElement(box);

    Open();
    SetOnOffOption("ReverseSpeakers$", !GetOnOffOption("ReverseSpeakers$"));
    // The option has been changed again in a newly opened window, but here the windows go
    // together, and no message box may be left in front.
    DeleteAllTopLevel();
    EXPECT_EQ(state.topFront, nullptr);
}

TEST_F(OptionsGump, TheTablesBareTabsCountInHexadecimalAndTheirRowsFollowAtOnce)
{
    // The two checkbox rows' worth of input here is one real row under page 8 and one under page
    // A. The name is what follows the percent sign, and neither the first word, the ## marks nor
    // the labels become rows. 8 is the same in both bases; A, read as 10, shows that the digits
    // are hexadecimal.
    const std::vector<CUnicodeString> entries = {u"restart", u"##",    u"#TAB8", u"Run",     u"#CHECKBOX%AlwaysRun",
                                                 u"##",      u"#TABA", u"Far",   u"#DUMMY%x"};
    const OptionsScript script = ParseOptionsScript(entries, OptionPageHeads::Bare);
    ASSERT_EQ(script.rows.size(), 2U);
    EXPECT_EQ(script.rows[0].page, 8);
    EXPECT_EQ(script.rows[0].name, "AlwaysRun");
    EXPECT_EQ(script.rows[1].page, 10);
}

TEST_F(OptionsGump, TheWindowIsDrawnWithItsTabsAndThePageOnShow)
{
    CInterfaceOptionsGump* gump = Open();
    Press(gump, OptionsId::kFirstTab + 1);
    PixelBuffer picture({gump->width, gump->height});
    gump->BlitTreeInto(picture.View(), {0, 0});
    SaveScreenshot("options-3d", picture.View());
    const CElement* page = gump->CurrentPage();
    // The page's position is relative to the window, whose picture starts at 0, 0, so it can be
    // used as it is; the point lies four pixels inside the page.
    EXPECT_NE(picture.View().Get({page->x + 4, page->y + 4}), 0);
}
