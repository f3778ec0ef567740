// kretd's side of the seam: every window family through which the core reaches the 3D interface.
#pragma once

#include "client3d/gumps/account_login.h"
#include "client3d/gumps/bark_gumps.h"
#include "client3d/gumps/commerce/commerce_family.h"
#include "client3d/gumps/desktop/desktop_windows.h"
#include "client3d/gumps/documents/document_family.h"
#include "client3d/gumps/help/desktop_windows.h"
#include "client3d/gumps/help/help_windows.h"
#include "client3d/gumps/items/item_family.h"
#include "client3d/gumps/magic/magic_family.h"
#include "client3d/gumps/status/status_windows.h"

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
