/*
 * Gives the family its `ChatWindows`, whose constructor registers the journal window.
 */
#include "client2d/windows/chat/chat_family.h"

#include "client2d/windows/chat/chat_windows.h"

void RegisterChatFamily(WindowFamilyRegistration& family)
{
    family.Owns<ChatWindows>();
}
