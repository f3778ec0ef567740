/*
 * Keeps the texts that objects say and the system's messages on the screen from arrival to expiry.
 * A text comes in through one of the `Show...` methods, is written to the journal unless it is a
 * description or was shown before, and becomes a bark at the front of a pile chosen by object,
 * clicked element and centring. Restacking gives each bark of a pile a place and closes those that
 * get none. A bark closes itself from `Tick` when its time is up, so piles hold weak handles and
 * drop the dead ones. Journal panes are filled when made and then extended line by line.
 */
#include "client3d/windows/chat/bark_gumps.h"

#include <algorithm>
#include <utility>

#include "chat/bark_rules.h"
#include "client3d/scene/world/game_view_3d.h"
#include "client3d/ui/interface_defs.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/ui/text_elements.h"
#include "data/hues.h"
#include "data/journal.h"
#include "pixels/ascii_font.h"
#include "pixels/html/html_text.h"
#include "platform/clock.h"
#include "seam/object_view.h"
#include "settings/speech_settings.h"
#include "world/objects/item.h"
#include "world/objects/target_mode.h"
#include "world/objects/world_objects.h"
#include "world/world_actions.h"

namespace {

/// The entry of a hue's colour ramp that a bark's letters take.
constexpr std::size_t kBarkColourEntry = 20;
// The one style bit that letters keep from their definition; the others are cleared.
constexpr std::uint32_t kKeptStyle = 0x10;
constexpr int kBlackOutline = 0x8000;
constexpr float kCoveredOpacity = 0.5F;
constexpr HueId kPlainHue = 0x3B2;
/// A description's line of attributes never wraps.
constexpr int kItemInfoWrapWidth = 5000;
/// A description's time does not follow the bark time settings.
constexpr Ticks kItemInfoTimePerCharacter = 200;
constexpr Ticks kItemInfoShortestTime = 2000;
/// Letters darker than this in each channel are outlined in grey, so that they can be read on black.
constexpr Pixel kDarkChannel = 6;
constexpr int kGreyOutline = 0xC210;

Pixel BarkColour(HueId hue)
{
    // Hue 0 stands for no hue given and is shown as `kPlainHue`. The mask below keeps 14 bits, so
    // a normalised 0x83B2 would be looked up as 0x3B2.
    const HueId shown = hue == 0 ? kPlainHue : NormalizeHue(hue);
    return GetHue(shown & 0x3FFF).colours[kBarkColourEntry];
}

/// The game view on the screen, or the whole screen without one.
Rect GameViewRect()
{
    const Size view = Host().GameViewSize();
    const Size size = view.width > 0 && view.height > 0 ? view : Host().ScreenSize();
    return Rect::At({0, 0}, size);
}

// Edges that only touch do not count: a bark from y 0 to 20 and one starting at y 20 do not
// overlap, so neatly stacked barks do not dim each other.
bool Overlaps(const CElement& a, const CElement& b)
{
    const Rect ra = Rect::At({a.x, a.y}, {a.width, a.height});
    const Rect rb = Rect::At({b.x, b.y}, {b.width, b.height});
    return ra.left < rb.right && rb.left < ra.right && ra.top < rb.bottom && rb.top < ra.bottom;
}

void AppendJournalLine(CElement* pane, const JournalEntry& entry, bool coloured)
{
    // A missing pane, or one of another kind, is passed over, so callers need not check what the
    // definition made.
    auto* rollover = pane != nullptr ? pane->As<CRolloverTextArea>() : nullptr;
    if (rollover == nullptr)
        return;
    if (coloured)
        rollover->AppendColorTag(entry.hue);
    rollover->AppendText(entry.text, true, false);
}

// The full journal gives each line its own hue; a party pane leaves its lines in the pane's
// colour.
void FillPane(CElement* pane, bool partyOnly)
{
    for (const JournalEntry& entry : Journal::Get().entries)
        if (!partyOnly || entry.kind == SpeakerKind::Party)
            AppendJournalLine(pane, entry, !partyOnly);
    // A pane that has not been drawn yet opens on its newest lines, and follows the new ones from there.
    if (auto* rollover = pane != nullptr ? pane->As<CRolloverTextArea>() : nullptr;
        rollover != nullptr && !rollover->rendered)
        rollover->atBottom = true;
}

} // namespace

