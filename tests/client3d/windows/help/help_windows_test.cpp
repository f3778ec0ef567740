/*
 * Drives the context help window from each side that can reach it: topics, its own buttons, server
 * requests and links in text. A topic either waits behind a flashing help button or is shown in
 * the window, and the pages shown form a history that the window's buttons walk through. Expected
 * pages come from the same page builders as the program's, so the tests do not depend on the
 * wording of the help texts.
 */
#include <gtest/gtest.h>

#include "client3d/ui/buttons.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/ui/text_elements.h"
#include "client3d/windows/help/context_help.h"
#include "client3d/windows/help/help_windows.h"
#include "data/cliloc.h"
#include "data/language.h"
#include "session/help/help.h"
#include "support/pixels/screenshot.h"
#include "support/sent_packets.h"
#include "support3d/interface_fixture.h"

namespace {

// The windows member is called directly, in place of the server's requests to place, lock or keep
// open the help window.
struct HelpWindow : InterfaceFixture, testing::Test {
    Help help;
    KretdHelpWindows windows;

    HelpWindow()
    {
        // Pages are compared as text, so the language and the help topics are loaded before any
        // test body runs.
        InitLocalization("enu");
        InitHelp();
    }

    static std::string PageOf(const CInterfaceContextHelp& window) { return UniStrToUtf8(window.pageText->GetText()); }

    static std::string Built(const HelpPage& page) { return UniStrToUtf8(BuildHelpPage(page)); }

    // Clicks the middle of the button through the normal mouse input, so hit testing is covered
    // too. A failed ASSERT leaves just this helper, and the calling test goes on.
    void Press(CInterfaceContextHelp& window, int id)
    {
        CElement* button = window.FindDescendantById(id);
        ASSERT_NE(button, nullptr) << id;
        const Point at = button->ScreenPosition() + Point{button->width / 2, button->height / 2};
        Click(at);
    }

    // The element tree takes ownership of the button, so the returned reference is good only while
    // the button stays in the tree.
    CButtonBase& AddHelpButton()
    {
        auto* button = CElement::Adopt(nullptr, std::make_unique<CSimpleButton>(HelpId::kHelpButton, 10, 10, 1153, 1155,
                                                                                1154, 0, 0, nullptr, u""));
        return *button;
    }
};

} // namespace

TEST_F(HelpWindow, ATopicWaitsBehindAFlashingButtonUntilItIsForcedOrTheWindowIsOpen)
{
    CButtonBase& button = AddHelpButton();
    // Not forced and with no window open, the topic only makes the button flash.
    ShowHelpTopic(2, false);
    EXPECT_EQ(FindContextHelp(), nullptr);
    EXPECT_NE(button.flashLitTime, 0);

    ShowHelpTopic(3, true);
    CInterfaceContextHelp* window = FindContextHelp();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(button.flashLitTime, 0);
    EXPECT_EQ(PageOf(*window), Built({HelpPageKind::Topic, 3}));

    // With the window open, a topic shows in it at once and nothing flashes.
    ShowHelpTopic(4, false);
    EXPECT_EQ(FindContextHelp(), window);
    EXPECT_EQ(PageOf(*window), Built({HelpPageKind::Topic, 4}));
    EXPECT_EQ(button.flashLitTime, 0);
}

TEST_F(HelpWindow, TheHelpButtonsInsideWindowsFlashAndStopWithTheirWindows)
{
    CElement* bar = CreateInterfaceGump(u"menubar", 0, 0);
    ASSERT_NE(bar, nullptr);
    auto* button = bar->FindDescendantAs<CButtonBase>(HelpId::kHelpButton);
    ASSERT_NE(button, nullptr);
    ShowHelpTopic(2, false);
    EXPECT_NE(button->flashLitTime, 0);
    // Opening the window without naming a topic also counts as answering the flash.
    OpenContextHelp3D();
    EXPECT_EQ(button->flashLitTime, 0);

    CloseElement(FindContextHelp());
    CloseElement(bar);
    // The first button went with its bar, so its pointer must not be used from here on.
    Frame();
    CButtonBase& alone = AddHelpButton();
    ShowHelpTopic(3, false);
    EXPECT_NE(alone.flashLitTime, 0) << "the buttons of closed windows are gone, and the others still flash";
}

