/*
 * Opens, places and paints the text windows that hang over objects, and the system messages, whose
 * object is null. `OpenBark` makes a window, `OnOpened` enters it in the list of `Barks`, and
 * `Reposition` then lays out all unpinned barks with the same object pointer as one stack. On
 * later updates and scrolls only the newest bark of a stack does this work for the others. The
 * list holds weak handles and owns nothing, so its readers skip the empty ones and the next
 * opening sweeps them out.
 */
#include "client2d/windows/chat/bark_gump.h"

#include "chat/bark_rules.h"
#include "client2d/ui/gump_manager.h"
#include "client2d/ui/name_bars.h"
#include "client2d/view/frame/viewport.h"
#include "client2d/windows/game/items/object_gumps.h"
#include "client2d/windows/window_kinds.h"
#include "data/hues.h"
#include "data/journal.h"
#include "pixels/ascii_font.h"
#include "pixels/colour.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "settings/game_window.h"
#include "settings/speech_settings.h"
#include "world/objects/item.h"
#include "world/objects/target_mode.h"
#include "world/world_actions.h"

namespace {

// Room on each side for the outline: a text that measures 100 by 20 gets a window of 102 by 22.
constexpr int kOutline = 1;
constexpr int kSystemMessageIndent = 4;

GumpFont GetAsciiFont(const OverheadText& text)
{
    return GumpFont::Ascii(IsAsciiFontLoaded(text.font) ? text.font : static_cast<int>(kSystemFont),
                           NormalizeHue(text.hue));
}

/// Something carried speaks from whoever carries it.
const CTileObject& GetVisibleObject(CTileObject& object)
{
    if (const CItem* item = AsItem(&object))
        return item->GetOutermost();
    return object;
}

} // namespace

CBarkGump::CBarkGump(CTileObject* object, const OverheadText& text) : CBarkGump(object, text, GetAsciiFont(text)) {}

CUnicodeBarkGump::CUnicodeBarkGump(CTileObject* object, const OverheadText& text)
    : CBarkGump(object, text, GetWideTextFont(text.hue))
{
}

// Keeps the object twice. `object_` empties when the object goes, while `identity_` keeps the bare
// address, by which the stack is found, and must not be dereferenced.
CBarkGump::CBarkGump(CTileObject* object, const OverheadText& text, GumpFont font)
    : text_(text), font_(font), object_(object), identity_(object)
{
    kind = WindowKind::Bark;
    overheadText = true;
    keptBelowMenuBar = false;
    closable = movable = closesOnRightClick = false;
    const Size size = font_.MeasureWrapped(text_.text, kBarkWrapWidth);
    SetSize({size.width + 2 * kOutline, size.height + 2 * kOutline});

    // A text that already has its timing was shown before. It keeps its first moment, so that
    // showing it again does not extend its time.
    if (!text_.timing)
        text_.timing = {GetTimeMs(), GetBarkDuration(text_.text.size())};
    CloseAfter(text_.timing->duration, text_.timing->shownAt);

    if (const CItem* item = AsItem(object)) {
        // Set before `AttachToWindow`, which looks for the window by this serial.
        owner = item->GetSerial();
        if (text_.overWindow)
            AttachToWindow(*item);
    }
}

// When no window shows the item, `spotInWindow_` stays empty and the bark hangs in the world
// instead.
void CBarkGump::AttachToWindow(const CItem& item)
{
    constexpr Point kOverItem{20, 0};
    CGump* window = FindGumpShowingItem(owner);
    if (window == nullptr)
        return;
    anchorGump = window;
    const Point mouse = window->ScreenToLocal(Input::Get().mouse);
    // The spot is in the window's own coordinates, so the bark follows when the window moves. Away
    // from the mouse, an item at (50, 30) gets its text at (70, 30), but a worn one gets it at the
    // window's centre.
    if (window->ObjectAtPoint(mouse) == owner)
        spotInWindow_ = mouse;
    else
        spotInWindow_ = item.IsWorn() ? window->LocalRect().Center() : Point{item.x, item.y} + kOverItem;
}

