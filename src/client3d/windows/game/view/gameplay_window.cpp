/*
 * Sizes the window around the world's view and rebuilds its layout whenever that size changes. The
 * constructor and a resize both shape the wanted size to 4 : 3 first and then build, which closes
 * the old children, reads the definition, finds or makes the map, and passes the new size to the
 * map, the game view and the setting. Dragging the grip hands over to a resizer made for this
 * window.
 */
#include "client3d/windows/game/view/gameplay_window.h"

#include <algorithm>
#include <cstdio>

#include "base/text.h"
#include "client3d/scene/world/game_view_3d.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/ui/small_widgets.h"
#include "client3d/windows/game/view/map_scene_element.h"
#include "net/session_state.h"
#include "settings/display_settings.h"

namespace {

constexpr std::u16string_view kLayout = u"gameplaywindow";

/// The size that the resolution setting asks for, cut to the screen.
Size ChosenViewSize(Size screen)
{
    Size wanted = kSmallGameWindow;
    // Both numbers must be read. "800x" fills in the width before it fails, so the whole size is
    // set back, not just the height.
    if (std::sscanf(DisplaySettings::Get().gamePlayWindowSize.c_str(), "%dx%d", &wanted.width, &wanted.height) != 2)
        wanted = kSmallGameWindow;
    // Each side is cut by itself, which can spoil the shape; `FitGameplayView` restores it.
    return {std::min(wanted.width, screen.width), std::min(wanted.height, screen.height)};
}

} // namespace

Size FitGameplayView(Size wanted, Size frame)
{
    constexpr int kWidthStep = 4;
    int width = std::max(wanted.width - frame.width, CInterfaceGameplayWindow::kMinViewWidth);
    const int height = std::max(wanted.height - frame.height, CInterfaceGameplayWindow::kMinViewHeight);
    // With a width divisible by 4 the height comes out whole. The smallest width, 200, is itself
    // divisible, so rounding never goes below it.
    width -= width % kWidthStep;
    // The side that is short for the shape decides. With no frame, 403 x 900 becomes 400 x 300,
    // and 1000 x 500 becomes 664 x 498.
    if (height >= width * 3 / 4)
        return {width, width / 4 * 3};
    return {height / 3 * 4, height - height % 3};
}

CInterfaceGameplayWindow::CInterfaceGameplayWindow(Size screen)
{
    description = "interface : gameplay window";
    definitionName = CUnicodeString(kLayout);
    const Size view = FitGameplayView(ChosenViewSize(screen), {});
    width = view.width;
    height = view.height;
    SetContainer(nullptr);
    Build(view);
}

void CInterfaceGameplayWindow::Build(Size view)
{
    ClearBuffer();
    for (CElement* child : Children())
        CloseElement(child);
    BuildFromInterfaceDef(this, kLayout, 0, BuildFlag::kKeepAll);
    SendToBack();
    // The definition places the view; without one, it fills the window.
    map_ = nullptr;
    for (CElement* child : Children())
        if (auto* map = child->As<CMap3DElement>())
            map_ = map;
    if (map_ == nullptr)
        map_ = Adopt(std::make_unique<CMap3DElement>(this));
    map_->width = view.width;
    map_->height = view.height;
    // The view lies under every other child, such as the grip.
    map_->SendToBack();
    if (CGameView3D* shown = CGameView3D::Find())
        shown->SetGameViewSize(view.width);
    // The setting takes the fitted size: "801x700" becomes "800x600" on a screen large enough.
    DisplaySettings::Get().gamePlayWindowSize = Format("%dx%d", view.width, view.height);
}

bool CInterfaceGameplayWindow::ResizeTo(int w, int h)
{
    // Measured before the sizes change. A window of 820 x 640 around a map of 800 x 600 has a
    // frame of 20 x 40; without a map the frame is zero.
    const Size frame{width - (map_ != nullptr ? map_->width : width),
                     height - (map_ != nullptr ? map_->height : height)};
    const Size view = FitGameplayView({w, h}, frame);
    width = view.width + frame.width;
    height = view.height + frame.height;
    Build(view);
    return true;
}

bool CInterfaceGameplayWindow::Notify(CElement* sender, const CElementValue& message, CElement* from)
{
    if (message.kind == CElementValue::kSubmitted && sender != nullptr && sender->id == ElementId::kResizeGrip) {
        auto* resizer = CElement::Adopt(nullptr, std::make_unique<CResizerGameplay>(this));
        BeginElementDrag(resizer);
        return true;
    }
    return CInterfaceGump::Notify(sender, message, from);
}

bool CInterfaceGameplayWindow::HitTest(int px, int py, bool force)
{
    // Inside the view only visibility counts, and the window's pixels are not asked.
    if (map_ != nullptr && Rect::At({map_->x, map_->y}, {map_->width, map_->height}).Contains({px, py}))
        return visible;
    return CInterfaceGump::HitTest(px, py, force);
}

void CInterfaceGameplayWindow::Draw(const std::optional<Rect>& clip)
{
    if (IsInWorld())
        CInterfaceGump::Draw(clip);
}
