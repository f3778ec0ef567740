/*
 * Puts a small window over each object that qualifies and keeps it there while the keys are held.
 * ShowObjectHandles makes the set in four passes and raises the shared handlesShown flag, which
 * stops a second set. From then on each handle looks after itself in Draw: it follows its object,
 * or closes when the keys are let go or the object leaves the view. A mobile's name comes later,
 * through NameObjectHandles.
 */
#include "client3d/windows/game/hud/object_handles.h"

#include <algorithm>

#include "client3d/scene/world/game_view_3d.h"
#include "client3d/ui/interface_manager.h"
#include "net/packet_buffer.h"
#include "net/requests/world_requests.h"
#include "seam/object_view.h"
#include "settings/play_settings.h"
#include "world/objects/graphic_sets.h"
#include "world/objects/mobile.h"
#include "world/objects/telling_hues.h"
#include "world/objects/world_objects.h"

namespace {

constexpr int kMostHandles = 100;
constexpr std::uint8_t kHiddenStatus = 0x80;

bool HoldsKeys()
{
    const PointerState& keys = Interface().pointer;
    return keys.ctrl && keys.shift;
}

/// The part of the world that the game view shows, in world pixels.
std::optional<Rect> ShownWorld()
{
    const CGameView3D* view = CGameView3D::Find();
    if (view == nullptr)
        return std::nullopt;
    return Rect::At(view->Scroll(), view->GetViewSize());
}

std::optional<Rect> PictureOf(const CItem& object)
{
    const ObjectView* picture = object.FindView();
    if (picture == nullptr)
        return std::nullopt;
    return picture->GetScreenRect();
}

/// The pass in which the object gets its handle: plain items, containers, mobiles, corpses.
int PassOf(const CItem& object)
{
    // Asked before the container test, so a corpse is placed in the last pass whatever IsContainer
    // says of it.
    if (object.IsCorpse())
        return 3;
    if (object.IsMobile())
        return 2;
    return object.IsContainer() ? 1 : 0;
}

std::u16string_view LayoutOf(const CItem& object)
{
    if (object.IsCorpse())
        return u"corpsehandle";
    return object.IsMobile() ? u"mobilehandle" : u"objecthandle";
}

bool GetsHandle(const CItem& object, const Rect& shown)
{
    // An object with a parent, such as an item inside a container, gets no handle of its own.
    if (object.graphic == 0 || IsNamelessGraphic(object.graphic) || object.GetParent() != nullptr)
        return false;
    // The cast relies on IsMobile having been asked first.
    if (object.IsMobile() && (static_cast<const CMobile&>(object).flags & kHiddenStatus) != 0)
        return false;
    const std::optional<Rect> picture = PictureOf(object);
    // Touching edges count as overlap: a picture whose right side equals shown.left still passes.
    // This is looser than the test in Draw, which wants the middle of the picture's bottom row in
    // view, so a handle made for an object at the edge can close at its first draw.
    return picture && picture->right >= shown.left && picture->left <= shown.right && picture->bottom >= shown.top &&
           picture->top <= shown.bottom;
}

std::vector<CInterfaceObjectHandle*> Handles()
{
    std::vector<CInterfaceObjectHandle*> handles;
    for (CElement* e = Interface().topFront; e != nullptr; e = e->NextSibling())
        if (auto* handle = e->As<CInterfaceObjectHandle>(); handle != nullptr && !e->IsClosed())
            handles.push_back(handle);
    return handles;
}

} // namespace

CInterfaceObjectHandle::CInterfaceObjectHandle(Serial object, std::u16string_view layout) : CInterfaceObjectGump(object)
{
    description = "Interface Gump : object handle";
    BuildFromInterfaceDef(this, layout, object, BuildFlag::kNoAttach);
    if (const CItem* shown = GetObject()) {
        // A mobile starts with an empty name, which ShowName ignores, so its label stays as built
        // until the answer to the name request arrives.
        ShowName(shown->IsMobile() ? std::u16string() : shown->GetLocalizedName());
        // Another mobile's handle takes the colour of its standing.
        if (shown->IsMobile() && !shown->IsPlayer() && !Buffer().IsEmpty()) {
            TintPixels(buffer_.View(), GetNotorietyHue(static_cast<const CMobile*>(shown)));
        }
    }
    SetContainer(nullptr);
}

