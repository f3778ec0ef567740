/*
 * Drives the interface's widgets as a user would, with clicks, drags, typed keys and the wheel,
 * and then checks their values, positions, pixels and sent packets. Each test gets its own
 * fixture, whose window comes from WidgetWindow::Open() and holds the widgets that the tests look
 * up by id. A widget that the window lacks is made in the test and adopted into it, or into a
 * window of its own. Input acts at once, while Frame() draws, so tests call Frame() where a check
 * or a later click needs the drawn state. Elements that may die during a test are watched through
 * WeakHandle.
 */
#include <gtest/gtest.h>

#include <utility>

#include "client3d/ui/buttons.h"
#include "client3d/ui/callbacks.h"
#include "client3d/ui/lists.h"
#include "client3d/ui/slider.h"
#include "client3d/ui/text_elements.h"
#include "client3d/windows/game/hud/game_callbacks.h"
#include "client3d/windows/options/layout_buttons.h"
#include "support/pixels/screenshot.h"
#include "support/sent_packets.h"
#include "support3d/interface_fixture.h"
#include "support3d/widget_window.h"
#include "world/objects/target_mode.h"

namespace {

/// What a window heard from its children.
class Listener : public CInterfaceGump {
public:
    // Copies plain numbers out of the sender and the message, so what was heard stays readable
    // after the sender is closed.
    bool Notify(CElement* sender, const CElementValue& message, CElement* /*from*/) override
    {
        heard.push_back({sender->id, message.kind, message.value});
        return true;
    }
    struct Heard {
        int id;
        int kind;
        int value;
        bool operator==(const Heard&) const = default;
    };
    std::vector<Heard> heard;
};

// Gives screen coordinates, worked out at the moment of the call, so ask again after anything
// moves. Halves are rounded down: an element of 60 by 22 at (100, 50) gives (130, 61).
Point CentreOf(const CElement* element)
{
    return element->ScreenPosition() + Point{element->width / 2, element->height / 2};
}

} // namespace

struct Widgets : InterfaceFixture, testing::Test {
    // The cast is unchecked, so T has to match what the window made under that id. An id that is
    // not found comes back as null, which is why several tests assert on the result before they
    // use it.
    template <class T>
    T* Child(int id)
    {
        return static_cast<T*>(window->FindChildById(id));
    }

    // Initialised after the base classes, so the fixture's own state is already there when the
    // window opens.
    CInterfaceGump* window = WidgetWindow::Open();
};

TEST_F(Widgets, TheWindowHoldsOneOfEachAndDrawsAsOneQuadPerPicture)
{
    for (const int id : {WidgetWindow::kButton, WidgetWindow::kToggle, WidgetWindow::kRadio, WidgetWindow::kHSlider,
                         WidgetWindow::kVSlider, WidgetWindow::kList, WidgetWindow::kTextArea, WidgetWindow::kEntry,
                         WidgetWindow::kInterfaceButton, WidgetWindow::kLayoutButton})
        EXPECT_NE(window->FindChildById(id), nullptr) << id;
    Frame();
    EXPECT_TRUE(display.WasShown(window));
    EXPECT_TRUE(display.WasShown(window->FindChildById(WidgetWindow::kButton)));
    // The frame before this one has already loaded every picture. The next one must therefore list
    // just as many quads and mark none of them as changed.
    const std::size_t shown = display.frame.size();
    Frame();
    EXPECT_EQ(display.frame.size(), shown);
    for (const auto& quad : display.frame)
        EXPECT_FALSE(quad.changed) << "nothing changed, so nothing is loaded again";
}

TEST_F(Widgets, TheWindowComposesItsPartsOverItsFrame)
{
    // The arguments run minimum, value, maximum, so the sliders stand at 30 and 70 of 100 in the
    // picture.
    Child<CHSlider>(WidgetWindow::kHSlider)->SetRange(0, 30, 100);
    Child<CVSlider>(WidgetWindow::kVSlider)->SetRange(0, 70, 100);
    Child<CToggle>(WidgetWindow::kToggle)->SetValue(1);
    Child<CTextArea>(WidgetWindow::kEntry)->SetText(u"An entry field");
    // Rows are 18 high, so 18 + 4 falls in the second row and selects it.
    Click(Child<CElement>(WidgetWindow::kList)->ScreenPosition() + Point{10, 18 + 4});
    MoveTo(Child<CElement>(WidgetWindow::kLayoutButton)->ScreenPosition() + Point{10, 10});
    Frame();
    const PixelBuffer picture({window->width, window->height});
    window->BlitTreeInto(picture.View(), {});
    SaveScreenshot("widget-window", picture.View());
    // The picture's origin is the window's corner, so a child's place in it is its screen position
    // less the window's. The inside offset then counts from the child's own corner.
    const auto at = [&](int id, Point inside) {
        const CElement* child = window->FindDescendantById(id);
        return picture.View().Get(child->ScreenPosition() - window->ScreenPosition() + inside);
    };
    // The OK button's art covers the frame under it, and the frame shows where no widget is.
    EXPECT_NE(at(WidgetWindow::kButton, {32, 11}), picture.View().Get({8, 300}));
    // Both samples also have to be non-zero. The inequality alone would hold if just one of the
    // two, button or frame, had been drawn.
    EXPECT_NE(picture.View().Get({8, 300}), 0);
    EXPECT_NE(at(WidgetWindow::kButton, {32, 11}), 0);
}

