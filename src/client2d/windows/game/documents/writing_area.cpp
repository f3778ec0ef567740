/*
 * Shows one page of a text editor and passes presses and keys on to it. Text and cursor live in
 * the editor, while the control keeps only the number of the page shown, so each change made
 * through it is followed by a redraw and a call to the owner. The owner has to call `ShowPage` if
 * the cursor has moved to another page.
 */
#include "client2d/windows/game/documents/writing_area.h"

#include "client2d/ui/gump_manager.h"

namespace {

constexpr Pixel kCursorColour = Rgb555(6, 1, 1);
constexpr int kCursorDrop = 2;
constexpr int kCursorRoom = 8; ///< Beside a full line.

constexpr std::pair<GumpKey, EditKey> kEditKeys[] = {
    {kGumpKeyBackspace, EditKey::Backspace}, {kGumpKeyDelete, EditKey::Delete},     {kGumpKeyEnter, EditKey::Enter},
    {kGumpKeyLeft, EditKey::Left},           {kGumpKeyRight, EditKey::Right},       {kGumpKeyUp, EditKey::Up},
    {kGumpKeyDown, EditKey::Down},           {kGumpKeyHome, EditKey::Home},         {kGumpKeyEnd, EditKey::End},
    {kGumpKeyPageUp, EditKey::PageUp},       {kGumpKeyPageDown, EditKey::PageDown},
};

} // namespace

PageShape MakePageShape(GumpFont font, int width, int lines)
{
    // The font is captured by value, so the shape can outlive this call.
    return {width, lines, [font](std::u16string_view text) { return font.Width(text); }};
}

CWritingArea::CWritingArea(Point at, PageEditor& editor, GumpFont font, int lineHeight)
    : CControl(at, {editor.Shape().width + kCursorRoom, editor.Shape().lines * lineHeight + kCursorDrop}),
      editor_(editor), font_(font), lineHeight_(lineHeight)
{
    opaque = false;
    hitShape = HitShape::Rectangle;
}

void CWritingArea::ShowPage(int number)
{
    shown_ = number;
    Redraw();
}

void CWritingArea::OnLButtonDown(Point at)
{
    if (!writable)
        return CControl::OnLButtonDown(at);
    Window().BringToFront();
    SetGumpFocus(*this);
    editor_.PlaceCursor(shown_, at.y / lineHeight_, at.x);
    Redraw();
    Notify(onCursorMoved);
}

void CWritingArea::OnLButtonUp(Point at)
{
    // While writable the release and the drag end here, as the press has already been used to
    // place the cursor.
    if (!writable)
        CControl::OnLButtonUp(at);
}

void CWritingArea::OnMouseDrag(Point at)
{
    if (!writable)
        CControl::OnMouseDrag(at);
}

void CWritingArea::OnChar(char16_t code)
{
    // Escape gives up the focus without touching the text, so the owner isn't notified.
    if (code == kGumpKeyEscape)
        return KillGumpFocus();
    const auto key = std::ranges::find(kEditKeys, code, &std::pair<GumpKey, EditKey>::first);
    // Editing keys are looked up before typed characters, so that none of them is inserted as
    // text. A character for which the font has no glyph goes to the base class instead of into the
    // page.
    if (key != std::end(kEditKeys))
        editor_.Press(key->second);
    else if (IsTypedCharacter(code) && font_.HasGlyph(code))
        editor_.Type(code);
    else
        return CControl::OnChar(code);
    Redraw();
    Notify(onCursorMoved);
}

void CWritingArea::Paint(Surface canvas)
{
    for (int line = 0; line < editor_.Shape().lines; ++line)
        font_.DrawCut(canvas, {0, line * lineHeight_}, editor_.LineAt({shown_, line}));

    // The cursor shows only with the focus and on its own page; its x is the width of the text
    // before it.
    if (const TextPlace cursor = editor_.Cursor(); HasFocus() && cursor.page == shown_) {
        const int x = font_.Width(editor_.LineAt(cursor).substr(0, cursor.column));
        GumpFont::Unicode(font_.number, kCursorColour).Draw(canvas, {x, cursor.line * lineHeight_ + kCursorDrop}, u"_");
    }
}