// Builds no children, because a virtual call from here would not yet reach a derived class's
// `OnChildAdded`.
CInterfaceBarkGump::CInterfaceBarkGump(const OverheadText& said, CTileObject* speaker, Ticks shownFor)
    : shown(said), duration(shownFor), owner(speaker)
{
    description = "interface bark gump";
    overheadText = true;
    overheadWindowPassesHits = true;
    UpdateList::Add(this);
}

CInterfaceBarkGump::CInterfaceBarkGump(const OverheadText& said, CTileObject* speaker)
    : CInterfaceBarkGump(said, speaker, GetBarkDuration(said.text.size()))
{
    // Size first, build last: the build hands the children to `OnChildAdded`, which reads `shown`.
    // Letters of 120 by 36 make a gump of 122 by 38.
    const Size measured = CHtmlText(said.text, HtmlFlag::PlainText, BarkColour(said.hue)).Layout(kBarkWrapWidth);
    width = measured.width + 2;
    height = measured.height + 2;
    BuildFromInterfaceDef(this, u"barkgump", 0, BuildFlag::kKeepAll);
}

// A name of 5 letters would give 1000, so the shortest time of 2000 holds; one of 15 letters gives
// 3000.
CInterfaceItemPropGump::CInterfaceItemPropGump(const OverheadText& title, std::u16string_view attributes,
                                               CTileObject* item)
    : CInterfaceBarkGump(
          title, item,
          std::max(kItemInfoShortestTime, kItemInfoTimePerCharacter * static_cast<Ticks>(title.text.size()))),
      line(attributes)
{
    overheadWindowPassesHits = false;
    const Pixel colour = BarkColour(title.hue);
    const Size heading = CHtmlText(title.text, HtmlFlag::PlainText, colour).Layout(kBarkWrapWidth);
    const Size below = line.empty() ? Size{} : CHtmlText(line, HtmlFlag::PlainText, colour).Layout(kItemInfoWrapWidth);
    titleHeight_ = heading.height;
    width = std::max(heading.width, below.width) + 2;
    height = heading.height + below.height + 2;
    BuildFromInterfaceDef(this, u"itempropgump", 0, BuildFlag::kKeepAll);
}

void CInterfaceItemPropGump::OnChildAdded(CElement* child)
{
    auto* letters = child->As<CTextElement>();
    if (letters == nullptr || (child->id != BarkId::kText && child->id != BarkId::kItemInfoLine)) {
        CInterfaceBarkGump::OnChildAdded(child);
        return;
    }
    // The base class dresses the name as it does any bark's text; its height is then cut to the
    // measured one, so that the line fits under it.
    if (child->id == BarkId::kText) {
        CInterfaceBarkGump::OnChildAdded(child);
        child->height = titleHeight_;
        return;
    }
    lineElement = child;
    // The line is moved under the name only if the name's element was added first; otherwise it
    // keeps the y of its definition.
    if (const CElement* heading = textElement.Get())
        child->y = heading->y + heading->height;
    // What remains without the margin of 2 and the name: 34 - 2 - 18 gives 14. An empty line
    // leaves 0.
    child->height = std::max(0, height - 2 - titleHeight_);
    const Pixel colour = BarkColour(shown.hue) & 0x7FFF;
    letters->SetFont(SpeechSettings::Get().barkFontNumber);
    letters->SetStyle(letters->GetStyle() & kKeptStyle);
    letters->SetColor(colour);
    letters->SetOutlineColor((colour & 0x1F) < kDarkChannel ? kGreyOutline : kBlackOutline);
    child->SetDisplayText(line);
}

// Runs during the build. The text element is remembered for `Tick` and `HitTest`, and the speech
// settings and the text's hue override the font and colour of the definition.
void CInterfaceBarkGump::OnChildAdded(CElement* child)
{
    if (TakeChild(textElement, child, BarkId::kText, "text")) {
        CTextElement* letters = textElement.Get();
        letters->SetFont(SpeechSettings::Get().barkFontNumber);
        letters->SetStyle(letters->GetStyle() & kKeptStyle);
        letters->SetColor(BarkColour(shown.hue) & 0x7FFF);
        letters->SetOutlineColor(kBlackOutline);
        child->SetDisplayText(shown.text);
        return;
    }
    CInterfaceGump::OnChildAdded(child);
}

