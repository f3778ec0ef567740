/*
 * Drives the controls of the client's windows with simulated mouse and keyboard input and checks
 * what they report and show. The fixture opens one window of 640 by 480, and each test adds its
 * controls to it, acts on them at screen positions and reads the result from a callback or the
 * control itself. Most callbacks lead to the shared counter `changes`, so a test that counts must
 * know what has already raised it. The last test puts many controls on one screen and takes a
 * picture of it.
 */
#include "client_support/window_test.h"

#include "client2d/ui/controls/choice_list.h"
#include "client2d/ui/controls/list_box.h"
#include "client2d/ui/controls/list_control.h"
#include "client2d/ui/controls/toggle.h"
#include "client2d/ui/dialogs/framed_window.h"
#include "client2d/ui/dialogs/waiting_gump.h"
#include "client2d/ui/pieces/pictures.h"
#include "client2d/ui/pieces/row_list.h"
#include "client2d/ui/window_gump.h"
#include "sample_data/catalog.h"
#include "settings/help_settings.h"
#include "settings/settings_in_use.h"
#include "world/objects/target_mode.h"

namespace {

constexpr ButtonArts kOk{1153, 1155, 1154};
constexpr GumpArtId kParchment = 3500, kPickerArt = 2445, kStripArt = 2485;

CUnicodeString Numbered(int number)
{
    return UniStrFromAscii(Format("Entry %d", number));
}

/// Everything is put on one window that covers the screen.
struct Controls : WindowTest {
    InputControl& FocusedField(InputOptions options, Size size = {200, 20})
    {
        auto& field = window.Add<InputControl>({10, 10}, size, options);
        field.onChanged = [this] { ++changes; };
        // The click gives the field the focus, without which the characters of a following Type()
        // would not reach it.
        Click(field);
        return field;
    }

    InputControl& Picker(Point at = {100, 100})
    {
        // Not focusable, so its text and number come from a list that is given this control as its
        // target, or from SetText().
        auto& picker = window.Add<InputControl>(
            at, InputArts{kPickerArt}, InputOptions{.mode = InputMode::Picker, .focusable = false, .centred = true});
        picker.onChanged = [this] { ++changes; };
        return picker;
    }

    static void Fill(ListBoxControl& list, int count)
    {
        for (int i = 0; i < count; ++i)
            list.AddItem(i, UniStrToAscii(Numbered(i)));
    }

