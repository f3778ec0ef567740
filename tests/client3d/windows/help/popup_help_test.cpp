/*
 * Exercises the small popup help, the request that fetches its text, and the credits roll. A popup
 * depends on three things: the object under the mouse, the help settings, and a shared state
 * holding the current popup and the place where the last one was closed. Time comes from the
 * fixture's clock, so delays and scrolling are exact. Closing takes effect over the following
 * frames, which is why frames are run after a close.
 */
#include <gtest/gtest.h>

#include "client3d/ui/interface_manager.h"
#include "client3d/ui/text_elements.h"
#include "client3d/windows/game/hud/popup_menu.h"
#include "client3d/windows/help/help_windows.h"
#include "client3d/windows/login/credits_roll.h"
#include "client3d/windows/login/message_boxes.h"
#include "data/cliloc.h"
#include "data/language.h"
#include "session/login/credits.h"
#include "settings/help_settings.h"
#include "support/pixels/screenshot.h"
#include "support/sent_packets.h"
#include "support3d/interface_fixture.h"
#include "world/objects/item.h"

namespace {

constexpr Serial kBarrel = 0x40000010;
constexpr Serial kCrate = 0x40000011;

struct PopupHelp : InterfaceFixture, testing::Test {
    KretdHelpWindows windows;
    CreditDefaults creditDefaults;

    PopupHelp()
    {
        InitLocalization("enu");
        EnterAt({1000, 1000, 0});
        // The barrel is what the mouse is taken to be on in every test here; the crate exists but
        // is not picked, so help for it has to be refused.
        presenter.picked = &AddItem(kBarrel, 0x0E77, {1001, 1000, 0});
        AddItem(kCrate, 0x0E3D, {1002, 1000, 0});
        // The settings are shared by the whole process, so each test starts again from the
        // defaults.
        HelpSettings::Get() = HelpSettings{};
        // Popups open 3 pixels right of and below the mouse, hence the 103, 123 expected in the
        // tests.
        MoveTo({100, 120});
    }

    static CInterfacePopupHelp* Popup() { return PopupHelpState::Get().current.Get(); }
    static std::string TextOf(const CInterfacePopupHelp& popup) { return UniStrToUtf8(popup.textElement->GetText()); }

    // Walks the top elements from the front and counts the message boxes, so a test can tell one
    // reminder from none or two.
    int Boxes() const
    {
        int boxes = 0;
        for (CElement* e = state.topFront; e != nullptr; e = e->NextSibling())
            boxes += e->Is<CInterfaceMessageBox>() ? 1 : 0;
        return boxes;
    }
};

} // namespace

TEST_F(PopupHelp, OnlyTheObjectUnderTheMouseGetsItsHelpAndOnlyOnce)
{
    // Neither serial 0 nor the crate matches the picked object, so no popup may open.
    ShowObjectPopupHelp(u"nothing", 0);
    ShowObjectPopupHelp(u"not under the mouse", kCrate);
    EXPECT_EQ(Popup(), nullptr);

    ShowObjectPopupHelp(u"A barrel.", kBarrel);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(TextOf(*Popup()), "A barrel.");
    EXPECT_EQ(Point(Popup()->x, Popup()->y), Point(103, 123));
    Frame();
    const PixelBuffer picture({Popup()->width, Popup()->height});
    Popup()->BlitTreeInto(picture.View(), {});
    SaveScreenshot("popup-help", picture.View());

    // The same object again neither reopens nor moves it, even when the popup is not persistent.
    MoveTo({300, 200});
    // With persistence off, an open popup would normally give way to new text, so only the
    // remembered object can hold this one back.
    HelpSettings::Get().popupHelpPersistant = false;
    ShowObjectPopupHelp(u"Again.", kBarrel);
    EXPECT_EQ(TextOf(*Popup()), "A barrel.");
    EXPECT_EQ(Point(Popup()->x, Popup()->y), Point(103, 123));

    // Closing the popup forgets the object: its help shows again where the mouse now is.
    CloseElement(Popup());
    Frame();
    ShowObjectPopupHelp(u"Again.", kBarrel);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(TextOf(*Popup()), "Again.");
    EXPECT_EQ(Point(Popup()->x, Popup()->y), Point(303, 203));
}

TEST_F(PopupHelp, TheServersAnswerIsShownOnlyWhilePopupHelpIsOn)
{
    HelpSettings::Get().popupHelpEnabled = false;
    ShowAnsweredPopupHelp(u"A barrel.", kBarrel);
    EXPECT_EQ(Popup(), nullptr);
    HelpSettings::Get().popupHelpEnabled = true;
    // An answer for an object that is no longer under the mouse is dropped and does not block the
    // barrel's answer that follows.
    ShowAnsweredPopupHelp(u"A crate.", kCrate);
    ShowAnsweredPopupHelp(u"A barrel.", kBarrel);
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(TextOf(*Popup()), "A barrel.");
}

