// The owners of the documents family: books and boards, conference chat, and the windows that the server describes.
#pragma once

#include "client3d/windows/chat/chat_windows.h"
#include "client3d/windows/game/documents/document_windows.h"
#include "client3d/windows/server/server_gumps.h"

struct KretdDocumentFamily {
    KretdDocumentWindows documents;
    KretdChatWindows chat;
    KretdServerGumps serverGumps;
};