TEST_F(Widgets, AListSelectsByClickAndScrollsByItsBarsArrowsAndTheWheel)
{
    auto* list = Child<CVList>(WidgetWindow::kList);
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->GetItemCount(), WidgetWindow::kRows);
    CElement* bar = list->verticalBar.Get();
    ASSERT_NE(bar, nullptr) << "twelve rows of 18 do not fit in 100";
    EXPECT_EQ(bar->x + bar->width, list->width);
    EXPECT_EQ(bar->GetValue(), bar->GetMax()) << "a vertical bar has its maximum at the top";

    Frame();
    // 18 * 2 + 5 is 41, which lies in the row that spans 36 to 53, so index 2 is chosen.
    Click(list->ScreenPosition() + Point{20, 18 * 2 + 5});
    EXPECT_EQ(list->GetValue(), 2);
    EXPECT_EQ(list->selectedItem.Get(), list->ItemAt(2));
    // A choice from elsewhere moves the box as a click does; the mouse leaves, and takes its own box along.
    MoveTo({0, 0});
    Frame();
    // Samples the top edge of a row's box, three pixels in from the item's left. The row's place
    // is taken as row * 18 without the scroll offset, so this holds just while the list is
    // scrolled to the top.
    const auto boxAt = [&](int row) { return list->overlay->Buffer().At({list->ItemAt(row)->x + 3, row * 18}); };
    EXPECT_EQ(boxAt(2), 0xFFFF);
    list->SetValue(4);
    EXPECT_EQ(boxAt(4), 0xFFFF);
    EXPECT_EQ(boxAt(2), 0);

    // The lower arrow takes one off, which moves the rows up; the upper one adds it back.
    Click(CentreOf(bar->FindChildById(CInterfaceScrollBarGump::kUpButtonId)));
    // The button found by kUpButtonId lowers the value, which raises the offset. The one found by
    // kDownButtonId undoes both.
    EXPECT_EQ(bar->GetValue(), bar->GetMax() - 1);
    EXPECT_GT(list->verticalOffset, 0);
    Click(CentreOf(bar->FindChildById(CInterfaceScrollBarGump::kDownButtonId)));
    EXPECT_EQ(bar->GetValue(), bar->GetMax());
    EXPECT_EQ(list->verticalOffset, 0);
    bar->SetValue(bar->GetMin());
    Frame();
    // The largest offset is the height of all rows less that of the view. Twelve rows make 216, so
    // a view that ends at 100 would give 116.
    EXPECT_EQ(list->verticalOffset, 18 * WidgetWindow::kRows - list->GetViewRect().bottom)
        << "at the bar's minimum the last row is at the bottom";
    // An item's y already has the scroll taken off. With the numbers above, the last row sits at
    // 198 - 116 = 82 and ends at 100.
    EXPECT_EQ(list->ItemAt(WidgetWindow::kRows - 1)->y + 18, list->GetViewRect().bottom);

    // A positive turn scrolls towards the top, so it is tried from the bottom, where there is room
    // to move.
    input.Wheel(240, CentreOf(list));
    Frame();
    EXPECT_LT(list->verticalOffset, 18 * WidgetWindow::kRows - list->GetViewRect().bottom);

    // Removing items relayouts; an empty list has nothing to divide by.
    while (list->GetItemCount() > 0)
        list->RemoveItemAt(0, true);
    list->Layout();
    Frame();
    EXPECT_EQ(list->GetItemCount(), 0);
    EXPECT_EQ(list->ItemAtPoint({5, 5}), nullptr);

    // A list that is emptied and filled again counts what it holds, whenever the closed rows go.
    for (int refill = 0; refill < 2; ++refill) {
        for (int row = 0; row < 3; ++row)
            list->AddItem(std::make_unique<CSimpleText>(0, 0, 0, 30, 18, 1, 0));
        EXPECT_EQ(list->GetItemCount(), 3);
        // No frame runs between this and the next refill, so the count has to be right at once and
        // may not wait for a frame to tidy up.
        list->Clear();
        EXPECT_EQ(list->GetItemCount(), 0);
    }
    // Here a frame does follow the refill, and it must leave the new row in place.
    list->AddItem(std::make_unique<CSimpleText>(0, 0, 0, 30, 18, 1, 0));
    Frame();
    EXPECT_EQ(list->GetItemCount(), 1);
}