void CInterfaceBarkGump::Tick()
{
    // The bark keeps its offset in the window and so follows it. When the window has gone the bark
    // closes at once, whatever time it has left.
    if (overWindow) {
        if (!window || window->IsClosed()) {
            CloseElement(this);
            return;
        }
        const Point at = window->ScreenPosition() + inWindow;
        if (at != Point{x, y}) {
            x = at.x;
            y = at.y;
            Invalidate();
        }
    }
    const CTextElement* letters = textElement.Get();
    const Ticks now = GetTimeMs();
    // The clock starts at the first update after the letters were drawn, so waiting to be drawn
    // costs a text none of its time. A bark that was given an earlier `displayStart` skips this.
    if (displayStart == 0) {
        if (letters != nullptr && letters->rendered)
            displayStart = now;
        return;
    }
    // The test is strict: started at 5000 with a duration of 2000, a bark is still there at 7000
    // and closes at 7001.
    if (now - displayStart > duration)
        CloseElement(this);
}

void CInterfaceBarkGump::Draw(const std::optional<Rect>& clip)
{
    // A bark under a newer one shows through it at half strength. Those nearer the front are drawn after this one.
    bool covered = false;
    // Siblings run from the front backwards, so the walk ends at this bark. Elements that are not
    // barks do not count as cover.
    for (const CElement* e = Interface().topFront; e != nullptr && e != this; e = e->NextSibling())
        covered = covered || (e->Is<CInterfaceBarkGump>() && Overlaps(*e, *this));
    // Worked out anew on each draw, so a bark is back at full strength once nothing covers it.
    props.fadeInOpacity = covered ? kCoveredOpacity : 1.0F;
    CInterfaceGump::Draw(clip);
}

bool CInterfaceBarkGump::HitTest(int px, int py, bool /*force*/)
{
    const CElement* letters = textElement.Get();
    if (!visible || letters == nullptr)
        return false;
    // The point is relative to the bark, so the letters' own position is taken off before the
    // pixel is looked up; 0 is a pixel without a letter.
    return letters->Buffer().At({px - letters->x, py - letters->y}) != 0;
}

void CInterfaceBarkGump::OnMouseEnter()
{
    BringToFront();
}

void CInterfaceBarkGump::OnLeftClick(int px, int py)
{
    // The speaker is held weakly: once it has gone, or for a system message, a click is handled as
    // on any gump.
    if (CTileObject* speaker = owner.Get(); speaker != nullptr && IsTargetMode()) {
        TargetWorldObject(*speaker);
        return;
    }
    CInterfaceGump::OnLeftClick(px, py);
}

void CInterfaceBarkGump::OnLeftDoubleClick(int /*px*/, int /*py*/)
{
    if (CTileObject* speaker = owner.Get())
        OnWorldObjectDoubleClick(speaker);
}

bool CInterfaceBarkGump::AcceptsEvent(ElementEvent event) const
{
    return event == ElementEvent::kReference || event == ElementEvent::kUpdate ||
           event == ElementEvent::kLeftDoubleClick;
}

void KretdBarks::ShowText(CTileObject& object, const OverheadText& text)
{
    // Descriptions are sorted out first and so bypass the journal. `GetTexts` hands out texts with
    // `timing` set, which lets them be shown again without a second journal line.
    if (text.descriptionLine) {
        ShowItemInfo(object, text, *text.descriptionLine);
        return;
    }
    // A text that has been shown before is in the journal already.
    if (!text.timing)
        JournalBark(text);
    Show(&object, text);
}

void KretdBarks::ShowSystemText(HueId hue, SpeechFont font, std::string_view text)
{
    // A message in a font that is not loaded is neither shown nor kept, as in the other program.
    if (!IsAsciiFontLoaded(static_cast<int>(font)))
        return;
    const OverheadText shown{.text = UniStrFromAscii(text), .wide = false, .hue = hue, .font = static_cast<int>(font)};
    JournalBark(shown);
    Show(nullptr, shown);
}

void KretdBarks::ShowWideSystemText(HueId hue, SpeechFont font, std::u16string_view text)
{
    const OverheadText shown{.text = CUnicodeString(text), .wide = true, .hue = hue, .font = static_cast<int>(font)};
    JournalBark(shown);
    Show(nullptr, shown);
}

void KretdBarks::ShowCentredText(HueId hue, SpeechFont font, std::u16string_view text)
{
    const OverheadText shown{.text = CUnicodeString(text), .wide = true, .hue = hue, .font = static_cast<int>(font)};
    JournalBark(shown);
    // Only the last argument sets this apart from a system message: it selects a pile of its own.
    Show(nullptr, shown, std::nullopt, true);
}

