/*
 * Shows a character's profile in a window and, for the player's own character, sends the text back
 * on closing. The constructor stores the three texts before building the layout, because
 * OnChildAdded hands each one to its element as that element is added. The profile's text area is
 * held weakly, and closing reads it once more.
 */
#include "client3d/windows/game/paperdoll/profile_gump.h"

#include <algorithm>

#include "client3d/ui/interface_defs.h"
#include "client3d/ui/interface_manager.h"
#include "client3d/ui/text_elements.h"
#include "client3d/windows/game/commerce/trade_gump.h"
#include "net/packet_buffer.h"
#include "net/requests/text_requests.h"
#include "world/objects/world_objects.h"

CInterfaceProfile::CInterfaceProfile(const CharacterProfile& shown)
    : serial(shown.mobile), title(UniStrFromAscii(shown.title)), fixedText(shown.fixedText), profileText(shown.text)
{
    description = "interface profile";
    id = kId;
    // Done before the build, which passes profileText on: "a\rb" is shown as two lines.
    std::replace(profileText.begin(), profileText.end(), u'\r', u'\n');
    ElementRefList::Add(this, serial);
    BuildFromInterfaceDef(this, u"profile", serial, 0);
}

void CInterfaceProfile::OnChildAdded(CElement* child)
{
    if (!child->Is<CTextElement>())
        return;
    switch (child->id) {
    case kTitle:
        SetPlayersText(child, title);
        return;
    case kFixedText:
        child->SetDisplayText(fixedText);
        return;
    case kProfileText:
        SetPlayersText(child, profileText);
        if (TakeChild(profileElement, child, kProfileText, "text area") && serial == GetPlayer().GetSerial())
            profileElement->SetTextFlags(profileElement->textFlags | TextFlag::kEditable);
        return;
    default:
        return;
    }
}

void CInterfaceProfile::OnClosing()
{
    // Without the text area nothing is sent, so a missing element cannot blank the profile.
    const CTextArea* area = profileElement.Get();
    if (area != nullptr && serial == GetPlayer().GetSerial())
        SendPacket(BuildProfilePacket(serial, area->PlainText()));
    CInterfaceGump::OnClosing();
}

CInterfaceProfile* OpenProfileGump(const CharacterProfile& profile)
{
    while (CElement* open = FindBoundElement(nullptr, {profile.mobile})) {
        // Stopping at any other element keeps the loop from finding that same element for ever.
        if (open->id != CInterfaceProfile::kId || open->Parent() != nullptr)
            break;
        CloseElement(open);
    }
    return OpenOnDesktop<CInterfaceProfile>(profile);
}