TEST_F(Widgets, SlidersStepOnTrackClicksFollowTheirThumbAndKeepTheMaximumOfAVerticalOneAtTheTop)
{
    auto* slider = Child<CHSlider>(WidgetWindow::kHSlider);
    slider->SetRange(0, 50, 100);
    Frame();
    ASSERT_NE(slider->thumb, nullptr);
    // Two pixels from the right end is on the track beyond the thumb, so the value steps up by
    // ten, from 50 to 60. The click near the left end below takes the ten off again.
    Click(slider->ScreenPosition() + Point{slider->width - 2, slider->height / 2});
    EXPECT_EQ(slider->GetValue(), 60);
    Click(slider->ScreenPosition() + Point{1, slider->height / 2});
    EXPECT_EQ(slider->GetValue(), 50);
    // The drag ends 40 pixels beyond the slider, which shows that the value stops at the maximum.
    Drag(CentreOf(slider->thumb), slider->ScreenPosition() + Point{slider->width + 40, slider->height / 2});
    EXPECT_EQ(slider->GetValue(), 100);

    auto* vertical = Child<CVSlider>(WidgetWindow::kVSlider);
    vertical->SetRange(0, 0, 10);
    Frame();
    // At the minimum the thumb's lower edge meets the slider's, and at the maximum, below, its top
    // is at 0. The value thus grows upwards, against the direction of y.
    EXPECT_EQ(vertical->thumb->y + vertical->thumb->height, vertical->height);
    vertical->SetValue(10);
    EXPECT_EQ(vertical->thumb->y, 0);

    // Empty ranges and equal ends divide by nothing.
    for (const auto& [low, high] : {std::pair{0, 0}, {7, 7}}) {
        // With both ends the same, high - low is zero, and a place on the track cannot be turned
        // into a value by dividing by it. Clicks and drags must leave the value at that one end.
        vertical->SetRange(low, low, high);
        Click(CentreOf(vertical));
        Drag(CentreOf(vertical->thumb), CentreOf(vertical->thumb) + Point{0, 30});
        EXPECT_EQ(vertical->GetValue(), low);
    }
    // A track whose art is missing has no size to step by: the slider is made without it.
    for (const bool horizontal : {true, false}) {
        // The two branches give different slider types, so one is cast to the common base for the
        // conditional to have a single type.
        CBaseSlider* bare =
            horizontal ? static_cast<CBaseSlider*>(OpenOnDesktop<CHSlider>(330, 0, 0, 80, 16, 0, 9, 0, 40015, nullptr))
                       : OpenOnDesktop<CVSlider>(330, 0, 0, 16, 80, 0, 9, 0, 254, nullptr);
        bare->SetContainer(window);
        EXPECT_NE(bare->thumb, nullptr);
    }
}

TEST_F(Widgets, ZoomSlidersFollowTheZoomWithTheirMaximumNearest)
{
    auto* zoom = CElement::Adopt(window, std::make_unique<CHSlider>(120011, 0, 0, 80, 16, 0, 9, 0, 40015, nullptr));
    // FollowZoomWithSliders is not handed the slider, so it has to find it among the open elements
    // by itself.
    zoom->SetRange(0, 0, 100);
    // The place falls evenly from 100 at distance 4 to 0 at the farthest distance, 20. Distance 12
    // gives (20 - 12) / (20 - 4), which is half, so 50. Distance 30 lies beyond the end and stays
    // at 0.
    for (const auto& [distance, place] : {std::pair{4.0F, 100}, {20.0F, 0}, {12.0F, 50}, {30.0F, 0}}) {
        FollowZoomWithSliders(distance, 20.0F);
        EXPECT_EQ(zoom->GetValue(), place) << distance;
    }
}

TEST_F(Widgets, AnEditableAreaTakesTypingWrapsScrollsAndCutsAndPastesWhatIsSelected)
{
    auto* area = Child<CTextArea>(WidgetWindow::kTextArea);
    area->SetText(u"");
    Click(CentreOf(area));
    ASSERT_EQ(state.keyboardFocus, area);
    Type(u"a <b> c");
    EXPECT_EQ(area->PlainText(), u"a <b> c");
    EXPECT_EQ(area->Lines()[0], u"a &ltb&gt c") << "angles are stored escaped";
    // The three presses take the "c", the space and the closing angle. That angle is stored as
    // several characters, yet one press removes it whole.
    Key(TextKey::kBackspace);
    Key(TextKey::kBackspace);
    Key(TextKey::kBackspace);
    EXPECT_EQ(area->PlainText(), u"a <b");

    // Two lines; select from the middle of the first to the end of the second and cut it.
    Key(TextKey::kEnter);
    Type(u"second");
    area->SetCaret({1, 0}, {6, 1});
    // The shift state is set by hand and stays on for Delete, which then cuts, and for both
    // Inserts, which then paste. It has to be off again before the plain typing that follows.
    state.pointer.shift = true;
    Key(TextKey::kDelete);
    // The clipboard holds the stored form, with the angle still escaped and the lines joined by a
    // line break. PlainText turns it back after the paste.
    EXPECT_EQ(area->Clipboard(), u" &ltb\nsecond");
    EXPECT_EQ(area->PlainText(), u"a");
    // Paste it back, twice; an area has a clipboard of its own.
    Key(TextKey::kInsert);
    Key(TextKey::kInsert);
    state.pointer.shift = false;
    // Each paste leaves the caret behind what it put in, so the second copy starts straight after
    // the first "second".
    EXPECT_EQ(area->PlainText(), u"a <b\nsecond <b\nsecond");

    // Long text wraps into more rows than fit: a scroll bar comes, and the caret is kept in view.
    for (int i = 0; i < 30; ++i)
        Type(u"wrapping words ");
    Frame();
    ASSERT_NE(area->scrollBar.Get(), nullptr);
    Type(u"end");
    Frame();
    EXPECT_GT(area->scrollOffset, 0);
    // The bar follows: its slider is no longer at the top.
    EXPECT_LT(area->scrollBar->GetValue(), area->scrollBar->GetMax());
    Key(TextKey::kHome);
    Frame();
    // Home brings the view back to the very first row, although the caret stood many wrapped rows
    // further down.
    EXPECT_EQ(area->scrollOffset, 0);
}

