/*
 * Registers the program's window families by walking one table of functions that share a
 * signature. A further family needs its header and an entry in the table, and its position there
 * decides when its owners are made. Both overloads run the same walk, and differ in whether the
 * caller keeps the WindowFamilyRegistration.
 */
#include "client3d/shell/window_families.h"

#include "client3d/windows/chat/chat_family.h"
#include "client3d/windows/desktop/desktop_family.h"
#include "client3d/windows/game/combat/combat_family.h"
#include "client3d/windows/game/commerce/commerce_family.h"
#include "client3d/windows/game/documents/document_family.h"
#include "client3d/windows/game/housing/housing_family.h"
#include "client3d/windows/game/hud/hud_family.h"
#include "client3d/windows/game/items/item_family.h"
#include "client3d/windows/game/magic/magic_family.h"
#include "client3d/windows/game/questions/question_family.h"
#include "client3d/windows/game/skills/skill_family.h"
#include "client3d/windows/game/status/status_family.h"
#include "client3d/windows/game/view/view_family.h"
#include "client3d/windows/help/help_family.h"
#include "client3d/windows/interface_gump.h"
#include "client3d/windows/login/login_family.h"
#include "client3d/windows/mahjong/mahjong_family.h"
#include "client3d/windows/options/options_family.h"
#include "client3d/windows/server/server_family.h"

namespace {

using FamilyRegistrationFunction = void (*)(WindowFamilyRegistration&);

// One entry per family. The owners of the core's topics are made in this order and go in the reverse one.
constexpr FamilyRegistrationFunction kWindowFamilies[] = {
    RegisterLoginFamily,    RegisterChatFamily,     RegisterHelpFamily,   RegisterDesktopFamily,  RegisterItemFamily,
    RegisterQuestionFamily, RegisterCommerceFamily, RegisterHudFamily,    RegisterDocumentFamily, RegisterServerFamily,
    RegisterHousingFamily,  RegisterMahjongFamily,  RegisterStatusFamily, RegisterViewFamily,     RegisterOptionsFamily,
    RegisterSkillFamily,    RegisterMagicFamily,    RegisterCombatFamily,
};

} // namespace

void RegisterWindowFamilies(WindowFamilyRegistration& families)
{
    // The base window's maker is not in the table; it goes directly into the registry before any
    // family does.
    RegisterInterfaceGumps(families.registry);
    // Plain function pointers in a constant table: the order is fixed in this file and does not
    // depend on the order in which static objects are set up.
    for (FamilyRegistrationFunction registerFamily : kWindowFamilies)
        registerFamily(families);
}

void RegisterWindowFamilies(InterfaceRegistry& registry)
{
    // Lives only for this call, so the owners that the families name in it are dropped on return.
    WindowFamilyRegistration families(registry);
    // The argument's type selects the other overload, so this does not call itself.
    RegisterWindowFamilies(families);
}