void KretdBarks::ShowItemInfo(CTileObject& item, const OverheadText& title, std::u16string_view line)
{
    // The core asks an object for its texts only once it has had one: so that a description is kept when the server
    // deletes the item and sends it again.
    item.mayHaveOverheadTexts = true;
    // `BarksOf` returns its own list, so closing a bark does not disturb the walk. Each
    // description replaces the one before, so the first found is enough.
    for (CInterfaceBarkGump* bark : BarksOf(&item))
        if (bark->Is<CInterfaceItemPropGump>()) {
            CloseElement(bark);
            break;
        }
    Show(&item, title, line);
}

void KretdBarks::Show(CTileObject* object, const OverheadText& text, std::optional<std::u16string_view> line,
                      bool centred)
{
    // Dead piles go first so that none of them is matched below. Nothing may add to or remove from
    // `piles_` between settling `pile` and the restack, or the pointer would dangle.
    Prune();
    std::optional<ClickAnchor> clicked;
    if (const CItem* item = AsItem(object))
        clicked = FindClickAnchor(item->GetSerial());
    // A click in the game view names the object in the world, where it stands.
    if (clicked && (!clicked->element || clicked->element.Get() == Interface().gameViewElement))
        clicked.reset();
    Pile* pile = FindPile(object, clicked ? clicked->element.Get() : nullptr, centred);
    if (pile == nullptr) {
        // `ownerless` is stored apart from the handle because the handle of a deleted object is
        // null too; without it that object's pile would pass for the system's.
        piles_.push_back({.owner = object, .ownerless = object == nullptr, .centred = centred, .barks = {}});
        pile = &piles_.back();
        if (clicked) {
            pile->anchored = true;
            pile->anchor = clicked->element;
        }
    }
    // A later click on the same element carries the whole pile to the new point.
    if (clicked)
        pile->anchorPoint = clicked->point;
    std::unique_ptr<CInterfaceBarkGump> made = line ? std::make_unique<CInterfaceItemPropGump>(text, *line, object)
                                                    : std::make_unique<CInterfaceBarkGump>(text, object);
    // A text shown before goes on counting from its first showing instead of starting afresh.
    if (text.timing)
        made->displayStart = text.timing->shownAt;
    CInterfaceBarkGump* bark = CElement::Adopt(nullptr, std::move(made));
    // Newest first is the order that `RemoveText` and the dropping of the oldest in `Place` rely
    // on.
    pile->barks.insert(pile->barks.begin(), bark);
    Restack(*pile);
}

std::vector<OverheadText> KretdBarks::GetTexts(const CTileObject& object) const
{
    std::vector<OverheadText> texts;
    const std::vector<CInterfaceBarkGump*> barks = BarksOf(&object);
    // Walked backwards, so that the texts of a pile come out oldest first.
    for (auto bark = barks.rbegin(); bark != barks.rend(); ++bark) {
        OverheadText text = (*bark)->shown;
        text.timing = OverheadText::Timing{(*bark)->displayStart, (*bark)->duration};
        if (const auto* properties = (*bark)->As<CInterfaceItemPropGump>())
            text.descriptionLine = properties->line;
        texts.push_back(std::move(text));
    }
    return texts;
}

void KretdBarks::RemoveText(const CTileObject& object, int index)
{
    // With three barks, index 0 becomes place 2, the oldest, and index 2 becomes place 0, the
    // newest. An index out of range closes nothing.
    const std::vector<CInterfaceBarkGump*> barks = BarksOf(&object);
    // The index counts from the oldest, as `GetTexts` does.
    const int fromNewest = static_cast<int>(barks.size()) - 1 - index;
    if (index >= 0 && fromNewest >= 0)
        CloseElement(barks[static_cast<std::size_t>(fromNewest)]);
}

void KretdBarks::RemoveTexts(const CTileObject& object)
{
    for (CInterfaceBarkGump* bark : BarksOf(&object))
        CloseElement(bark);
    Prune();
}

void KretdBarks::RemoveAllTexts()
{
    for (Pile& pile : piles_)
        for (auto& bark : pile.barks)
            if (CInterfaceBarkGump* shown = bark.Get())
                CloseElement(shown);
    piles_.clear();
}

KretdBarks::KretdBarks()
{
    // The callback holds `this`, so the destructor has to clear it. Restacking removes barks but
    // no piles, which keeps the loop over `piles_` valid.
    Interface().registry.restackBarks = [this] {
        Prune();
        for (Pile& pile : piles_)
            Restack(pile);
    };
}

