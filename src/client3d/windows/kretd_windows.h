// kretd's side of the seam: every window family through which the core reaches the 3D interface.
#pragma once

#include "client3d/windows/chat/bark_gumps.h"
#include "client3d/windows/desktop/desktop_family.h"
#include "client3d/windows/desktop/desktop_window.h"
#include "client3d/windows/game/commerce/commerce_family.h"
#include "client3d/windows/game/documents/document_family.h"
#include "client3d/windows/game/items/item_family.h"
#include "client3d/windows/game/magic/magic_family.h"
#include "client3d/windows/game/status/status_windows.h"
#include "client3d/windows/game/view/world_action_windows.h"
#include "client3d/windows/help/help_windows.h"
#include "client3d/windows/login/account_login.h"

/// Made once the interface manager has read its definitions, and let go before it goes. Each member is the one owner
/// of an interface topic of the core, and the windows of its family.
struct KretdWindows {
    KretdLoginWindows login;
    KretdBarks barks;
    KretdHelpWindows help;
    KretdDesktopWindows desktop;
    KretdItemFamily items;
    KretdCommerceFamily commerce;
    KretdDocumentFamily documents;
    KretdDesktopFamily desktopFamily;
    KretdStatusWindows status;
    KretdWorldActions worldActions;
    KretdMagicFamily magic;
};