    // Must stay above `panel`, whose initialiser already uses it: members are set up in the order
    // in which they are declared.
    CWindowGump& window = OpenGump<CWindowGump>(Point{}, Size{640, 480});
    CPanelGump& panel = window.Add<CPanelGump>({}, Size{640, 480}, kParchment);
    int changes = 0;
    GumpAction count = [this] { ++changes; };
};

TEST_F(Controls, AButtonActsOnceWhereverItIsReleased)
{
    auto& button = window.Add<CButtonGump>({50, 50}, kOk, count);
    // Letting go far from the button still counts as its click. The second click, at the place of
    // release, shows that the button no longer holds the mouse.
    Drag(Middle(button), {400, 400});
    Click({400, 400});
    EXPECT_EQ(changes, 1);
    // The hit test goes by the picture and not by its rectangle, so a transparent corner lets the
    // point through.
    EXPECT_NE(GumpAtPoint({50, 50}), &button) << "its round corner";

    button.SetDisabled(true);
    Click(button);
    EXPECT_EQ(changes, 1);

    auto& toggle = window.Add<CButtonGump>({150, 50}, kOk, count, ButtonKind::Toggle);
    Click(toggle);
    EXPECT_TRUE(toggle.IsDown());
    Click(toggle);
    EXPECT_FALSE(toggle.IsDown());
    // One from the first button and two from the toggle, which acts on the way down and on the way
    // up.
    EXPECT_EQ(changes, 3);
}

TEST_F(Controls, ACheckBoxFlipsUnlessDisabled)
{
    auto& box = window.Add<ToggleControl>({50, 50}, ToggleArts{}, false, u"Label", GumpFont::Ascii(4));
    EXPECT_EQ(box.Height(), GetGumpArtSize(ToggleArts{}.off).height) << "a taller label is cut";
    std::vector<bool> told;
    box.onChanged = [&](bool checked) { told.push_back(checked); };
    Click(box);
    box.SetDisabled(true);
    Click(box);
    // The single entry comes from the first click; the disabled box reports nothing.
    EXPECT_EQ(told, std::vector{true});
}

TEST_F(Controls, AScrollBarRepeatsOnItsTrackAndReportsItsThumb)
{
    auto& bar = window.Add<CScrollBarControl>({10, 0}, 160);
    int arrows = 0;
    std::pair<int, int> scrolled;
    bar.onArrow = [&](bool down) { arrows += down ? 1 : -1; };
    bar.onScroll = [&](int position, int range) { scrolled = {position, range}; };

    Press({15, 100}); // Two idle calls a frame, of which the first five are a pause.
    RunFrames(3);
    Release({15, 100});
    // Gives a bar that went on repeating after the release the time to overshoot the 4.
    RunFrames(3);
    EXPECT_EQ(arrows, 4);

    // 5 of 10 puts the thumb halfway along its track.
    bar.SetThumbPosition(5, 10);
    const CGump& thumb = ChildWithArt(bar, kScrollThumbArt);
    EXPECT_EQ(thumb.Position().y, 70);
    Drag(Middle(thumb), {300, 470});
    // The thumb stops at the end of the track however far the mouse goes. The report is in
    // hundredths of the way, not in the range of 10 set above.
    EXPECT_EQ(scrolled, std::pair(100, 100));
    // A drag that begins on the thumb must not carry the window along.
    EXPECT_EQ(window.Position(), Point{});
}

TEST_F(Controls, AFieldEditsAndFilters)
{
    const struct {
        // `maximum` limits the length of a text but the value of a number. With 100, `1x000` loses
        // the x, grows to 100 and refuses the last 0, as 1000 is too large. With 0xFFFFFFFF, the
        // tenth digit of 4294967296 would pass the limit by one, so nine digits remain.
        InputOptions options;
        std::u16string_view typed;
        // A number field never becomes empty: three backspaces on `10` leave 1, then 0, then still
        // 0. The default font drops the Cyrillic letter, which GumpFont::Unicode(1) accepts.
        std::u16string_view text;
    } cases[] = {
        {{}, u"abd\uE025c\uE024\uE02E\b\uE023e\uE026", u"bcde"},
        {{}, u"\b\uE02Eé\u0416", u"é"},
        {{.font = GumpFont::Unicode(1)}, u"é\u0416\uE02D", u"é\u0416"},
        {{.maximum = 3}, u"abcd", u"abc"},
        {{.filter = InputFilter::NameCharacters}, u"O'Neil! 2", u"O'Neil 2"},
        {{.filter = InputFilter::LettersAndDigits}, u"O'Neil! 2", u"ONeil2"},
        {{.mode = InputMode::Picker}, u"ab\uE024c", u"abc"},
        {{.disabled = true}, u"ab", u""},
        {{.mode = InputMode::Number, .maximum = 100}, u"1x000", u"100"},
        {{.mode = InputMode::Number, .maximum = 100}, u"10\b\b\b", u"0"},
        {{.mode = InputMode::Number, .maximum = 0xFFFFFFFF}, u"4294967296", u"429496729"},
    };
    for (const auto& [options, typed, text] : cases) {
        InputControl& field = FocusedField(options);
        Type(typed);
        EXPECT_EQ(UniStrToUtf8(field.WideText()), UniStrToUtf8(text));
        // The fields all lie at {10, 10}, so the old one has to go before the next is clicked.
        field.Close();
    }
}

TEST_F(Controls, ALongTextScrollsUnlessTheWidthIsFixed)
{
    InputControl& field = FocusedField({}, {60, 20});
    Type(u"abcdefghijklmnopqrstuvwxyz");
    // At the left edge of an unscrolled field this would put the caret near the first letter; an
    // index above 10 shows that the text has moved left.
    Click(field.LocalToScreen({1, 5}));
    Type(u"!");
    EXPECT_GT(field.Text().find('!'), 10U);

    field.SetText("a");
    field.Edit().fixedWidth = true;
    // Leaves only the twenty characters below to be counted.
    changes = 0;
    Type(u"bbbbbbbbbbbbbbbbbbbb");
    const GumpFont font = field.Options().font;
    // 54 is the field's width of 60 less 6. The text and its caret stay under that, and one more
    // `b` would reach it.
    EXPECT_LT(font.Width(field.WideText() + u"_"), 54);
    EXPECT_GE(font.Width(field.WideText() + u"b_"), 54);
    EXPECT_EQ(changes, 20) << "also for the refused ones";
}

TEST_F(Controls, APressOnAWrappedFieldPutsTheCaretAtTheEndOfThatLine)
{
    InputControl& field = FocusedField({.multiLine = true}, {66, 60});
    Type(u"aaa bbb ccc ddd eee fff");
    const GumpFont font = field.Options().font;
    // Has to match the width at which the field wraps its text, or the caret positions worked out
    // below would belong to other lines.
    const int width = field.Width() - 6;
    // 23 is the length of the typed text, so this asks for the line of its end.
    ASSERT_GT(font.CaretPosition(field.WideText(), 23, width).y, 0) << "it wraps";
    Click(field.LocalToScreen({4, 4}));
    Type(u"!");
    const auto mark = static_cast<int>(field.Text().find('!'));
    // The press was at the line's start, yet the caret went behind its last word instead of
    // between the first letters.
    EXPECT_GT(mark, 3);
    EXPECT_EQ(font.CaretPosition(field.WideText(), mark, width).y, 0);
    EXPECT_GT(font.CaretPosition(field.WideText(), mark + 2, width).y, 0) << "the next line starts right after it";
}

TEST_F(Controls, ALogFollowsNewLinesOnlyFromItsEnd)
{
    auto& log = window.Add<CTextLogControl>({}, Size{100, 36}, TextLogOptions{.lineLimit = 5});
    log.AddLine({Numbered(0)});
    EXPECT_EQ(log.LineAt({5, 5}), nullptr) << "a short text lies at the bottom";
    for (int i = 1; i < 4; ++i)
        log.AddLine({Numbered(i)});
    EXPECT_EQ(log.LineAt({5, 30})->text, Numbered(3));

    // One step up from the end shows entries 1 and 2. Entry 5 then pushes entry 0 out of the five
    // lines kept, and the view must still begin with entry 1; a log that followed would show entry
    // 4 there.
    Wheel({5, 5}, 1);
    log.AddLine({Numbered(4)});
    log.AddLine({Numbered(5)});
    EXPECT_EQ(log.Lines().size(), 5U);
    EXPECT_EQ(log.LineAt({5, 5})->text, Numbered(1));
}

TEST_F(Controls, ALogOfOneLineIsAnInput)
{
    auto& line = window.Add<CTextLogControl>({}, Size{100, 18}, TextLogOptions{.lineLimit = 1});
    CUnicodeString entered;
    line.onTextEntered = [&](const CUnicodeString& text) {
        entered += text + u"|";
        return true;
    };
    line.Focus();
    Type(u"\bhllo\uE024\b\uE027e\uE023\uE02E\r");
    Type(u"a long one");
    // Replaces what was typed, so `a long one` is never reported.
    line.SetText(u"ab");
    Type(u"c");
    // The `$` in an appended text enters the line as a typed return does: `ab`, `c` and `d` arrive
    // together as `abcd`.
    line.AppendText(u"d$");
    EXPECT_EQ(UniStrToUtf8(entered), "hello|abcd|");
    // The handler returned true, and the entered text is gone from the line.
    EXPECT_TRUE(line.GetText().empty());
}

TEST_F(Controls, AMenuReportsItsLineAndMayBeClosedForIt)
{
    std::vector<CUnicodeString> labels;
    labels.reserve(30);
    for (int i = 0; i < 30; ++i)
        labels.push_back(Numbered(i));
    // Held weakly because the menu closes itself during the click that chooses.
    const WeakHandle<CListControl> menu = &window.Add<CListControl>({10, 10}, labels, 0);
    EXPECT_EQ(menu->Height(), 2 * (GetBorderThickness().height + 99));
    CUnicodeString chosen;
    menu->onChosen = [&](const CUnicodeString& label) {
        // Closing comes first on purpose: `label` and the captures of this very callback are still
        // used afterwards, so Close() must not destroy the menu at once.
        menu->Close();
        chosen = label;
    };
    // Moves the text by one line, which makes the second line in view entry 2.
    Click(ChildWithArt(*menu, kScrollDownArts.up));
    Click(menu->Log().LocalToScreen({10, 20}));
    EXPECT_EQ(chosen, Numbered(2));
}

TEST_F(Controls, APromptReportsItsTextsOrItsCancelling)
{
    CUnicodeString log;
    const auto open = [&]() -> CGump& {
        auto& prompt = window.Add<CFramedWindow>(u"Name the conference.", u"Name:", u"Password:");
        prompt.onConfirmed = [&](auto& first, auto& second) { log += first + u"/" + second; };
        prompt.onCancelled = [&] { log += u" cancelled"; };
        return prompt;
    };
    CGump& prompt = open();
    // Needs no click, as a new prompt has its first field focused. The second one is reached by a
    // click, and the return typed there confirms both.
    Type(u"inn");
    Click(*ShownChildren<CTextLogControl>(prompt).back());
    Type(u"ale\r");
    RightClick(open());
    EXPECT_EQ(UniStrToUtf8(log), "inn/ale cancelled");
}

TEST_F(Controls, AChoiceListScrollsAndFillsItsTarget)
{
    InputControl& picker = Picker({400, 100});
    const WeakHandle<CScrollChoiceGump> list = &window.Add<CScrollChoiceGump>({}, Size{200, 200}, kParchment);
    list->target = &picker;
    Drag(Middle(ChildWithArt(*list, kScrollThumbArt)), {190, 400}); // While it is still empty.
    for (std::uint32_t i = 0; i < 120; ++i)
        list->AddChoice({i, Numbered(static_cast<int>(i))});
    list->ScrollTo(98);
    Wheel(Middle(*list), -1);
    Wheel(Middle(*list), -1);
    // The list has stopped with row 99 on top and nothing under it, though 120 choices were
    // offered. The middle is therefore empty, and a click there must neither choose nor close.
    Click(*list);
    ASSERT_TRUE(list) << "below the last row";
    // Hits the top row, which fills the target, tells it once and closes the list.
    Click(list->LocalToScreen({30, 12}));
    EXPECT_FALSE(list);
    EXPECT_EQ(picker.Number(), 99U);
    EXPECT_EQ(changes, 1);
}

TEST_F(Controls, AStripListChoosesOnRelease)
{
    InputControl& picker = Picker();
    picker.onPicked = [&] {
        Fill(OpenGump<StripListBox>(Point{100, 130}, picker, kStripArt, GumpFont::Ascii(1), 10), 20);
    };
    // The press opens the list, and a release outside it chooses nothing.
    Drag(Middle(picker), {500, 150});
    EXPECT_EQ(changes, 0);

    Press(Middle(picker));
    // Thirty steps are more than there is: with 20 entries and 10 in view the list stops at entry
    // 10. The release one row below the first then lands on entry 11.
    Wheel({150, 145}, -30);
    Release({150, 145 + ListBoxControl::kRowHeight});
    EXPECT_EQ(picker.Text(), "Entry 11");
    EXPECT_EQ(FindGump<ListBoxControl>(), nullptr);
}

TEST_F(Controls, AFramedListStaysUntilTheNextPress)
{
    InputControl& picker = Picker();
    picker.onPicked = [&] {
        Fill(OpenGump<FramedListBox>(Point{100, 130}, Size{130, 30}, picker, 3000, GumpFont::Ascii(1)), 3);
    };
    Click(picker);
    // A press elsewhere closes the list without a choice, so `changes` is still 0 when the picker
    // is clicked again.
    Click({500, 400});
    EXPECT_EQ(FindGump<ListBoxControl>(), nullptr);
    Click(picker);
    Click({110, 130 + ListBoxControl::kRowHeight});
    EXPECT_EQ(picker.Number(), 1U);
    EXPECT_EQ(changes, 1);
}

TEST_F(Controls, ARowListKeepsItsPlaceWhenRefilled)
{
    auto& list = window.Add<CRowListGump>({50, 50}, Size{150, 100});
    int clicked = -1;
    const auto fill = [&](int rows) {
        list.ClearRows();
        // `i` is captured by value, since the rows are clicked long after the loop has ended.
        for (int i = 0; i < rows; ++i)
            list.AddRow(20).onClick = [&clicked, i] { clicked = i; };
    };
    fill(20);
    list.scrollStep = 20;
    // Three steps of 20 move the list by 60, or three rows, and the refill must keep that offset.
    Wheel(Middle(list), -3);
    fill(20);
    // The list begins at y 50. Row 2 now lies from 30 to 50, so this point is on it but outside
    // the list.
    Click({60, 45});
    EXPECT_EQ(clicked, -1) << "scrolled out of sight";
    Click({60, 55});
    EXPECT_EQ(clicked, 3);
    // Two rows take 40 of the 100 pixels, so there is nothing left to scroll and the offset must
    // return to 0.
    fill(2);
    EXPECT_EQ(list.ScrollOffset(), 0);
}

TEST_F(Controls, AllOfThemDraw)
{
    window.Add<CTextButtonGump>({20, 20}, ButtonArts{2443, 2444}, u"Text button", count);
    window.Add<ToggleControl>({130, 22}, ToggleArts{}, true, u"Check box");
    window.Add<CFramedInputControl>({250, 20}, Size{120, 24}, InputOptions{.password = true}).SetText("secret");
    window.Add<CLabelGump>({380, 20}, u"Жёлтый label", GumpFont::Unicode(1), LabelLayout{.outlined = true});
    window.Add<CItemPictureGump>({490, 16}, SampleArt::kShirt, SampleHue::kRed);
    auto& shards = window.Add<CScrollChoiceGump>({20, 56}, Size{400, 180}, kParchment, true);
    auto& rows = window.Add<CRowListGump>({440, 60}, Size{170, 90});
    std::vector<CUnicodeString> labels;
    for (std::uint32_t i = 0; i < 9; ++i) {
        labels.push_back(Numbered(static_cast<int>(i)));
        shards.AddChoice({i, labels.back(), 0, u"40ms", u"0%"});
        // Row `i % 3` has been added by then, as it is never above `i`; the later rounds set the
        // same three badges again.
        shards.SetBadge(i % 3, i % 3);
        rows.AddRow(20).Add<CLabelGump>({4, 2}, labels.back(), GumpFont::Ascii(9));
    }
    rows.Row(1).selected = true;
    window.Add<CListControl>({20, 300}, labels, 0x0C63);
    OpenWaitingGump("Couldn't connect to Kestral Online.  Please try again in a few moments.").MoveTo({110, 240});
    window.Add<CFramedWindow>(u"Name the conference that you wish to make.", u"Name:", u"Password:").MoveTo({150, 365});
    InputControl& picker = Picker({460, 180});
    picker.SetText("Picked");
    Fill(OpenGump<StripListBox>(Point{458, 204}, picker, kStripArt, GumpFont::Ascii(1), 10), 20);
    // Rests on a row of the open strip list, so that the bar is drawn there; the point 80 pixels
    // lower is compared with it.
    MoveMouse({500, 250});

    EXPECT_NE(Screen().Get({500, 250}), Screen().Get({500, 330})) << "the highlight bar";
    Screenshot("controls");
}

} // namespace
