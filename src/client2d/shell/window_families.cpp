/*
 * Registers the window families and makes their owners. `MakeWindowFamilies` wraps the shared
 * `GumpRegistry` in a registration object, hands that to the functions of `kWindowFamilies` in
 * turn, and then asks it for the owners. The shell's answers come in only at that last step.
 */
#include "client2d/shell/window_families.h"

#include "client2d/ui/gump_registry.h"
#include "client2d/windows/chat/chat_family.h"
#include "client2d/windows/desktop/desktop_family.h"
#include "client2d/windows/game/commerce/commerce_family.h"
#include "client2d/windows/game/documents/document_family.h"
#include "client2d/windows/game/housing/housing_family.h"
#include "client2d/windows/game/hud/hud_family.h"
#include "client2d/windows/game/items/item_family.h"
#include "client2d/windows/game/questions/question_family.h"
#include "client2d/windows/game/status/status_family.h"
#include "client2d/windows/game/view/view_family.h"
#include "client2d/windows/login/login_family.h"
#include "client2d/windows/mahjong/mahjong_family.h"
#include "client2d/windows/server/server_family.h"

namespace {

using FamilyRegistrationFunction = void (*)(WindowFamilyRegistration&);

// One entry per family. Their owners are made in this order and go in the reverse one.
constexpr FamilyRegistrationFunction kWindowFamilies[] = {
    RegisterDesktopFamily,  RegisterChatFamily,    RegisterLoginFamily,  RegisterViewFamily,
    RegisterMahjongFamily,  RegisterHousingFamily, RegisterItemFamily,   RegisterDocumentFamily,
    RegisterQuestionFamily, RegisterHudFamily,     RegisterStatusFamily, RegisterCommerceFamily,
    RegisterServerFamily,
};

} // namespace

FamilyOwners MakeWindowFamilies(const ClientShellAnswers& shell)
{
    WindowFamilyRegistration families(GumpRegistry::Get());
    for (FamilyRegistrationFunction registerFamily : kWindowFamilies)
        registerFamily(families);
    // Stays after the loop, so that the whole table has registered before the first owner is made.
    // The registration object ends with this function, while the owners go to the caller.
    return families.MakeOwners(shell);
}
