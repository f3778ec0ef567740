/*
 * Keeps one window, built from the "menubar" layout, pinned to the corner of the desktop: its
 * place and visibility are set again on each animation step, so a changed setting takes effect
 * while the bar is open. Opening searches the desktop first, so an open bar is returned and not
 * doubled.
 */
#include "client3d/windows/game/hud/menu_bar.h"

#include "client3d/ui/interface_manager.h"
#include "settings/window_settings.h"

CInterfaceMenuBar::CInterfaceMenuBar()
{
    description = "interface : menu bar";
    closable = false;
    BuildFromInterfaceDef(this, kLayout, 0, 0);
    props.flags |= GumpProperties::kLocked | GumpProperties::kNoClose;
}

void CInterfaceMenuBar::Animate()
{
    x = 0;
    y = 0;
    visible = !WindowSettings::Get().disableMenubar;
    CInterfaceGump::Animate();
}

bool CInterfaceMenuBar::OnRightClick(int /*px*/, int /*py*/)
{
    // The flags are set again after the reload, just as the constructor sets them after its own
    // build.
    ReloadLayout(kLayout);
    props.flags |= GumpProperties::kLocked | GumpProperties::kNoClose;
    return true;
}

void CInterfaceMenuBar::OnLeftDrag(int /*grabX*/, int /*grabY*/, int /*dx*/, int /*dy*/) {}

bool CInterfaceMenuBar::AcceptsEvent(ElementEvent /*event*/) const
{
    return false;
}

CInterfaceMenuBar* FindMenuBar()
{
    // A closed window can still be in the chain, so it is passed over.
    for (CElement* e = Interface().topFront; e != nullptr; e = e->NextSibling())
        if (auto* bar = e->As<CInterfaceMenuBar>(); bar != nullptr && !e->IsClosed())
            return bar;
    return nullptr;
}

CInterfaceMenuBar* OpenMenuBar()
{
    if (CInterfaceMenuBar* open = FindMenuBar())
        return open;
    return OpenOnDesktop<CInterfaceMenuBar>();
}
