/*
 * Registers the chat parts with the shell: input line, barks and gestures go into the registry,
 * the two singletons are handed to the family, and party windows register through `OnceOwned`.
 */
#include "client3d/windows/chat/chat_family.h"

#include "client3d/windows/chat/bark_gumps.h"
#include "client3d/windows/chat/chat_windows.h"
#include "client3d/windows/chat/gesture_list.h"
#include "client3d/windows/chat/input_line.h"
#include "client3d/windows/chat/party_windows.h"

void RegisterChatFamily(WindowFamilyRegistration& family)
{
    RegisterInputLine(family.registry);
    RegisterBarkGumps(family.registry);
    RegisterGestureList(family.registry);
    family.Owns<KretdBarks>();
    family.Owns<KretdChatWindows>();
    family.OnceOwned(RegisterPartyWindows);
}