TEST_F(Widgets, WhileTargetingAPressOnAWindowsTextPicksTheObjectItShowsAndEscapeCancels)
{
    constexpr Serial kShown = 40;
    EnterAt({100, 100, 0});
    AddMobile(kShown, {101, 100, 0});
    auto* area = Child<CTextArea>(WidgetWindow::kTextArea);
    // True when the click ended target mode and sent exactly one packet that starts with 0x6C. The
    // size is tested before the packet is read, so an empty list is not indexed.
    const auto targeted = [&] {
        EnterTargetMode(SendTargetResponse);
        // Drops whatever was sent up to here, so that the count below covers the click alone.
        TakeSentPackets();
        Click(CentreOf(area));
        const std::vector<Bytes> sent = TakeSentPackets();
        return !IsTargetMode() && sent.size() == 1 && sent[0][0] == 0x6C;
    };
    // A window that shows no object leaves the cursor up, and the press edits as ever.
    EXPECT_FALSE(targeted());
    EXPECT_EQ(state.keyboardFocus, area);
    // The refused pick left target mode on and the text focused. Both are undone, or the next
    // round would start in target mode and its focus check would prove nothing.
    LeaveTargetMode();
    ReleaseKeyboardFocus(area);

    window->RegisterReference(kShown);
    EXPECT_TRUE(targeted());
    EXPECT_NE(state.keyboardFocus, area) << "the press went to the cursor, not to the text";

    // The text has the focus here, so this also shows that Escape reaches the cursor while a text
    // field is being edited.
    SetKeyboardFocus(area);
    EnterTargetMode(SendTargetResponse);
    TakeSentPackets();
    Key(TextKey::kEscape);
    EXPECT_FALSE(IsTargetMode());
    EXPECT_EQ(TakeSentPackets().size(), 1U) << "the cancel goes to the server";
    EXPECT_EQ(state.keyboardFocus, nullptr);
}

TEST_F(Widgets, ASelectionReadsAsLightGlyphsOnABlockOfTheTextColour)
{
    auto* area = Child<CTextArea>(WidgetWindow::kTextArea);
    area->SetText(u"Selected words");
    Click(CentreOf(area));
    // "Selected words" has 14 characters, so the selection covers the whole line.
    area->SetCaret({0, 0}, {14, 0});
    Frame();
    int block = 0, glyphs = 0;
    // One text row is 18 pixels high, so this looks at the first row and no further.
    for (int y = 0; y < 18; ++y)
        for (int x = 0; x < area->contentWidth; ++x) {
            const Pixel p = area->Buffer().At({x, y});
            // Pixels in the text's colour count as block, and other non-zero ones count as glyph.
            // Clear pixels count as neither.
            block += p == area->colour;
            glyphs += p != 0 && p != area->colour;
        }
    // Inverting a clear buffer would turn the background and the glyphs alike to white.
    EXPECT_GT(block, glyphs);
    EXPECT_GT(glyphs, 0);
}

TEST_F(Widgets, PastingAndTypingStopAtTheLengthAndAnEmptyClipboardPastesNothing)
{
    auto* entry = Child<CTextArea>(WidgetWindow::kEntry);
    entry->SetMaxLength(8);
    Click(CentreOf(entry));
    // Nothing has been cut in this field yet, so the paste has nothing to put in.
    state.pointer.shift = true;
    Key(TextKey::kInsert);
    state.pointer.shift = false;
    EXPECT_EQ(entry->PlainText(), u"");
    Type(u"abcdef");
    entry->SetCaret({0, 0}, {6, 0});
    state.pointer.shift = true;
    Key(TextKey::kDelete);
    Key(TextKey::kInsert);
    // The cut emptied the field and the first paste brought six characters back. With a limit of 8
    // there is room for two more, so this paste is cut short to "ab".
    Key(TextKey::kInsert);
    state.pointer.shift = false;
    EXPECT_EQ(entry->PlainText(), u"abcdefab");
    Type(u"z");
    EXPECT_EQ(entry->PlainText(), u"abcdefab");
    // Enter in a full area adds no line.
    auto* full = CElement::Adopt(
        window, std::make_unique<CTextArea>(45, 0, 0, 100, 60, 1, TextFlag::kEditable | TextFlag::kPlainText));
    full->SetMaxLength(3);
    SetKeyboardFocus(full);
    Type(u"abcd");
    Key(TextKey::kEnter);
    EXPECT_EQ(full->PlainText(), u"abc");
    // Enter that makes a line keeps the element's text up to date.
    full->SetMaxLength(10);
    // The limit is now 10 and the text has 3 characters, so the line break fits.
    Key(TextKey::kEnter);
    EXPECT_EQ(full->text, u"abc\n");

    // Enter in a single-line field submits it, with its text up to date.
    auto* listener = CElement::Adopt(nullptr, std::make_unique<Listener>());
    auto* field = CElement::Adopt(
        listener, std::make_unique<CTextArea>(44, 0, 0, 100, 18, 1, TextFlag::kEditable | TextFlag::kSingleLine));
    SetKeyboardFocus(field);
    Type(u"go");
    Key(TextKey::kEnter);
    // Stops the test here if nothing was heard, since back() on an empty vector is undefined.
    ASSERT_FALSE(listener->heard.empty());
    // Looks at the last message alone, as the typing before it may have sent others.
    EXPECT_EQ(listener->heard.back().kind, CElementValue::kSubmitted);
    EXPECT_EQ(field->text, u"go");
}