KretdBarks::~KretdBarks()
{
    // The interface may already have gone, and the callback with it.
    if (InterfaceState::Find() != nullptr)
        Interface().registry.restackBarks = {};
}

void KretdBarks::FollowMobile(CTileObject& mobile, bool moved)
{
    // The view follows the player: when it has moved, every text moves with what said it.
    if (const CGameView3D* view = CGameView3D::Find(); view != nullptr && &mobile == WorldObjects::Get().player.get()) {
        // Comparing with the last scroll spares a restack of every pile while the view stands
        // still.
        if (view->Scroll() != lastScroll_) {
            lastScroll_ = view->Scroll();
            RestackBarkGumps();
        }
        return;
    }
    if (!moved)
        return;
    // Without an anchor this finds the pile in the world; barks over a window follow that window
    // in `Tick`.
    if (Pile* pile = FindPile(&mobile))
        Restack(*pile);
}

// A party line goes to both kinds of pane. Each search continues from the pane found last.
void KretdBarks::JournalLineAdded(const JournalEntry& newest)
{
    for (CElement* pane = FindRegisteredElementById(nullptr, BarkId::kJournalPane); pane != nullptr;
         pane = FindRegisteredElementById(pane, BarkId::kJournalPane))
        AppendJournalLine(pane, newest, true);
    if (newest.kind != SpeakerKind::Party)
        return;
    for (CElement* pane = FindRegisteredElementById(nullptr, BarkId::kPartyPane); pane != nullptr;
         pane = FindRegisteredElementById(pane, BarkId::kPartyPane))
        AppendJournalLine(pane, newest, false);
}

// Closed barks that have not been pruned yet are left out, so callers can use each pointer without
// a test, but should not keep it.
std::vector<CInterfaceBarkGump*> KretdBarks::BarksOf(const CTileObject* object) const
{
    // Those over a window after those in the world, each pile newest first.
    std::vector<CInterfaceBarkGump*> barks;
    for (const bool anchored : {false, true})
        for (const Pile& pile : piles_)
            if (pile.anchored == anchored &&
                (object == nullptr ? pile.ownerless : (!pile.ownerless && pile.owner.Get() == object)))
                for (const auto& bark : pile.barks)
                    if (CInterfaceBarkGump* shown = bark.Get(); shown != nullptr && !shown->IsClosed())
                        barks.push_back(shown);
    return barks;
}

KretdBarks::Pile* KretdBarks::FindPile(const CTileObject* object, const CElement* anchor, bool centred)
{
    return const_cast<Pile*>(std::as_const(*this).FindPile(object, anchor, centred));
}

const KretdBarks::Pile* KretdBarks::FindPile(const CTileObject* object, const CElement* anchor, bool centred) const
{
    for (const Pile& pile : piles_) {
        const bool owned = object == nullptr ? pile.ownerless : (!pile.ownerless && pile.owner.Get() == object);
        // Object, centring and anchor must all match, so one item can have a pile in the world and
        // another over each clicked element.
        if (owned && pile.centred == centred &&
            (anchor == nullptr ? !pile.anchored : (pile.anchored && pile.anchor.Get() == anchor)))
            return &pile;
    }
    return nullptr;
}

void KretdBarks::Prune()
{
    // Barks go before piles, so that a pile which loses its last bark here is removed in the same
    // pass.
    for (Pile& pile : piles_)
        std::erase_if(pile.barks, [](const auto& bark) { return bark.Get() == nullptr || bark->IsClosed(); });
    // A pile whose object has gone has lost its barks with it; one over a window that has closed has gone too.
    std::erase_if(piles_, [](const Pile& pile) {
        return pile.barks.empty() || (!pile.ownerless && !pile.owner) ||
               (pile.anchored && (!pile.anchor || pile.anchor->IsClosed()));
    });
}

