/*
 * Connects the interface to the one game view: the layout keyword places its element, and the
 * element passes mouse input on in its own coordinates. Walking is the exception, for it is kept
 * as state here: the right button sets or clears a flag, and the step made each frame reads it.
 * Input that needs the view is dropped while there is none.
 */
#include "client3d/windows/game/view/map_scene_element.h"

#include <algorithm>

#include "client3d/scene/world/game_view_3d.h"
#include "client3d/ui/interface_defs.h"
#include "client3d/ui/interface_manager.h"
#include "world/walking/walk_queue.h"

namespace {

constexpr long kNearLimit = 409601;

// Asked for at each use and never stored, so callers must expect null.
CGameView3D* View()
{
    return CGameView3D::Find();
}

void SceneKeyword(BuildContext& c, DefScanner& a)
{
    // The id is read only to move the scanner on to the four expressions.
    a.Int();
    const CUnicodeString xs = a.Token(), ys = a.Token(), ws = a.Token(), hs = a.Token();
    // There is one game view: a window that holds it takes the element that shows it now, if any.
    CElement* shown = Interface().gameViewElement;
    CMap3DElement* map = shown != nullptr ? shown->As<CMap3DElement>() : nullptr;
    // An element of another type in that place does not count, and a new map is made.
    std::unique_ptr<CMap3DElement> made = map == nullptr ? std::make_unique<CMap3DElement>() : nullptr;
    if (made != nullptr)
        map = made.get();
    map->x = c.Expr(xs);
    map->y = c.Expr(ys);
    map->width = std::max(c.Expr(ws), 0);
    map->height = std::max(c.Expr(hs), 0);
    // A new map is handed over to the window being built, while the one that exists already is
    // only moved there.
    if (made != nullptr)
        c.Attach(std::move(made));
    else
        c.Move(map);
}

} // namespace

void RegisterMapSceneKeyword(InterfaceRegistry& registry)
{
    registry.AddKeyword(u"scene", SceneKeyword);
}

bool IsPointNearViewCentre(Point point, Size view)
{
    // The limit is in pixels whatever the view's size. In a view of 800 x 600 the centre is 400,
    // 300; level with it, 213 pixels aside is still near (408321) and 214 is far (412164), while
    // straight up or down 160 is the last near distance (409600).
    const long dx = point.x - view.width / 2;
    const long dy = point.y - view.height / 2;
    return 9 * dx * dx + 16 * dy * dy < kNearLimit;
}

CMap3DElement::CMap3DElement(CElement* window)
{
    description = "element: map 3D";
    showsWorld = true;
    SetContainer(window);
    // Inside a window, the window itself decides the order of its children.
    if (window == nullptr)
        SendToBack();
    Interface().gameViewElement = this;
}

CMap3DElement::~CMap3DElement() = default;

void CMap3DElement::FollowView(const CGameView3D& view)
{
    const Size size = view.GetViewSize();
    width = size.width;
    height = size.height;
}

void CMap3DElement::StepWalk()
{
    CGameView3D* view = View();
    if (view == nullptr)
        return;
    int px = GetMousePosition().x;
    int py = GetMousePosition().y;
    ScreenToLocal(px, py);
    // Kept up to date each frame, whether or not the player walks by mouse.
    WalkState::Get().cursorIsFar = !IsPointNearViewCentre({px, py}, view->GetViewSize());
    // A modal window takes the mouse from the world.
    if (Interface().modalGump != nullptr)
        walkByMouse_ = false;
    if (walkByMouse_)
        view->WalkByMouse({px, py});
}

void CMap3DElement::OnLeftDown(int, int)
{
    // A drag that handed itself over, as a status bar pulled out of the world takes it, never ended here.
    dragging_ = false;
    if (CGameView3D* view = View())
        view->OnLeftDown();
}

void CMap3DElement::OnLeftUp(int px, int py)
{
    // A left click while the right button walks: the right button's release then leaves the walk going.
    if (walkByMouse_ && Interface().pointer.rightDown)
        captureRelease_ = true;
    if (CGameView3D* view = View())
        view->OnLeftUp({px, py});
}

void CMap3DElement::OnLeftClick(int px, int py)
{
    if (CGameView3D* view = View())
        view->OnLeftClick({px, py});
}

void CMap3DElement::OnLeftDoubleClick(int px, int py)
{
    if (CGameView3D* view = View())
        view->OnLeftDoubleClick({px, py});
}

void CMap3DElement::OnLeftDrag(int grabX, int grabY, int, int)
{
    // The drag acts once, on what lay under the press.
    if (dragging_)
        return;
    // Set even if the press turns out to lie outside, so the same drag is not tried again at the
    // next move.
    dragging_ = true;
    CGameView3D* view = View();
    if (view != nullptr && grabX >= 0 && grabY >= 0 && grabX < width && grabY < height)
        view->OnLeftDrag({grabX, grabY});
}

void CMap3DElement::OnLeftDragEnd()
{
    dragging_ = false;
    if (CGameView3D* view = View())
        view->OnLeftDragEnd();
}

void CMap3DElement::OnRightDown(int, int)
{
    walkByMouse_ = Interface().modalGump == nullptr;
}

void CMap3DElement::OnRightUp(int, int)
{
    // Right down, left click, right up: the walk goes on. The next right press and release then
    // end it.
    if (captureRelease_)
        captureRelease_ = false;
    else
        walkByMouse_ = false;
}

bool CMap3DElement::OnRightClick(int, int)
{
    // The world has no window to close.
    return true;
}

void CMap3DElement::OnRightDoubleClick(int px, int py)
{
    if (CGameView3D* view = View())
        view->OnRightDoubleClick({px, py});
}

void CMap3DElement::OnWheel(int delta)
{
    if (CGameView3D* view = View())
        view->OnWheel(delta);
}

void CMap3DElement::OnMouseMove(int px, int py, int, int)
{
    if (CGameView3D* view = View())
        view->OnMouseMove({px, py});
}

void CMap3DElement::OnMouseLeave()
{
    if (CGameView3D* view = View())
        view->OnMouseLeave();
}

bool CMap3DElement::AcceptsEvent(ElementEvent event) const
{
    switch (event) {
    case ElementEvent::kLeftDoubleClick:
    case ElementEvent::kLeftDrag:
    case ElementEvent::kRightDoubleClick:
    case ElementEvent::kWheel:
        return true;
    // An event that gets a handler here is still refused by this answer until it has a case above.
    default:
        return false;
    }
}

bool CMap3DElement::HitTest(int px, int py, bool)
{
    // The far edges are outside: a width of 800 takes 0 to 799, and a map of no size takes
    // nothing.
    return visible && px >= 0 && py >= 0 && px < width && py < height;
}