TEST_F(Widgets, LookButtonsTakeTheMouseForTheirTextAndShowTheLookOfTheirState)
{
    std::vector<int> pressed;
    auto* button = Child<CInterfaceButton>(WidgetWindow::kInterfaceButton);
    ASSERT_NE(button, nullptr);
    CElement* label = button->FindChildById(ElementId::kLabelText);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->GetText(), u"Interface");
    // The label lies on top of the button, but a hit at its centre has to give the button, or a
    // press on the text would be lost to it.
    EXPECT_EQ(HitTestInterface(CentreOf(label).x, CentreOf(label).y, nullptr, false, false), button);
    // Taken near the corner, away from the label, and before the mouse arrives, to have something
    // to compare the hovered look with.
    const Pixel normal = button->Buffer().At({1, 1});
    MoveTo(CentreOf(button));
    button->Refresh();
    EXPECT_NE(button->Buffer().At({1, 1}), normal) << "hovered";

    auto* layout = Child<CLayoutButton>(WidgetWindow::kLayoutButton);
    ASSERT_NE(layout, nullptr);
    MoveTo({0, 0});
    layout->Refresh();
    // Counts from the last child backwards and gives the index of the visible one, or -1 if none
    // is. By that count 0 is the picture at rest, 1 the pressed one and 2 the hovered one.
    const auto shownPicture = [&] {
        int index = 0, shown = -1;
        for (CElement* child = layout->LastChild(); child != nullptr; child = child->PreviousSibling(), ++index)
            if (child->visible)
                shown = index;
        return shown;
    };
    EXPECT_EQ(shownPicture(), 0);
    MoveTo(CentreOf(layout));
    layout->Refresh();
    EXPECT_EQ(shownPicture(), 2);
    input.ButtonDown(MouseButton::Left, CentreOf(layout));
    EXPECT_EQ(shownPicture(), 1);
    input.ButtonUp(MouseButton::Left, CentreOf(layout));
    (void)pressed;
}

TEST_F(Widgets, TablesAndListsWithoutRoomDivideByNothing)
{
    // The sizes are zero both ways, zero one way, negative, so large that their product overflows
    // an int, and lastly an ordinary two by two.
    for (const auto& [columns, rows] : {std::pair{0, 0}, {0, 3}, {3, 0}, {-5, 2}, {2000000000, 2000000000}, {2, 2}}) {
        auto tableMade = std::make_unique<CTableList>(300, 10, 10, 100, 60, columns, rows, 0, u"vscrollbar",
                                                      u"hscrollbar", nullptr, nullptr);
        auto* table = tableMade.get();
        CElement::Adopt(window, std::move(tableMade));
        for (int i = 0; i < 5; ++i)
            table->AddItem(std::make_unique<CSimpleText>(0, 0, 0, 30, 18, 1, 0), i == 4);
        // The huge column count has to be cut down to what a buffer's side can hold.
        EXPECT_LE(table->columns, ElementBuffer::kMaxSide);
        // Minimum, value and maximum are equal in these calls, so there is no range to divide by.
        // Nothing is checked afterwards: the calls just have to return.
        table->ScrollVertical(0, 0, 0);
        table->ScrollHorizontal(5, 5, 5);
        table->ItemAtPoint({5, 5});
        CloseElement(table);
    }
    auto* list = Child<CVList>(WidgetWindow::kList);
    list->ScrollVertical(0, 0, 0);
    list->ScrollHorizontal(3, 3, 3);
    list->SetRange(0, 0, 0);
    Frame();
}

TEST_F(Widgets, AKeyFieldTakesOneKeyByTheTableOfBothPrograms)
{
    auto* field =
        CElement::Adopt(window, std::make_unique<CKeyTextArea>(300, 10, 240, 100, 18, 0x7FFF, TextFlag::kEditable));
    SetKeyboardFocus(field);
    // Function keys follow one another, so F1 + 4 is F5, whose Windows virtual key code is 0x74.
    Key(CElement::kSpecialKey + static_cast<int>(::Key::F1) + 4);
    EXPECT_EQ(field->virtualKey, 0x74);
    EXPECT_EQ(field->text, u"F5");
    // Replaces the F5 instead of adding to it. The character is lower case, while virtual key
    // codes for letters are the upper case ones.
    Key('q');
    EXPECT_EQ(field->virtualKey, 'Q');
    EXPECT_EQ(field->text, u"Q");
    EXPECT_NE(field->keyData, 0U) << "with its scan code, as the macro files keep it";
}