void CInterfaceObjectHandle::OnChildAdded(CElement* child)
{
    // The label is caught while the layout is being built, which lets the constructor call
    // ShowName right after the build.
    TakeChild(nameLabel_, child, HandleId::kName);
    CInterfaceObjectGump::OnChildAdded(child);
}

void CInterfaceObjectHandle::ShowName(std::u16string_view shownName)
{
    if (CElement* label = nameLabel_.Get(); label != nullptr && !shownName.empty())
        label->SetDisplayText(shownName);
}

void CInterfaceObjectHandle::Draw(const std::optional<Rect>& clip)
{
    const CItem* object = GetObject();
    const std::optional<Rect> shown = ShownWorld();
    const std::optional<Rect> picture = object != nullptr ? PictureOf(*object) : std::nullopt;
    // The first handle drawn after either key is let go clears the shared flag; the others close
    // in their own Draw.
    if (!HoldsKeys()) {
        Interface().handlesShown = false;
        return CloseElement(this);
    }
    // The point tested is the middle of the picture's bottom row: a picture from 100 to 140 across
    // with its bottom at 80 is tested at (120, 79).
    if (!picture || !shown || !shown->Contains({(picture->left + picture->right) / 2, picture->bottom - 1}))
        return CloseElement(this);
    // Centred over the object as the view shows it, zoomed with the view, kept inside the game window.
    Point at{(picture->left + picture->right) / 2 - shown->left, picture->top - shown->top};
    if (const CGameView3D* view = CGameView3D::Find())
        view->View().ViewToScreen(at.x, at.y);
    const Point window = GetGameWindowScreenPos();
    // Without a game view size the whole screen is the room to stay in.
    const Size area = Host().GameViewSize().width > 0 ? Host().GameViewSize() : Host().ScreenSize();
    // Puts the middle of the handle's lower edge on the point. A handle of 60 by 20 for the point
    // (200, 100), in a window at (10, 10), gets its corner at (180, 90).
    at += window - Point{width / 2, height};
    // The inner max keeps the upper bound from falling below the lower one when the handle is
    // wider than the area, which std::clamp does not allow.
    at.x = std::clamp(at.x, window.x, std::max(window.x, window.x + area.width - width));
    at.y = std::clamp(at.y, window.y, std::max(window.y, window.y + area.height - height));
    MoveBy(at.x - x, at.y - y);
    CInterfaceObjectGump::Draw(clip);
}

void ShowObjectHandles()
{
    InterfaceState& state = Interface();
    if (state.handlesShown || !PlaySettings::Get().objectHandles || WorldObjects::Find() == nullptr)
        return;
    const std::optional<Rect> shown = ShownWorld();
    if (!shown)
        return;
    state.handlesShown = true;
    const Point window = GetGameWindowScreenPos();
    int made = 0;
    // The order of the passes decides who goes without at the limit: plain items are served first,
    // corpses last.
    for (int pass = 0; pass < 4; ++pass)
        for (CItem& object : WorldObjects::Get().objects) {
            if (PassOf(object) != pass || !GetsHandle(object, *shown))
                continue;
            // Tested before counting, so with made at 100 one more handle is still built, and the
            // next object ends the whole search.
            if (made > kMostHandles)
                return;
            ++made;
            const Rect picture = PictureOf(object).value_or(Rect{});
            auto* handle = OpenOnDesktop<CInterfaceObjectHandle>(object.GetSerial(), LayoutOf(object));
            // A first place only, without zoom or clamping; Draw corrects it.
            handle->x = window.x + picture.left - shown->left - handle->width / 2;
            handle->y = window.y + picture.top - shown->top - handle->height;
            // Mobiles were built without a name, so it is asked for here, one request for each
            // handle.
            if (object.IsMobile())
                SendPacket(BuildNameRequestPacket(object.GetSerial()));
        }
}

void NameObjectHandles(Serial object, std::u16string_view name)
{
    for (CInterfaceObjectHandle* handle : Handles())
        if (handle->serial == object)
            handle->ShowName(name);
}