TEST_F(HelpWindow, ItsButtonsBrowseTheIndexTheRecentTopicsTheHistoryAndASearch)
{
    // Neither topic is forced, so both wait. The window then opens on the newer one, 3, and Back
    // leads to 2.
    ShowHelpTopic(2, false);
    ShowHelpTopic(3, false);
    auto* window = OpenOnDesktop<CInterfaceContextHelp>();
    Frame();
    EXPECT_EQ(PageOf(*window), Built({HelpPageKind::Topic, 3}));

    Press(*window, HelpId::kBack);
    EXPECT_EQ(PageOf(*window), Built({HelpPageKind::Topic, 2}));
    Press(*window, HelpId::kIndex);
    // A default HelpPage stands for the index.
    EXPECT_EQ(PageOf(*window), Built({}));
    Press(*window, HelpId::kRecent);
    EXPECT_EQ(PageOf(*window), UniStrToUtf8(BuildRecentTopicsPage()));
    Frame();
    // The buffer has the window's own size and the tree is drawn at its origin, so the picture
    // holds the window and nothing around it. It is saved for viewing and not compared.
    const PixelBuffer picture({window->width, window->height});
    window->BlitTreeInto(picture.View(), {});
    SaveScreenshot("help-window", picture.View());

    // A static_cast keeps a null pointer null, so the check after it still catches an empty
    // handle.
    auto* entry = static_cast<CTextArea*>(window->searchEntry.Get());
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->textFlags, TextFlag::kEditable | TextFlag::kSingleLine);
    // The click gives the entry the keyboard; without it the typed word would not go there.
    Click(entry->ScreenPosition() + Point{4, 4});
    Type(u"journal");
    // Key 13 is Enter, which runs the search just as the Search button does further down. The
    // entry keeps the keyboard afterwards, so another word can follow.
    Key(13);
    Frame();
    EXPECT_EQ(PageOf(*window), Built({HelpPageKind::Search, 0, u"journal"}));
    EXPECT_EQ(state.keyboardFocus, entry);
    Press(*window, HelpId::kSearch);
    // The front of the history is the page shown last.
    EXPECT_EQ(Help::Get().history.front().kind, HelpPageKind::Search);

    // A resize rebuilds the layout and keeps the page on show.
    EXPECT_TRUE(window->ResizeTo(window->width + 60, window->height + 40));
    // pageText is read again through the window after the resize, while entry still points at the
    // old layout's element.
    ASSERT_TRUE(window->pageText);
    EXPECT_EQ(PageOf(*window), Built({HelpPageKind::Search, 0, u"journal"}));
}

TEST_F(HelpWindow, TheServerPlacesLocksAndKeepsOpenTheWindow)
{
    windows.PlaceHelpWindow(5); // No window: nothing happens.
    CInterfaceContextHelp* window = OpenContextHelp3D();
    ASSERT_NE(window, nullptr);
    const Size screen = Host().ScreenSize();
    // The free room is also the largest x at which the whole window fits: a window 300 wide on a
    // screen 800 wide could go up to 500, and its middle place would be 250.
    const int roomX = screen.width - window->width;
    const int roomY = screen.height - window->height;
    // Positions count along rows of three: 1 is top left, 3 top right, 5 the middle and 9 bottom
    // right. 0 is expected at the same place as 9.
    const struct {
        int position;
        Point at;
    } cases[] = {{1, {0, 0}}, {3, {roomX, 0}}, {5, {roomX / 2, roomY / 2}}, {9, {roomX, roomY}}, {0, {roomX, roomY}}};
    for (const auto& c : cases) {
        windows.PlaceHelpWindow(c.position);
        EXPECT_EQ(Point(window->x, window->y), c.at) << c.position;
    }

    windows.SetHelpMovable(false);
    // The lock shows in the events the window accepts: without the left drag it cannot be pulled
    // along.
    EXPECT_FALSE(window->AcceptsEvent(ElementEvent::kLeftDrag));
    windows.SetHelpMovable(true);
    EXPECT_TRUE(window->AcceptsEvent(ElementEvent::kLeftDrag));

    windows.SetHelpKeptOpen(true);
    // The return value tells whether the right click closed the window, and the lookup after it
    // confirms that.
    EXPECT_FALSE(window->OnRightClick(5, 5));
    EXPECT_EQ(FindContextHelp(), window);
    windows.SetHelpKeptOpen(false);
    EXPECT_TRUE(window->OnRightClick(5, 5));
    EXPECT_EQ(FindContextHelp(), nullptr);
}

TEST_F(HelpWindow, AHelpLinkShowsItsPageInTheTextThatHoldsItAndATopicLinkGoesToTheWindow)
{
    // This text area stands outside any help window, so a link that opened the window by mistake
    // would show in FindContextHelp.
    auto* text = CElement::Adopt(nullptr, std::make_unique<CTextArea>(0, 0, 0, 200, 100, 1, 0));
    FollowHelpLinkIn(text, u"?3");
    EXPECT_EQ(UniStrToUtf8(text->GetText()), Built({HelpPageKind::Topic, 3}));
    FollowHelpLinkIn(text, u"?RelatedTopics3");
    EXPECT_EQ(UniStrToUtf8(text->GetText()), Built({HelpPageKind::Related, 3}));
    // An unknown link leaves the page as it was.
    FollowHelpLinkIn(text, u"?nothing");
    EXPECT_EQ(UniStrToUtf8(text->GetText()), Built({HelpPageKind::Related, 3}));
    EXPECT_EQ(FindContextHelp(), nullptr);

    FollowHelpLinkIn(text, u"?ForceTopic2");
    ASSERT_NE(FindContextHelp(), nullptr);
    EXPECT_EQ(PageOf(*FindContextHelp()), Built({HelpPageKind::Topic, 2}));
}

TEST_F(HelpWindow, TheHelpRequestAsksTheStaffWithNoWords)
{
    // Taking the packets also empties the list, so whatever the setup sent is not counted below.
    TakeSentPackets();
    RequestHelp();
    const std::vector<Bytes> sent = TakeSentPackets();
    ASSERT_EQ(sent.size(), 1U);
    // Must hold before the first byte, the packet's id, can be read.
    ASSERT_FALSE(sent[0].empty());
    EXPECT_EQ(sent[0][0], 0x9B);
}