TEST_F(PopupHelp, TheHelpIsAskedForOnceWhenTheMouseHasRestedOnAnObjectForTheDelay)
{
    TakeSentPackets();
    // Each call empties the list of sent packets, so it counts the requests made since the call
    // before.
    const auto asked = [] {
        int count = 0;
        for (const Bytes& packet : TakeSentPackets())
            count += !packet.empty() && packet[0] == 0xB6 ? 1 : 0;
        return count;
    };
    // The first step notes where the mouse rests and starts the wait. 999 ms is one short of the
    // delay, and one more reaches 1000.
    StepPopupHelpRequest();
    Wait(999);
    StepPopupHelpRequest();
    EXPECT_EQ(asked(), 0);
    Wait(1);
    StepPopupHelpRequest();
    // A second step at the same resting place must not ask again.
    StepPopupHelpRequest();
    EXPECT_EQ(asked(), 1);

    // A move starts the wait again; switched off, nothing is asked.
    MoveTo({101, 120});
    // This step notices the move and restarts the wait. Help is then switched off, so even 2000
    // ms, twice the delay, brings no request.
    StepPopupHelpRequest();
    HelpSettings::Get().popupHelpEnabled = false;
    Wait(2000);
    StepPopupHelpRequest();
    EXPECT_EQ(asked(), 0);
}

TEST_F(PopupHelp, APersistentPopupKeepsItsTextAndPlaceAndAnotherFollowsTheMouseInsideTheScreen)
{
    // Persistence is on by default: the first popup stays as it is, whatever is shown later.
    ShowPopupHelp3D(u"First.");
    ASSERT_NE(Popup(), nullptr);
    MoveTo({200, 200});
    ShowPopupHelp3D(u"Second.");
    EXPECT_EQ(TextOf(*Popup()), "First.");
    EXPECT_EQ(Point(Popup()->x, Popup()->y), Point(103, 123));

    HelpSettings::Get().popupHelpPersistant = false;
    const Size screen = Host().ScreenSize();
    // Too close to the corner for a popup to fit right of and below the mouse, so it has to open
    // on the other side.
    const Point corner{screen.width - 10, screen.height - 10};
    MoveTo(corner);
    ShowPopupHelp3D(u"Second.");
    EXPECT_EQ(TextOf(*Popup()), "Second.");
    // The popup flips over the mouse: at x 790 and 200 wide it starts at 790 + 3 - 200 - 5 = 588,
    // which puts its right edge at 788, 2 pixels left of the mouse.
    EXPECT_EQ(Point(Popup()->x, Popup()->y),
              Point(corner.x + 3 - Popup()->width - 5, corner.y + 3 - Popup()->height - 5));
}

TEST_F(PopupHelp, AStickyPopupOpensWhereTheLastOneWasClosed)
{
    ShowPopupHelp3D(u"Drag me.");
    // MoveBy takes a distance, so the current place is subtracted to land on 300, 40.
    Popup()->MoveBy(300 - Popup()->x, 40 - Popup()->y);
    CloseElement(Popup());
    Frame();
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(PopupHelpState::Get().savedPosition, Point(300, 40));

    // Sticky makes the saved place win over the mouse, which would have given 103, 123.
    HelpSettings::Get().popupHelpSticky = true;
    ShowPopupHelp3D(u"Here again.");
    ASSERT_NE(Popup(), nullptr);
    EXPECT_EQ(Point(Popup()->x, Popup()->y), Point(300, 40));
}

TEST_F(PopupHelp, ItsTogglesSetTheOptionsAndSwitchingItOffRemindsOnce)
{
    ShowPopupHelp3D(u"Help.");
    CInterfacePopupHelp* popup = Popup();
    CElement* sticky = popup->FindDescendantById(PopupHelpId::kSticky);
    CElement* enabled = popup->FindDescendantById(PopupHelpId::kEnabled);
    ASSERT_NE(sticky, nullptr);
    ASSERT_NE(enabled, nullptr);
    EXPECT_EQ(sticky->GetValue(), 0);
    EXPECT_EQ(enabled->GetValue(), 1);

    // The place is worked out at each click, so it stays right if the popup has moved.
    const auto clickOn = [this](const CElement* element) {
        Click(element->ScreenPosition() + Point{element->width / 2, element->height / 2});
    };
    clickOn(sticky);
    EXPECT_TRUE(HelpSettings::Get().popupHelpSticky);
    EXPECT_EQ(Boxes(), 0);
    clickOn(enabled);
    EXPECT_FALSE(HelpSettings::Get().popupHelpEnabled);
    EXPECT_EQ(Boxes(), 1);
    // The reminder does not block the rest of the interface, so the popup can still be clicked.
    EXPECT_EQ(state.modalGump, nullptr);
    // The reminder stands in front of the popup; switching help on again says nothing.
    for (CElement* e = state.topFront; e != nullptr; e = e->NextSibling())
        if (e->Is<CInterfaceMessageBox>())
            CloseElement(e);
    Frame();
    // The popup outlives switching its own help off, so the same toggle can be clicked to switch
    // it on again.
    clickOn(enabled);
    EXPECT_TRUE(HelpSettings::Get().popupHelpEnabled);
    EXPECT_EQ(Boxes(), 0);
}