TEST_F(Widgets, AToggleThatIsWholeLooksLaysItselfOutAnewUnderThePressThatFlipsIt)
{
    const auto look = [&](std::u16string_view name, std::u16string_view art) {
        state.definitions.Store(CUnicodeString(name),
                                {u"rect 0 0 60 22", CUnicodeString(u"sizablebackground 0 0 R B ") + CUnicodeString(art),
                                 u"textarea 30008 0 4 R 16 0"});
    };
    look(u"lookoff", u"3000 3001 3002 3003 3004 3005 3006 3007 3008 1");
    look(u"lookon", u"3600 3601 3602 3603 3604 3605 3606 3607 3608 1");
    int flips = 0;
    // The callback is a lambda without captures, so it cannot reach the local counter directly and
    // goes through this static pointer, which is set anew on each run.
    static int* counted = nullptr;
    counted = &flips;
    // The first three looks belong to value 0 and the last three to value 1.
    const std::array<CUnicodeString, 6> looks{u"lookoff", u"lookoff", u"lookoff", u"lookon", u"lookon", u"lookon"};
    auto* toggle =
        CElement::Adopt(window, std::make_unique<CInterfaceToggle>(
                                    220, 200, 205, 60, 22, 0, looks, [](CElement*) { ++*counted; }, u"Off", u"On"));
    Frame();
    // Finds the label afresh on every call, because a flip replaces it and a kept pointer would
    // dangle.
    const auto labelText = [&] {
        const CElement* label = toggle->FindChildById(ElementId::kLabelText);
        return label != nullptr ? CUnicodeString(label->GetText()) : CUnicodeString(u"(none)");
    };
    EXPECT_EQ(labelText(), u"Off");
    // The toggle's own press and click lay its look out anew, under the input layer's walk.
    ASSERT_EQ(HitTestInterface(CentreOf(toggle).x, CentreOf(toggle).y, nullptr, false, false), toggle);
    // A weak handle turns empty when its element is destroyed, which a plain pointer could not
    // show.
    WeakHandle<CElement> oldLook = toggle->FirstChild();
    ASSERT_TRUE(oldLook);
    Click(CentreOf(toggle));
    EXPECT_EQ(toggle->GetValue(), 1);
    EXPECT_EQ(flips, 1);
    EXPECT_FALSE(oldLook) << "the old look is gone";
    EXPECT_EQ(labelText(), u"On");
    Frame();
    Click(CentreOf(toggle));
    EXPECT_EQ(toggle->GetValue(), 0);
    EXPECT_EQ(labelText(), u"Off");
    Frame();
}

TEST_F(Widgets, AFlashingButtonStartsNormalThenTakesTurnsAndAHoldableOneRepeatsWhileHeld)
{
    static int calls = 0;
    // The static outlives the test, so it is reset for a run that repeats it in the same process.
    calls = 0;
    state.registry.AddCallback(310, CallbackKind::kButton, [](CElement*) { ++calls; });
    // The flash times are given lit first, then normal: 500 ms lit and 250 ms normal.
    state.definitions.Store(u"flashy", {u"rect 0 0 200 60", u"button 310 10 10 1153 1155 1154 0 0",
                                        u"setbuttonflash 500 250", u"setbuttonholdable"});
    auto gumpMade = std::make_unique<CInterfaceGump>();
    auto* gump = gumpMade.get();
    BuildFromInterfaceDef(gump, u"flashy", 0, BuildFlag::kNoAttach);
    gump->x = 500;
    CElement::Adopt(nullptr, std::move(gumpMade));
    auto* button = static_cast<CButtonBase*>(gump->FindChildById(310));
    ASSERT_NE(button, nullptr);
    // Keeps the mouse off the button, so that hovering does not change the look that is sampled as
    // normal.
    MoveTo({0, 0});
    Frame();
    const Pixel normal = button->Buffer().At({button->width / 2, 3});
    // Waits, draws, and checks that the drawn pixel agrees with LooksLit before it answers with
    // the flash phase. The waits add up over the calls below to 0, 240, 260, 740 and 770 ms. The
    // lit phase runs from 250 to 750, so just the third and fourth calls find it lit.
    const auto lit = [&](Ticks after) {
        Wait(after);
        Frame();
        EXPECT_EQ(button->LooksLit(), button->Buffer().At({button->width / 2, 3}) != normal);
        return button->IsFlashLit();
    };
    EXPECT_FALSE(lit(0));
    EXPECT_FALSE(lit(240));
    EXPECT_TRUE(lit(20)) << "the normal phase lasts 250 ms";
    EXPECT_TRUE(lit(480));
    EXPECT_FALSE(lit(30)) << "the lit phase lasts 500 ms";

    // Held past the double-click time, the callback runs on every frame; a click runs it once more.
    const Point on = CentreOf(button);
    input.MouseMove(on);
    input.ButtonDown(MouseButton::Left, on);
    for (int frame = 0; frame < 3; ++frame) {
        Wait(InterfaceInput::kDoubleClickTime + 1);
        Frame();
    }
    EXPECT_GE(calls, 2);
    // The count at the moment of release, so that calls made during the hold are not taken for
    // further ones.
    const int held = calls;
    input.ButtonUp(MouseButton::Left, on);
    Wait(InterfaceInput::kDoubleClickTime + 1);
    Frame();
    EXPECT_LE(calls, held + 1);
}