void KretdBarks::Restack(Pile& pile)
{
    // `SizesOf` and `Place` use the handles without a null test, so dead barks have to be gone
    // before either runs.
    std::erase_if(pile.barks, [](const auto& bark) { return bark.Get() == nullptr || bark->IsClosed(); });
    if (pile.anchored) {
        RestackOverWindow(pile);
        return;
    }
    if (pile.centred) {
        RestackCentred(pile);
        return;
    }
    const Rect view = GameViewRect();
    const Rect box = GetBarkBox(view);
    const CTileObject* object = pile.owner.Get();
    const ObjectView* picture = object != nullptr ? object->FindView() : nullptr;
    // The object's anchor is a point of the world: the view's scroll and place make it one of the screen.
    const CGameView3D* shown = CGameView3D::Find();
    // With the game window at (10, 20) and a scroll of (100, 50), a world anchor of (300, 200)
    // lands at (210, 170).
    const Point toScreen = GetGameWindowScreenPos() - (shown != nullptr ? shown->Scroll() : Point{});
    const Point anchor = picture != nullptr ? picture->GetTextAnchor() + toScreen : Point{box.left, box.bottom};
    Place(pile, StackBarks(SizesOf(pile), anchor, box), [&](CInterfaceBarkGump& bark, Point at) {
        // System messages stay flush with the left edge, whatever x the stacking gives.
        bark.x = pile.ownerless ? box.left : at.x;
        bark.y = at.y;
    });
}

void KretdBarks::RestackCentred(Pile& pile)
{
    // The newest stands with its middle on the view's, the older ones above it.
    const Rect view = Rect::At(GetGameWindowScreenPos(), GameViewRect().GetSize());
    const Rect box = GetBarkBox(view);
    const Point centre = view.Center();
    // The anchor is the lower edge of the newest bark. A height of 21 puts it 11 below the centre,
    // leaving 10 above.
    const int below = pile.barks.empty() ? 0 : pile.barks.front()->height - pile.barks.front()->height / 2;
    Place(pile, StackBarks(SizesOf(pile), {centre.x, centre.y + below}, box), [](CInterfaceBarkGump& bark, Point at) {
        bark.x = at.x;
        bark.y = at.y;
    });
}

void KretdBarks::RestackOverWindow(Pile& pile)
{
    CElement* element = pile.anchor.Get();
    if (element == nullptr || element->IsClosed())
        return;
    // Over the clicked point, kept on the screen, and carried along by the window.
    CElement* window = element->GetRoot();
    const Rect screen = Rect::At({0, 0}, Host().ScreenSize());
    Point anchor = element->ScreenPosition() + pile.anchorPoint;
    // The newest bark decides for the whole pile: if it is a description, all of them are raised
    // by 20.
    if (!pile.barks.empty() && pile.barks.front()->Is<CInterfaceItemPropGump>())
        anchor.y -= CInterfaceItemPropGump::kRaisedOverWindow;
    Place(pile, StackBarks(SizesOf(pile), anchor, screen), [&](CInterfaceBarkGump& bark, Point at) {
        bark.x = at.x;
        bark.y = at.y;
        bark.window = window;
        bark.overWindow = true;
        // Measured from the root window, because `Tick` adds it to that window's position.
        bark.inWindow = at - window->ScreenPosition();
    });
}

std::vector<Size> KretdBarks::SizesOf(const Pile& pile)
{
    std::vector<Size> sizes;
    sizes.reserve(pile.barks.size());
    for (const auto& bark : pile.barks)
        sizes.push_back({bark->width, bark->height});
    return sizes;
}

void KretdBarks::Place(Pile& pile, const std::vector<Point>& places,
                       const std::function<void(CInterfaceBarkGump&, Point)>& put)
{
    // Barks and places share an index, so dead handles are erased only after the loop. With five
    // barks and three places, numbers 3 and 4, the oldest, are closed.
    for (std::size_t n = 0; n < pile.barks.size(); ++n) {
        CInterfaceBarkGump* bark = pile.barks[n].Get();
        if (n >= places.size()) {
            // No room for the oldest: they go.
            CloseElement(bark);
            continue;
        }
        put(*bark, places[n]);
        bark->Invalidate();
    }
    std::erase_if(pile.barks, [](const auto& bark) { return bark.Get() == nullptr || bark->IsClosed(); });
}

void FillJournalPane(CElement* pane)
{
    if (pane != nullptr && pane->Is<CTextArea>())
        FillPane(pane, false);
}

void FillPartyPane(CElement* pane)
{
    if (pane != nullptr && pane->Is<CTextArea>())
        FillPane(pane, true);
}

void RegisterBarkGumps(InterfaceRegistry& registry)
{
    // Filling brings in the lines kept so far; registering lets `JournalLineAdded` find the pane
    // for later ones.
    registry.specialTexts[BarkId::kJournalPane] = [](CElement* pane, Serial) {
        FillJournalPane(pane);
        pane->RegisterReference();
    };
    registry.specialTexts[BarkId::kPartyPane] = [](CElement* pane, Serial) {
        FillPartyPane(pane);
        pane->RegisterReference();
    };
}