TEST_F(PopupHelp, TheCreditsRollAlonePassAtMostTwentyPixelsAFrameAndEndOnAKey)
{
    auto* entry = CElement::Adopt(
        nullptr, std::make_unique<CTextArea>(0, 10, 10, 100, 20, 0x8000, TextFlag::kEditable | TextFlag::kSingleLine));
    // The entry gets the keyboard first, so that the roll has something to take it from and give
    // it back to.
    SetKeyboardFocus(entry);
    auto* credits = OpenOnDesktop<CCreditsElement>(0, 0, 640, 480);
    // The roll deletes itself, so the handle and not the raw pointer tells whether it still
    // exists.
    WeakHandle<CElement> alive = credits;
    EXPECT_EQ(state.exclusiveDrawElement, credits);
    EXPECT_EQ(state.keyboardFocus, credits);
    Frame();
    // The roll moves up and its position falls, so the earlier value minus the later one gives the
    // pixels passed: 20 after 5000 ms, but 1 after 1 ms.
    float before = credits->position;
    clock.Advance(5000); // A very slow frame.
    Frame();
    EXPECT_FLOAT_EQ(before - credits->position, 20.0F);
    before = credits->position;
    clock.Advance(1);
    Frame();
    EXPECT_FLOAT_EQ(before - credits->position, 1.0F);

    Key('x');
    Frame();
    Frame();
    EXPECT_FALSE(alive);
    EXPECT_EQ(state.exclusiveDrawElement, nullptr);
    EXPECT_EQ(entry->GetText(), u"") << "the key that ended the roll is not typed";

    // Typing goes on in the entry that had the keys before the roll.
    EXPECT_EQ(state.keyboardFocus, entry);
    Key('k');
    EXPECT_EQ(entry->GetText(), u"k");
}

TEST_F(PopupHelp, TheCreditsEndByThemselvesOnlyOnceTheLastLineHasPassedTheTop)
{
    auto* credits = OpenOnDesktop<CCreditsElement>(0, 0, 640, 480);
    ASSERT_FALSE(credits->lines.empty());
    WeakHandle<CCreditsElement> alive = credits;
    // Takes all lines to be as high as the last: 50 lines of 16 pixels would make a roll of 800.
    const float rollHeight = static_cast<float>(credits->lines.size() * credits->lines.back().height);
    bool sawAllDrawn = false;
    float lastPosition = credits->position;
    // The bound stops the test if the roll does not end. The handle is checked before each turn
    // because the frame may delete the roll, and the position is saved before that frame so that
    // it can still be read afterwards.
    for (int frame = 0; frame < 100000 && alive; ++frame) {
        sawAllDrawn = sawAllDrawn || credits->allDrawn;
        lastPosition = credits->position;
        clock.Advance(1000);
        Frame();
    }
    // Every line is in a page well before the last one has scrolled by: the roll goes on until it has.
    EXPECT_TRUE(sawAllDrawn);
    EXPECT_FALSE(alive);
    // Position plus height is the lower edge of the last line: a roll 800 high at -810 ends at
    // -10, just above the top.
    EXPECT_LT(lastPosition + rollHeight, 0);
    EXPECT_EQ(state.exclusiveDrawElement, nullptr);
}

TEST_F(PopupHelp, TheSampleTablesHoldEveryTextOfTheHelpWindows)
{
    // A number that the tables lack gives an empty string, and the failure message then names it.
    for (const MessageId number :
         {HelpText::kTitle, HelpText::kBack, HelpText::kIndex, HelpText::kRecent, HelpText::kSearch})
        EXPECT_FALSE(GetClilocString(number, true).empty()) << number;
}

TEST_F(PopupHelp, AContextMenuAskedForByTheSameClickStaysOverTheHelpThatFollows)
{
    ContextMenu& menu = ContextMenu::Get();
    // The menu's state is filled in by hand, as if an answer for the barrel had come, and has to
    // be complete before the menu opens.
    menu.object = kBarrel;
    menu.askedAt = {100, 120};
    menu.entries = {{.text = 3006150, .tag = 1}};
    OpenPopupMenu();
    ShowObjectPopupHelp(u"A barrel.", kBarrel);
    ASSERT_NE(Popup(), nullptr);
    // The popup opens second, yet the menu must remain the front element or the help would cover
    // its entries.
    EXPECT_EQ(state.topFront, GetPopupMenu());
}