TEST_F(Widgets, AListRefilledAndWindowsClosedFromTheirOwnWidgetsCallbacksAreNotTouchedAgain)
{
    const auto openWindow = [](int atX) {
        auto gumpMade = std::make_unique<CInterfaceGump>();
        auto* gump = gumpMade.get();
        gump->x = atX;
        gump->y = 300;
        gump->width = 150;
        gump->height = 100;
        CElement::Adopt(nullptr, std::move(gumpMade));
        return gump;
    };
    // A list that lays itself out anew from its selection callback, as a folder list does.
    auto* list = CElement::Adopt(
        openWindow(460),
        std::make_unique<CVList>(
            320, 10, 10, 100, 60, ListFlag::kClickSelects | ListFlag::kHighlights, u"vscrollbar", u"hscrollbar",
            [](CElement* element) {
                // Runs while the list is still handling the click, and Clear closes the very row
                // that was clicked. The list must not go back to that row afterwards.
                auto* self = static_cast<CBaseList*>(element);
                self->Clear();
                for (int row = 0; row < 5; ++row)
                    self->AddItem(std::make_unique<CSimpleText>(0, 0, 0, 60, 18, 1, 0), row == 4);
            },
            nullptr));
    for (int row = 0; row < 2; ++row)
        list->AddItem(std::make_unique<CSimpleText>(0, 0, 0, 60, 18, 1, 0), row == 1);
    Frame();
    WeakHandle<CElement> clicked = list->ItemAt(1);
    Click(list->ScreenPosition() + Point{10, 18 + 5});
    EXPECT_FALSE(clicked);
    EXPECT_EQ(list->GetItemCount(), 5);
    EXPECT_EQ(list->GetValue(), -1) << "the chosen row went with the others";
    // Five rows of 18 make 90, and the list is 60 high.
    ASSERT_NE(list->verticalBar.Get(), nullptr) << "five rows do not fit";
    Frame();

    // A toggle and a slider whose callbacks close their own windows.
    CInterfaceGump* toggleWindow = openWindow(100);
    // CloseRootGump as the callback takes the toggle's window away while the toggle is still
    // dealing with the click.
    auto* toggle = CElement::Adopt(
        toggleWindow, std::make_unique<CToggle>(321, 10, 10, 0, std::array<GumpArtId, 6>{210, 210, 210, 211, 211, 211},
                                                0, 0, CloseRootGump, u"", std::nullopt));
    CInterfaceGump* sliderWindow = openWindow(280);
    auto* slider = CElement::Adopt(sliderWindow,
                                   std::make_unique<CHSlider>(322, 10, 10, 120, 16, 0, 40014, 0, 40015, CloseRootGump));
    Frame();
    // Taken before the input, since the plain pointers to these windows and their widgets dangle
    // once the callbacks have run. Nothing below may follow them after that.
    WeakHandle<CElement> first = toggleWindow, second = sliderWindow;
    Click(CentreOf(toggle));
    EXPECT_FALSE(first);
    Drag(CentreOf(slider->thumb), CentreOf(slider) + Point{40, 0});
    EXPECT_FALSE(second);
    // One more frame shows that drawing no longer reaches for the closed windows.
    Frame();
}

TEST_F(Widgets, TogglesFlipRadioButtonsOfAGroupExcludeEachOtherAndAKnobTurnsWithItsValue)
{
    auto* toggle = Child<CToggle>(WidgetWindow::kToggle);
    const int before = toggle->GetValue();
    Click(CentreOf(toggle));
    EXPECT_NE(toggle->GetValue(), before);
    Click(CentreOf(toggle));
    EXPECT_EQ(toggle->GetValue(), before);

    auto* a = Child<CRadioButton>(WidgetWindow::kRadio);
    // Both radio buttons share one id, so passing the first makes the search carry on after it and
    // find the second.
    auto* b = static_cast<CRadioButton*>(window->FindChildById(a, {WidgetWindow::kRadio}));
    ASSERT_NE(b, nullptr);
    Click(CentreOf(a));
    EXPECT_TRUE(a->IsSelected());
    EXPECT_FALSE(b->IsSelected());
    Click(CentreOf(b));
    EXPECT_TRUE(b->IsSelected());
    EXPECT_FALSE(a->IsSelected()) << "the group's value went to the other button";

    auto* three = CElement::Adopt(
        window, std::make_unique<CThreeWayToggle>(301, 300, 280, 0,
                                                  std::array<GumpArtId, 9>{210, 210, 210, 211, 211, 211, 210, 210, 210},
                                                  0, 0, nullptr, u"off", u"on", u"third"));
    // The value goes round: two clicks lead from 0 to 2 and the third brings it back to 0.
    for (const int expected : {1, 2, 0}) {
        Click(CentreOf(three));
        EXPECT_EQ(three->GetValue(), expected);
    }

    auto* knob = CElement::Adopt(window, std::make_unique<CSimpleKnob>(302, 300, 250, 2360, 0, 180, true, nullptr));
    knob->SetRange(0, 0, 100);
    knob->SetValue(50);
    // The knob turns from 0 to 180 degrees, so 50 of 100 puts it at 90.
    EXPECT_EQ(knob->Angle(), 90);
    knob->SetRange(5, 5, 5);
    knob->SetValue(5);
    EXPECT_EQ(knob->Angle(), 180) << "an empty range turns it to its end";
    // A knob whose art is missing has no size to divide by.
    auto* blind = CElement::Adopt(window, std::make_unique<CSimpleKnob>(303, 0, 0, 1, 0, 90, false, nullptr));
    // Called directly, as a knob without a size offers no place to drag it by. The test passes if
    // this returns.
    blind->OnLeftDrag(0, 0, 5, 5);
}