void CBarkGump::OnOpened()
{
    auto& barks = Barks::Get().barks_;
    std::erase_if(barks, [](const WeakHandle<CBarkGump>& bark) { return !bark; });
    // Appending keeps the list oldest first. It has to come before `Reposition`, which finds this
    // bark through the list.
    barks.emplace_back(this);
    Reposition();
}

Point CBarkGump::GetAnchor() const
{
    if (spotInWindow_ && anchorGump)
        return anchorGump->LocalToScreen(*spotInWindow_);
    const Rect view = GetGameWindowRect();
    const ObjectView* shown = object_ ? GetVisibleObject(*object_).FindView() : nullptr;
    // From world to screen: an anchor at (500, 300) with the scroll at (400, 200) and the view's
    // origin at (10, 20) gives (110, 120). Without an object or a view of it, the lower left
    // corner serves.
    return shown != nullptr ? shown->GetTextAnchor() - GetViewScroll() + view.Origin() : Point{view.left, view.bottom};
}

void CBarkGump::Reposition()
{
    const std::vector<CBarkGump*> stack = Barks::Get().StackOf(identity_);
    // A pinned bark is in no stack, so this can be empty, and `front` below needs an entry.
    if (stack.empty())
        return;
    std::vector<Size> sizes;
    sizes.reserve(stack.size());
    for (const CBarkGump* bark : stack)
        sizes.push_back(bark->GetSize());

    const CBarkGump& newest = *stack.front();
    // The newest bark decides for the whole stack: over a window it may use the whole screen,
    // otherwise it stays within the box of the game view.
    Rect box = newest.spotInWindow_ ? Rect::At({}, GumpManager::Get().screenSize) : GetBarkBox(GetGameWindowRect());
    if (identity_ == nullptr)
        box.left += kSystemMessageIndent;
    const std::vector<Point> places = StackBarks(sizes, newest.GetAnchor(), box);
    // Sizes and places run newest first like the stack, so the barks left without a place are the
    // oldest.
    for (std::size_t i = 0; i < stack.size(); ++i)
        i < places.size() ? stack[i]->MoveTo(places[i]) : stack[i]->Close();
}

void CBarkGump::Update()
{
    CWindowGump::Update();
    // A system message has no identity, so a missing object does not close it.
    if ((identity_ != nullptr && !object_) || (spotInWindow_ && !anchorGump))
        Close();
    else
        OnViewScrolled();
}

void CBarkGump::OnViewScrolled()
{
    // Only the front of the stack goes on, so five barks are laid out once and not five times.
    // `pinned` is tested first because `StackOf` leaves pinned barks out.
    if (!pinned && !IsClosed() && Barks::Get().StackOf(identity_).front() == this)
        Reposition();
}

void CBarkGump::Paint(Surface canvas)
{
    // The wrap width must be the one used for measuring in the constructor, or the lines would
    // break differently and not fit the window.
    font_.DrawWrapped(canvas, {kOutline, kOutline}, text_.text, kBarkWrapWidth);
    if (font_.unicode) // The ASCII fonts of speech bring their own outline.
        OutlineTextPixels(canvas);
}

bool CBarkGump::IsCovered() const
{
    const GumpList& windows = GumpManager::Get().Windows();
    // Walks from the front window back to this one, so only barks lying in front count.
    for (auto it = windows.rbegin(); it != windows.rend() && it->get() != this; ++it)
        if (IsBark((*it)->kind) && (*it)->ScreenRect().Overlaps(ScreenRect()))
            return true;
    return false;
}

void CBarkGump::Draw(Surface target)
{
    if (!IsCovered())
        return CWindowGump::Draw(target);
    // Half transparent, so that the bark in front can be read.
    const Surface picture = Picture();
    for (Point at; at.y < Height(); ++at.y)
        for (at.x = 0; at.x < Width(); ++at.x)
            if (const Pixel pixel = picture.Get(at); pixel != kTransparent)
                target.Set(at, BlendHalf(pixel, target.Get(at)));
}

