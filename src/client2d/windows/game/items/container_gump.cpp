/*
 * Shows a container's picture with its items on top and plays its opening and closing sounds. The
 * constructor settles on a drawable art first, and the item area, the minimize button and the
 * sounds all follow from that art, not from the one requested. Finding, hitting and drawing items
 * goes through contents_.
 */
#include "client2d/windows/game/items/container_gump.h"
#include "client2d/windows/window_kinds.h"

#include "audio/sound/sound_effects.h"
#include "data/def_tables.h"
#include "world/items/container_tables.h"
#include "world/objects/item.h"

namespace {

constexpr GumpArtId kPlainArt = 9;
constexpr GumpArtId kBackpackArt = 60;
constexpr GumpArtId kMinimizedBackpackArt = 80;
constexpr Point kMinimizeButton{190, 60};

/// A window without a picture could be neither seen nor closed.
GumpArtId FindUsableArt(GumpArtId wanted)
{
    // Tries the wanted art, then its replacement from the gump table, then the plain one. An art
    // of empty size counts as absent.
    for (const GumpArtId art : {wanted, CDefTables::Get().gump.Resolve(wanted)})
        if (!GetGumpArtSize(art).IsEmpty())
            return art;
    return kPlainArt;
}

} // namespace

CContainerGump::CContainerGump(Point at, Serial container, GumpArtId artId)
    : CItemWindow(at, FindUsableArt(artId)), contents_{container, GetContainerItemArea(Art()), {}}
{
    kind = WindowKind::Container;
    closesWithWorld = true;
    owner = container;
    if (Art() == kBackpackArt)
        AddMinimizeButton(kMinimizeButton, kMinimizedBackpackArt);
}

Serial CContainerGump::ObjectAtPoint(Point at)
{
    // A minimized window shows no items, so none can be found in it.
    const CItem* item = IsMinimized() ? nullptr : contents_.ItemAt(at);
    return item != nullptr ? item->GetSerial() : 0;
}

bool CContainerGump::HitTest(Point at)
{
    // An item also takes the mouse where the window's own test fails, as long as the point lies
    // within the window's rectangle.
    return CItemWindow::HitTest(at) || (visible && LocalRect().Contains(at) && ObjectAtPoint(at) != 0);
}

void CContainerGump::Paint(Surface canvas)
{
    CItemWindow::Paint(canvas);
    contents_.Draw(canvas, HoveredItem());
}

void CContainerGump::OnOpened()
{
    // A place that was waiting for this window is kept as it is; otherwise the window is brought
    // onto the screen.
    if (!ApplyPendingPlaces(*this, DesktopKind::Container))
        ClampToScreen();
    PlayLidSound(true);
}

void CContainerGump::OnClose()
{
    PlayLidSound(false);
}

void CContainerGump::PlayLidSound(bool opening) const
{
    // A sound of 0 means that this art has none.
    if (const int sound = GetContainerSound(Art(), opening); sound != 0)
        PlaySoundEffect(sound);
}