namespace {

Point dropPoint;

// The drop callback is a plain function, so it leaves its result in a variable outside the test.
// It notes the position at once because the copy is gone after the drop.
void RememberDrop(CElement* copy)
{
    dropPoint = copy->ScreenPosition();
}

} // namespace

TEST_F(Widgets, ADraggerLiftsACopyThatFollowsTheMouseAndIsGoneAfterTheDrop)
{
    dropPoint = {};
    auto* dragger = CElement::Adopt(window, std::make_unique<CDragger>(300, 280, 1153, 1153, RememberDrop, nullptr));
    const Point from = CentreOf(dragger);
    input.ButtonDown(MouseButton::Left, from);
    input.MouseMove(from + Point{10, 0});
    Frame();
    CDragger* copy = dragger->floating.Get();
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(state.topFront, copy);
    input.MouseMove({100, 400});
    Frame();
    EXPECT_EQ(CentreOf(copy), (Point{100, 400}));
    // Worked out while the copy still exists, since its size cannot be read after the release.
    const Point expected{100 - copy->width / 2, 400 - copy->height / 2};
    input.ButtonUp(MouseButton::Left, {100, 400});
    Frame();
    EXPECT_EQ(dropPoint, expected);
    EXPECT_FALSE(dragger->floating);
    EXPECT_EQ(dragger->Parent(), window) << "the dragger itself stays";
}

TEST_F(Widgets, APictureOfATreeCutsAListsItemsToItsViewAsTheScreenDoes)
{
    // Both bars are ruled out, so the whole 40 by 30 is view and the item of 60 by 50 sticks out
    // by 20 on each of two sides.
    auto* list = OpenOnDesktop<CVList>(301, 0, 0, 40, 30, ListFlag::kNeverVertical | ListFlag::kNeverHorizontal,
                                       u"vscrollbar", u"hscrollbar", nullptr, nullptr);
    auto* row = OpenOnDesktop<CElement>();
    row->width = 60;
    // The size has to be set before CreateBuffer, which is given none of its own.
    row->height = 50;
    row->CreateBuffer();
    row->Pixels().Fill({0, 0, 60, 50}, 0x801F);
    list->AddItem(row, true);
    // Larger than the item, so (45, 5) and (5, 35) are points the item would cover if it were not
    // cut.
    PixelBuffer picture({80, 80});
    list->BlitTreeInto(picture.View(), {});
    EXPECT_NE(*picture.View().Address({5, 5}), 0);
    EXPECT_EQ(*picture.View().Address({45, 5}), 0) << "right of the view";
    EXPECT_EQ(*picture.View().Address({5, 35}), 0) << "below the view";
    CloseElement(list);
}

namespace {

/// Writes down the problems that the interface reports, and shows none.
class ProblemHost : public InterfaceHost {
public:
    void ReportProblem(std::u16string_view text) override { problems.emplace_back(text); }
    std::vector<std::u16string> problems;
};

} // namespace

TEST_F(Widgets, ARolloverPaneDropsItsOldestLinesForANewOneButALineTooLongForItChangesNothing)
{
    ProblemHost host;
    // The host is a local object, so the old one has to be put back before the test returns, or
    // the state would keep a dangling pointer. The checks are EXPECTs for that reason too: a
    // failed ASSERT would leave before the restore.
    InterfaceHost* const before = std::exchange(state.host, &host);
    auto* pane = CElement::Adopt(window, std::make_unique<CRolloverTextArea>(302, 10, 10, 200, 60, 1, 40, 0));
    EXPECT_TRUE(pane->AppendText(u"first line", true, false));
    EXPECT_TRUE(pane->AppendText(u"second line", true, false));
    EXPECT_TRUE(pane->AppendText(u"third line", true, false));
    EXPECT_EQ(pane->buffer.find(u"first"), CUnicodeString::npos) << "the oldest went to make room";
    EXPECT_NE(pane->buffer.find(u"third line"), CUnicodeString::npos);
    const CUnicodeString kept = pane->buffer;

    // This line has 47 characters, so it would not fit in forty even if every older line were
    // dropped. It is refused before any of them goes.
    EXPECT_FALSE(pane->AppendText(u"a line that is far too long for a pane of forty", true, false));
    EXPECT_EQ(pane->buffer, kept);
    EXPECT_EQ(host.problems.size(), 1U) << "reported, without a box that waits";
    state.host = before;
}