void CBarkGump::OnMouseOver(Point at)
{
    CWindowGump::OnMouseOver(at);
    if (IsCovered())
        BringToFront(true);
}

void CBarkGump::OnLButtonUp(Point at)
{
    if (!IsTargetMode() || !object_)
        return CWindowGump::OnLButtonUp(at);
    // The click is spent on choosing the target, so it must not go on to count as an ordinary one.
    clicks_.Release();
    clicks_.Cancel();
    TargetWorldObject(*object_);
}

void CBarkGump::OnDoubleClick(Point)
{
    if (owner != 0)
        OnWorldObjectDoubleClick(object_.Get());
}

CBarkGump& OpenBark(CTileObject* object, const OverheadText& text)
{
    // Only a text without timing is new; one shown again is in the journal already.
    if (!text.timing)
        JournalBark(text);
    return text.wide ? OpenGump<CUnicodeBarkGump>(object, text) : OpenGump<CBarkGump>(object, text);
}

void ShowCentredBark(std::string_view text)
{
    CBarkGump& bark = OpenBark(nullptr, {.text = UniStrFromAscii(text)});
    // Takes the bark out of the stack of system messages, whose next layout would otherwise move
    // it from the centre.
    bark.pinned = true;
    bark.MoveTo(GetGameWindowRect().Center() - bark.LocalRect().Center());
}

std::vector<CBarkGump*> Barks::StackOf(const CTileObject* object) const
{
    std::vector<CBarkGump*> stack;
    for (auto it = barks_.rbegin(); it != barks_.rend(); ++it)
        if (CBarkGump* bark = it->Get(); bark != nullptr && bark->Object() == object && !bark->pinned)
            stack.push_back(bark);
    return stack;
}

void Barks::ShowText(CTileObject& object, const OverheadText& text)
{
    OpenBark(&object, text);
}

std::vector<OverheadText> Barks::GetTexts(const CTileObject& object) const
{
    std::vector<OverheadText> texts;
    // Inserting at the front turns the stack round: C, B, A becomes A, B, C, oldest first. The
    // texts carry their timing, so they can be shown again for the time that is left.
    for (const CBarkGump* bark : StackOf(&object))
        texts.insert(texts.begin(), bark->Text());
    return texts;
}

void Barks::RemoveText(const CTileObject& object, int index)
{
    const std::vector<CBarkGump*> stack = StackOf(&object);
    // The index counts from the oldest, as in `GetTexts`: of three barks, 0 closes `stack[2]`. An
    // index out of range does nothing.
    if (index >= 0 && index < std::ssize(stack))
        stack.rbegin()[index]->Close();
}

void Barks::RemoveTexts(const CTileObject& object)
{
    for (CBarkGump* bark : StackOf(&object))
        bark->Close();
}

void Barks::RemoveAllTexts()
{
    // Goes by window type and not by stack, so system messages and pinned barks close too.
    CloseGumps<CBarkGump>();
}

void Barks::FollowMobile(CTileObject& mobile, bool moved)
{
    if (CGump* bar = GetNameBar(AsItem(&mobile)->GetSerial()))
        bar->OnViewScrolled();
    // The flag spares a walk through all barks for a mobile that has no text.
    if (!moved || !mobile.mayHaveOverheadTexts)
        return;
    if (const std::vector<CBarkGump*> stack = StackOf(&mobile); !stack.empty())
        stack.front()->Reposition();
}

GumpFont GetWideTextFont(HueId hue)
{
    const int font = SpeechSettings::Get().barkFontNumber;
    return (hue & kHueNumberMask) == 0 ? GumpFont::Unicode(font) : GumpFont::UnicodeHued(font, NormalizeHue(hue));
}
